// SPDX-License-Identifier: MIT
#pragma once
// Reading and writing the 32-bit words of a compiled catalogue, as msgfmt
// writes them on this machine (little-endian), so a test can damage one.
#include <cstddef>
#include <cstdint>
#include <string>

namespace zw::test {

inline std::uint32_t word(const std::string& mo, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(mo[at + static_cast<std::size_t>(i)]);
  return v;
}

inline void set_word(std::string& mo, std::size_t at, std::uint32_t v) {
  for (std::size_t i = 0; i < 4; ++i) mo[at + i] = static_cast<char>(v >> (8 * i));
}

// The catalogue's header: the translation of its first message, the empty one.
inline std::string header_of(const std::string& mo) {
  const std::uint32_t translations = word(mo, 16);
  return mo.substr(word(mo, translations + 4), word(mo, translations));
}

// Gives the catalogue another header, written at its end.
inline void set_header(std::string& mo, const std::string& text) {
  const std::uint32_t translations = word(mo, 16);
  set_word(mo, translations, static_cast<std::uint32_t>(text.size()));
  set_word(mo, translations + 4, static_cast<std::uint32_t>(mo.size()));
  mo += text;
  mo += '\0';
}

}  // namespace zw::test
