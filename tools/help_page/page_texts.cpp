// SPDX-License-Identifier: MIT
#include "help_page/page_texts.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace zw::help {

namespace {

// Finds the stretches of an HTML page that hold text and splices other strings into their places.
// next_tag steps through the tags, find_page_texts keeps a stack of open elements over them and
// records each text as a byte range with its normalized message, and replace_texts copies the page
// around those ranges. The ranges index the very string that was scanned, so replacing needs that
// same page, unchanged.
const std::set<std::string> text_elements = {"title", "h1", "h2", "h3", "h4", "p", "li", "th", "td", "caption"};
const std::set<std::string> void_elements = {"meta", "br", "img", "link", "input", "hr"};
// Attributes whose value is a text: {element, attribute}.
const std::set<std::pair<std::string, std::string>> text_attributes = {{"html", "lang"}, {"nav", "aria-label"}};

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// White space is only noted when met, and written as one space once another character follows.
// That drops it at both ends: " a \n b " becomes "a b".
std::string normalized(const std::string& source) {
  std::string out;
  bool space = false;
  for (char c : source) {
    if (is_space(c)) {
      space = true;
      continue;
    }
    if (space && !out.empty()) out += ' ';
    space = false;
    out += c;
  }
  return out;
}

struct Tag {
  std::size_t begin = 0, end = 0;  // from '<' to past '>'
  std::string name;
  bool closing = false, self_closing = false;
};

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The next tag from `from`, skipping comments and declarations; none past the end.
bool next_tag(const std::string& page, std::size_t from, Tag& tag) {
  for (std::size_t at = page.find('<', from); at != std::string::npos; at = page.find('<', at + 1)) {
    // A comment is skipped up to its "-->", since a '>' inside it does not end it.
    if (page.compare(at, 4, "<!--") == 0) {
      std::size_t close = page.find("-->", at);
      if (close == std::string::npos) throw std::runtime_error("a comment is never closed");
      at = close;
      continue;
    }
    std::size_t close = page.find('>', at);
    if (close == std::string::npos) throw std::runtime_error("a tag is never closed");
    if (page[at + 1] == '!' || page[at + 1] == '?') {
      at = close;
      continue;
    }
    tag.begin = at;
    tag.end = close + 1;
    tag.closing = page[at + 1] == '/';
    // The name stops at white space, a slash or the '>', so "<br/>" yields "br".
    std::size_t name_begin = at + (tag.closing ? 2 : 1), name_end = name_begin;
    while (name_end < close && !is_space(page[name_end]) && page[name_end] != '/') ++name_end;
    tag.name = lower(page.substr(name_begin, name_end - name_begin));
    tag.self_closing = page[close - 1] == '/';
    return true;
  }
  return false;
}

// The value of a double-quoted attribute in a start tag, as a text.
void add_attribute_text(const std::string& page, const Tag& tag, const std::string& attribute,
                        std::vector<PageText>& texts) {
  // The leading space keeps lang from matching inside xml:lang.
  const std::string key = " " + attribute + "=\"";
  std::size_t at = page.find(key, tag.begin);
  // The search runs on through the page, so a match past the tag belongs to another element.
  if (at == std::string::npos || at >= tag.end) return;
  std::size_t begin = at + key.size(), end = page.find('"', begin);
  texts.push_back({begin, end, normalized(page.substr(begin, end - begin))});
}

}  // namespace

std::vector<PageText> find_page_texts(const std::string& page) {
  std::vector<PageText> texts;
  std::vector<std::string> open;
  // While inside a text: its element's depth in `open` and where its content begins.
  std::size_t text_depth = 0, text_begin = 0;
  bool in_text = false;
  Tag tag;
  for (std::size_t at = 0; next_tag(page, at, tag); at = tag.end) {
    if (tag.closing) {
      if (open.empty() || open.back() != tag.name) throw std::runtime_error("</" + tag.name + "> closes nothing open");
      open.pop_back();
      // text_depth was taken before the element was pushed, so only its own closing tag brings the
      // stack back to it; an inline element closing inside the text leaves the stack deeper.
      if (in_text && open.size() == text_depth) {
        in_text = false;
        PageText t{text_begin, tag.begin, normalized(page.substr(text_begin, tag.begin - text_begin))};
        if (!t.message.empty()) texts.push_back(std::move(t));
      }
      continue;
    }
    // Attributes come before the element's contents, which keeps the texts in page order, as
    // replace_texts needs.
    for (const auto& [element, attribute] : text_attributes)
      if (tag.name == element) add_attribute_text(page, tag, attribute, texts);
    if (tag.self_closing || void_elements.count(tag.name)) continue;
    const bool in_contents = std::find(open.begin(), open.end(), "nav") != open.end();
    // The contents list's entries are links to the headings: the link is the text.
    const bool starts_text = in_contents && tag.name == "li"  ? false
                             : in_contents && tag.name == "a" ? true
                                                              : text_elements.count(tag.name) > 0;
    if (starts_text) {
      // Nested texts would give overlapping ranges, which cannot be spliced.
      if (in_text) throw std::runtime_error("<" + tag.name + "> is a text inside a text");
      in_text = true;
      text_depth = open.size();
      text_begin = tag.end;
    }
    open.push_back(tag.name);
  }
  if (!open.empty()) throw std::runtime_error("<" + open.back() + "> is never closed");
  return texts;
}

std::string replace_texts(const std::string& page, const std::vector<PageText>& texts,
                          const std::vector<std::string>& replacements) {
  std::string out;
  std::size_t copied = 0;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // Copies what lies between the previous text and this one; replacements[i] belongs to
    // texts[i], so both lists must run in step.
    out.append(page, copied, texts[i].begin - copied);
    out += replacements[i];
    copied = texts[i].end;
  }
  out.append(page, copied, std::string::npos);
  return out;
}

}  // namespace zw::help
