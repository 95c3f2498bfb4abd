// SPDX-License-Identifier: MIT
#include "text/translation.h"

#include <libintl.h>
#include <locale.h>

#include <cstring>

namespace zw {

namespace {
constexpr const char* domain = "zestwick";
bool started = false;

bool is_plain_c(const char* locale) {
  return !locale || std::strcmp(locale, "C") == 0 || std::strcmp(locale, "POSIX") == 0;
}
}  // namespace

void start_translation(const std::filesystem::path& locale_folder) {
  setlocale(LC_ALL, "");
  setlocale(LC_NUMERIC, "C");
  // gettext ignores LANGUAGE under the "C" locale, which is all a machine
  // without generated locales has: C.UTF-8 lets LANGUAGE=es work there too.
  if (is_plain_c(setlocale(LC_MESSAGES, nullptr))) setlocale(LC_MESSAGES, "C.UTF-8");
  bindtextdomain(domain, locale_folder.c_str());
  bind_textdomain_codeset(domain, "UTF-8");
  textdomain(domain);
  started = true;
}

void stop_translation() { started = false; }

const char* _(const char* message) { return started ? dgettext(domain, message) : message; }

std::string translated(const std::string& message) { return _(message.c_str()); }

const char* P_(const char* one, const char* many, unsigned long count) {
  if (started) return dngettext(domain, one, many, count);
  return count == 1 ? one : many;
}

std::string fill_in(const char* english, const char* translation, fmt::format_args args) {
  try {
    return fmt::vformat(translation, args);
  } catch (const fmt::format_error&) {
    return fmt::vformat(english, args);
  }
}

std::string decimal_separator() {
  /* TRANSLATORS: the decimal separator of your language, as in 2.50: "," in a language that writes 2,50. The
     entry box then also takes amounts typed with it. */
  return _(".");
}

}  // namespace zw
