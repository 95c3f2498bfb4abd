// SPDX-License-Identifier: MIT
// Writes the help page in a translation's language: the English page with
// each of its texts replaced by the catalogue's translation. A text without
// one stays English, and is counted on standard error.
//
//   make_help_page PAGE CATALOGUE.mo OUTPUT
//   make_help_page --check PAGE CATALOGUE.mo
// --check says whether the page's texts and the catalogue's messages are the
// same (a catalogue made from the template of the page alone): that the maker
// finds just the texts xgettext takes from the page.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "help_page/message_catalogue.h"
#include "help_page/page_texts.h"

using namespace zw::help;

namespace {

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int check(const std::vector<PageText>& texts, const Catalogue& catalogue) {
  std::set<std::string> on_page, in_catalogue;
  for (const PageText& t : texts) on_page.insert(t.message);
  for (const auto& entry : catalogue) in_catalogue.insert(entry.first);
  int differences = 0;
  for (const std::string& m : on_page)
    if (!in_catalogue.count(m)) std::fprintf(stderr, "only on the page: %s\n", m.c_str()), ++differences;
  for (const std::string& m : in_catalogue)
    if (!on_page.count(m)) std::fprintf(stderr, "only in the catalogue: %s\n", m.c_str()), ++differences;
  std::printf("%zu texts on the page, %d differences\n", on_page.size(), differences);
  return differences == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const bool checking = !args.empty() && args[0] == "--check";
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: make_help_page PAGE CATALOGUE.mo OUTPUT\n       make_help_page --check PAGE CATALOGUE.mo\n");
    return 2;
  }
  try {
    const std::string page = read_file(args[checking ? 1 : 0]);
    const Catalogue catalogue = read_catalogue(args[checking ? 2 : 1]);
    const std::vector<PageText> texts = find_page_texts(page);
    if (checking) return check(texts, catalogue);

    std::vector<std::string> replacements;
    int untranslated = 0;
    for (const PageText& t : texts) {
      auto found = catalogue.find(t.message);
      if (found == catalogue.end()) ++untranslated;
      replacements.push_back(found != catalogue.end() ? found->second : page.substr(t.begin, t.end - t.begin));
    }
    if (untranslated > 0)
      std::fprintf(stderr, "make_help_page: %d of %zu texts of the help page are not translated in %s\n", untranslated,
                   texts.size(), args[1].c_str());
    std::ofstream out(args[2], std::ios::binary);
    out << replace_texts(page, texts, replacements);
    if (!out.flush()) throw std::runtime_error("cannot write " + args[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_help_page: %s\n", e.what());
    return 1;
  }
  return 0;
}
