#include "output/word_wrap.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace zw {
namespace {

// Text is wrapped as code points so that widths count characters and a
// multi-byte character is never split. A byte that is not valid UTF-8 is
// kept as one character of its own, held as 0xDC00 + byte (a value valid
// UTF-8 never decodes to), and written back unchanged.
constexpr char32_t kStrayByteBase = 0xDC00;

std::u32string decode_utf8(const std::string& text) {
  std::u32string out;
  out.reserve(text.size());
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = byte(i);
    std::size_t extra = 0;
    char32_t cp = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
      cp = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      extra = 1, cp = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      extra = 2, cp = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      extra = 3, cp = lead & 0x07, smallest = 0x10000;
    } else {
      out += kStrayByteBase + lead;
      ++i;
      continue;
    }
    bool valid = i + extra < text.size();
    for (std::size_t k = 1; valid && k <= extra; ++k) {
      valid = (byte(i + k) & 0xC0) == 0x80;
      if (valid) cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    valid = valid && cp >= smallest && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
    if (!valid) {
      out += kStrayByteBase + lead;
      ++i;
      continue;
    }
    out += cp;
    i += extra + 1;
  }
  return out;
}

void append_utf8(std::string& out, char32_t cp) {
  if (cp >= kStrayByteBase + 0x80 && cp <= kStrayByteBase + 0xFF) {
    out += static_cast<char>(cp - kStrayByteBase);
  } else if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

struct Range {
  char32_t first;
  char32_t last;
};

// Letters beyond ASCII, for the hyphen rules: the alphabetic and numeric
// characters that are not decimal digits. Exact for Latin-1, the Latin
// extensions (with IPA and the phonetic letters), Greek, Cyrillic, Armenian,
// Hebrew, Arabic, Devanagari, Thai, Georgian, kana, CJK ideographs, Hangul
// (with its jamo), fullwidth Latin, superscripts and number forms; letters of
// other scripts are not listed. Superscript digits, fractions and Roman
// numerals (² ½ Ⅻ) count as letters: they are not decimal digits.
constexpr Range kLetters[] = {
    {0x00AA, 0x00AA}, {0x00B2, 0x00B3}, {0x00B5, 0x00B5}, {0x00B9, 0x00BA}, {0x00BC, 0x00BE},
    {0x00C0, 0x00D6}, {0x00D8, 0x00F6}, {0x00F8, 0x02C1}, {0x02C6, 0x02D1}, {0x02E0, 0x02E4},
    {0x02EC, 0x02EC}, {0x02EE, 0x02EE}, {0x0370, 0x0374}, {0x0376, 0x0377}, {0x037A, 0x037D},
    {0x037F, 0x037F}, {0x0386, 0x0386}, {0x0388, 0x038A}, {0x038C, 0x038C}, {0x038E, 0x03A1},
    {0x03A3, 0x03F5}, {0x03F7, 0x0481}, {0x048A, 0x052F}, {0x0531, 0x0556}, {0x0559, 0x0559},
    {0x0560, 0x0588}, {0x05D0, 0x05EA}, {0x05EF, 0x05F2}, {0x0620, 0x064A}, {0x066E, 0x066F},
    {0x0671, 0x06D3}, {0x06D5, 0x06D5}, {0x06E5, 0x06E6}, {0x06EE, 0x06EF}, {0x06FA, 0x06FC},
    {0x06FF, 0x06FF}, {0x0904, 0x0939}, {0x093D, 0x093D}, {0x0950, 0x0950}, {0x0958, 0x0961},
    {0x0971, 0x097F}, {0x0E01, 0x0E30}, {0x0E32, 0x0E33}, {0x0E40, 0x0E46}, {0x10A0, 0x10C5},
    {0x10C7, 0x10C7}, {0x10CD, 0x10CD}, {0x10D0, 0x10FA}, {0x10FC, 0x10FF}, {0x1100, 0x11FF},
    {0x1C90, 0x1CBA}, {0x1CBD, 0x1CBF}, {0x1D00, 0x1DBF}, {0x1E00, 0x1F15}, {0x1F18, 0x1F1D},
    {0x1F20, 0x1F45}, {0x1F48, 0x1F4D}, {0x1F50, 0x1F57}, {0x1F59, 0x1F59}, {0x1F5B, 0x1F5B},
    {0x1F5D, 0x1F5D}, {0x1F5F, 0x1F7D}, {0x1F80, 0x1FB4}, {0x1FB6, 0x1FBC}, {0x1FBE, 0x1FBE},
    {0x1FC2, 0x1FC4}, {0x1FC6, 0x1FCC}, {0x1FD0, 0x1FD3}, {0x1FD6, 0x1FDB}, {0x1FE0, 0x1FEC},
    {0x1FF2, 0x1FF4}, {0x1FF6, 0x1FFC}, {0x2070, 0x2071}, {0x2074, 0x2079}, {0x207F, 0x2089},
    {0x2090, 0x209C}, {0x2150, 0x2189}, {0x2C60, 0x2C7F}, {0x3041, 0x3096}, {0x309D, 0x309F},
    {0x30A1, 0x30FA}, {0x30FC, 0x30FF}, {0x3131, 0x318E}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF},
    {0xA722, 0xA788}, {0xA78B, 0xA7CA}, {0xA7D0, 0xA7D1}, {0xA7D3, 0xA7D3}, {0xA7D5, 0xA7D9},
    {0xA7F2, 0xA7FF}, {0xAC00, 0xD7A3}, {0xFF21, 0xFF3A}, {0xFF41, 0xFF5A},
};

// Decimal digits of the same scripts.
constexpr Range kDigits[] = {
    {U'0', U'9'},     {0x0660, 0x0669}, {0x06F0, 0x06F9},
    {0x0966, 0x096F}, {0x0E50, 0x0E59}, {0xFF10, 0xFF19},
};

template <std::size_t N>
bool in_table(char32_t c, const Range (&table)[N]) {
  const auto* it = std::upper_bound(std::begin(table), std::end(table), c,
                                    [](char32_t v, const Range& r) { return v < r.first; });
  return it != std::begin(table) && c <= std::prev(it)->last;
}

bool is_letter(char32_t c) {
  if (c < 0x80) return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == U'_';
  return in_table(c, kLetters);
}

bool is_word_char(char32_t c) { return is_letter(c) || in_table(c, kDigits); }

// What may stand right before a dash ("--") for the dash to be a chunk.
bool is_word_punct(char32_t c) {
  return is_word_char(c) || c == U'!' || c == U'"' || c == U'\'' || c == U'&' || c == U'.' ||
         c == U',' || c == U'?';
}

// Tabs go to the next multiple of 8 columns (columns restart after a line
// feed or carriage return); then each tab, line feed, vertical tab, form feed
// and carriage return is one blank. Nothing else counts as white space.
std::u32string with_plain_blanks(const std::u32string& text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t column = 0;
  for (char32_t c : text) {
    if (c == U'\t') {
      const std::size_t fill = 8 - column % 8;
      out.append(fill, U' ');
      column += fill;
    } else if (c == U'\n' || c == U'\r') {
      out += U' ';
      column = 0;
    } else {
      out += (c == U'\v' || c == U'\f') ? U' ' : c;
      ++column;
    }
  }
  return out;
}

struct Chunk {
  std::size_t begin;
  std::size_t end;
  bool blank;
  std::size_t size() const { return end - begin; }
};

// Cuts the text into runs of blanks, dashes and words; a hyphenated word is
// also cut right after a hyphen that joins two parts of letters.
class Chunker {
 public:
  explicit Chunker(const std::u32string& text) : text_(text) {}

  std::vector<Chunk> chunks() const {
    std::vector<Chunk> out;
    for (std::size_t i = 0; i < size();) {
      const std::size_t end = chunk_end(i);
      out.push_back({i, end, blank(i)});
      i = end;
    }
    return out;
  }

 private:
  std::size_t size() const { return text_.size(); }
  bool inside(std::ptrdiff_t i) const { return i >= 0 && static_cast<std::size_t>(i) < size(); }
  bool blank(std::ptrdiff_t i) const { return inside(i) && text_[i] == U' '; }
  bool hyphen(std::ptrdiff_t i) const { return inside(i) && text_[i] == U'-'; }
  bool letter(std::ptrdiff_t i) const { return inside(i) && is_letter(text_[i]); }

  // Two or more hyphens at i, followed by a word character: their end, else 0.
  std::size_t dash_end(std::size_t i) const {
    std::size_t end = i;
    while (hyphen(end)) ++end;
    return end - i >= 2 && inside(end) && is_word_char(text_[end]) ? end : 0;
  }

  // A dash that stands on its own: after a word or punctuation character.
  std::size_t standalone_dash_end(std::size_t i) const {
    return i > 0 && is_word_punct(text_[i - 1]) ? dash_end(i) : 0;
  }

  // The hyphen at j ends a part of a compound word: letters on both sides
  // ("to-speech", "a-b-cd").
  bool breaks_after_hyphen(std::ptrdiff_t j) const {
    if (!hyphen(j)) return false;
    const bool letters_before =
        (letter(j - 2) && letter(j - 1)) || (letter(j - 3) && hyphen(j - 2) && letter(j - 1));
    const bool letters_after =
        letter(j + 1) && (letter(j + 2) || (hyphen(j + 2) && letter(j + 3)));
    return letters_before && letters_after;
  }

  std::size_t chunk_end(std::size_t i) const {
    if (blank(i)) {
      while (blank(i)) ++i;
      return i;
    }
    if (const std::size_t end = standalone_dash_end(i)) return end;
    for (std::size_t j = i + 1;; ++j) {
      if (breaks_after_hyphen(j)) return j + 1;
      if (j == size() || blank(j) || standalone_dash_end(j)) return j;
    }
  }

  const std::u32string& text_;
};

}  // namespace

std::vector<std::string> word_wrap(const std::string& text, int width_in) {
  const std::size_t width = static_cast<std::size_t>(std::max(width_in, 1));
  const std::u32string plain = with_plain_blanks(decode_utf8(text));
  std::vector<Chunk> chunks = Chunker(plain).chunks();

  std::vector<std::string> lines;
  std::size_t next = 0;
  while (next < chunks.size()) {
    // Blanks that a line break falls on are not carried to the next line;
    // blanks before the first line that is produced are kept.
    if (!lines.empty() && chunks[next].blank) ++next;

    std::vector<Chunk> line;
    std::size_t length = 0;
    while (next < chunks.size() && length + chunks[next].size() <= width) {
      length += chunks[next].size();
      line.push_back(chunks[next++]);
    }
    // A chunk wider than any line is cut: what fits stays here.
    if (next < chunks.size() && chunks[next].size() > width && length < width) {
      Chunk& rest = chunks[next];
      const std::size_t room = width - length;
      line.push_back({rest.begin, rest.begin + room, rest.blank});
      rest.begin += room;
    }
    if (!line.empty() && line.back().blank) line.pop_back();
    if (line.empty()) continue;

    std::string out;
    for (const Chunk& chunk : line)
      for (std::size_t k = chunk.begin; k < chunk.end; ++k) append_utf8(out, plain[k]);
    lines.push_back(std::move(out));
  }
  return lines;
}

}  // namespace zw
