// SPDX-License-Identifier: MIT
#include "input/number_text.h"

#include <locale.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "input/text_box.h"
#include "text/unicode.h"

namespace zw {
namespace {

using unicode::digit_value;
// The white space that may stand around a typed number is Unicode's: the
// ASCII blanks, the no-break spaces, and the line and paragraph separators.
using unicode::is_white_space;

bool same_word(std::u32string_view typed, std::string_view word) {
  if (typed.size() != word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    char32_t c = typed[i];
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    if (c != static_cast<char32_t>(word[i])) return false;
  }
  return true;
}

// A typed number spelled in plain ASCII for the standard readers: digits of
// every script become 0-9 and the underscores go. "-" leads a negative one.
struct Spelling {
  std::string ascii;
  bool whole = false;  // sign and digits only
  bool word = false;   // inf, infinity or nan
};

class Reader {
 public:
  explicit Reader(std::u32string_view s) : s_(s) {}

  std::optional<Spelling> number() {
    Spelling out;
    if (at('+') || at('-')) {
      if (at('-')) out.ascii += '-';
      ++pos_;
    }
    std::u32string_view rest = s_.substr(pos_);
    for (std::string_view word : {"inf", "infinity", "nan"}) {
      if (same_word(rest, word)) {
        out.ascii += word.substr(0, 3);
        out.word = true;
        return out;
      }
    }
    bool whole_part = digits(out.ascii);
    bool point = at('.');
    bool fraction = false;
    if (point) {
      out.ascii += '.';
      ++pos_;
      fraction = digits(out.ascii);
    }
    if (!whole_part && !fraction) return std::nullopt;
    bool exponent = at('e') || at('E');
    if (exponent) {
      out.ascii += 'e';
      ++pos_;
      if (at('+') || at('-')) out.ascii += static_cast<char>(s_[pos_++]);
      if (!digits(out.ascii)) return std::nullopt;
    }
    if (pos_ != s_.size()) return std::nullopt;
    out.whole = !point && !exponent;
    return out;
  }

 private:
  bool at(char c) const { return pos_ < s_.size() && s_[pos_] == static_cast<char32_t>(c); }
  int digit_at(std::size_t i) const { return i < s_.size() ? digit_value(s_[i]) : -1; }

  // A run of digits, a single underscore allowed between two of them.
  bool digits(std::string& ascii) {
    if (digit_at(pos_) < 0) return false;
    for (;;) {
      ascii += static_cast<char>('0' + digit_at(pos_++));
      if (digit_at(pos_) >= 0) continue;
      if (at('_') && digit_at(pos_ + 1) >= 0) {
        ++pos_;
        continue;
      }
      return true;
    }
  }

  std::u32string_view s_;
  std::size_t pos_ = 0;
};

std::optional<Spelling> spell(const std::string& text) {
  // A byte that is not UTF-8 becomes a character that no rule accepts.
  std::u32string chars = unicode::decode(text);
  std::u32string_view view = chars;
  while (!view.empty() && is_white_space(view.front())) view.remove_prefix(1);
  while (!view.empty() && is_white_space(view.back())) view.remove_suffix(1);
  return Reader(view).number();
}

// The standard reader calls both overflow and underflow "out of range";
// the C library's reader, pinned to the "C" locale, rounds both correctly
// (to infinity, or to zero or the nearest tiny value).
double read_out_of_range(const std::string& ascii) {
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return strtod_l(ascii.c_str(), nullptr, c_locale);
}

// The shortest digits that read back to the value, and the power of ten of
// the first one: 0.05 gives "5" and -2.
std::pair<std::string, int> shortest_digits(double magnitude) {
  std::array<char, 64> buf{};
  auto end = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude, std::chars_format::scientific).ptr;
  std::string_view written(buf.data(), static_cast<std::size_t>(end - buf.data()));  // "1.25e-02"
  std::size_t e = written.find('e');
  std::string digits;
  for (char c : written.substr(0, e))
    if (c != '.') digits += c;
  int exponent = 0;
  std::string_view power = written.substr(e + 1);
  if (power.front() == '+') power.remove_prefix(1);
  std::from_chars(power.data(), power.data() + power.size(), exponent);
  return {digits, exponent};
}

}  // namespace

bool is_number(const std::string& text) { return spell(text).has_value(); }

std::optional<std::int64_t> read_whole_number(const std::string& text) {
  auto spelling = spell(text);
  if (!spelling || !spelling->whole) return std::nullopt;
  const std::string& s = spelling->ascii;
  std::int64_t value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return value;
}

std::optional<double> read_decimal_number(const std::string& text) {
  auto spelling = spell(text);
  if (!spelling) return std::nullopt;
  const std::string& s = spelling->ascii;
  bool negative = s.front() == '-';
  if (spelling->word) {
    double magnitude = s.back() == 'f' ? std::numeric_limits<double>::infinity()
                                       : std::numeric_limits<double>::quiet_NaN();
    return std::copysign(magnitude, negative ? -1.0 : 1.0);
  }
  double value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec == std::errc::result_out_of_range) return read_out_of_range(s);
  if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return value;
}

std::string whole_number_text(std::int64_t value) { return std::to_string(value); }

std::string decimal_number_text(double value) {
  if (std::isnan(value)) return "nan";
  std::string sign = std::signbit(value) ? "-" : "";
  if (std::isinf(value)) return sign + "inf";
  if (value == 0) return sign + "0.0";
  double magnitude = std::fabs(value);
  auto [digits, exponent] = shortest_digits(magnitude);
  if (magnitude >= 1e-4 && magnitude < 1e16) {
    if (exponent < 0) return sign + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    auto whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole) return sign + digits + std::string(whole - digits.size(), '0') + ".0";
    return sign + digits.substr(0, whole) + "." + digits.substr(whole);
  }
  std::string mantissa = digits.size() > 1 ? digits.substr(0, 1) + "." + digits.substr(1) : digits;
  std::string power = std::to_string(std::abs(exponent));
  if (power.size() < 2) power.insert(0, "0");
  return sign + mantissa + "e" + (exponent < 0 ? "-" : "+") + power;
}

}  // namespace zw
