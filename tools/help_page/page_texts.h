// SPDX-License-Identifier: MIT
#pragma once
// The texts of the help page a translation replaces, found as help.its marks
// them for xgettext: each heading, paragraph, list entry, table cell, caption
// and the title is one text, its inline markup included; in the contents list
// the links are the texts; the page's lang and the contents' aria-label are
// texts too. A text is its source with each run of white space made one
// space, trimmed, as xgettext writes it in the template.
#include <cstddef>
#include <string>
#include <vector>

namespace zw::help {

struct PageText {
  std::size_t begin = 0, end = 0;  // where it is in the page's source
  std::string message;             // as in the message template
};

// In the order of the page. Throws std::runtime_error on markup it cannot
// follow (a text inside a text, an element left open).
std::vector<PageText> find_page_texts(const std::string& page);

// The page with each text that has a translation replaced by it.
std::string replace_texts(const std::string& page, const std::vector<PageText>& texts,
                          const std::vector<std::string>& replacements);

}  // namespace zw::help
