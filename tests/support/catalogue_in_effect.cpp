// SPDX-License-Identifier: MIT
#include "support/catalogue_in_effect.h"

#include <libintl.h>
#include <locale.h>

#include <cstdlib>
#include <fstream>

#include "text/language.h"

namespace zw::test {

namespace {

// A message as a PO file writes it: quoted, with its quotes and backslashes escaped.
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

CatalogueInEffect::CatalogueInEffect(const std::filesystem::path& folder, const std::string& language,
                                     const std::map<std::string, std::string>& messages)
    : language_("LANGUAGE", language) {
  namespace fs = std::filesystem;
  const fs::path locale = fs::absolute(folder) / "locale";
  fs::create_directories(locale / language / "LC_MESSAGES");
  const fs::path po = fs::absolute(folder) / (language + ".po");
  {
    std::ofstream out(po);
    out << "msgid \"\"\nmsgstr \"\"\n"
        << "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
        << "\"Language: " << language << "\\n\"\n"
        << "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n";
    for (const auto& [english, translation] : messages)
      out << "\nmsgid " << quoted(english) << "\nmsgstr " << quoted(translation) << "\n";
  }
  const fs::path mo = locale / language / "LC_MESSAGES" / (std::string(text_domain) + ".mo");
  compiled_ = std::system(("msgfmt -o '" + mo.string() + "' '" + po.string() + "'").c_str()) == 0;

  // gettext ignores LANGUAGE in the "C" locale; C.UTF-8 is on every machine.
  old_messages_locale_ = setlocale(LC_MESSAGES, nullptr);
  setlocale(LC_MESSAGES, "C.UTF-8");
  old_binding_ = bindtextdomain(text_domain, nullptr);
  bindtextdomain(text_domain, locale.c_str());
}

CatalogueInEffect::~CatalogueInEffect() {
  bindtextdomain(text_domain, old_binding_.c_str());
  setlocale(LC_MESSAGES, old_messages_locale_.c_str());
}

}  // namespace zw::test
