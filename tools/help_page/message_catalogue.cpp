// SPDX-License-Identifier: MIT
#include "help_page/message_catalogue.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace zw::help {

namespace {

constexpr std::uint32_t magic = 0x950412de;
constexpr std::uint32_t magic_swapped = 0xde120495;

std::uint32_t swap_bytes(std::uint32_t v) {
  return (v >> 24) | ((v >> 8) & 0xff00) | ((v << 8) & 0xff0000) | (v << 24);
}

}  // namespace

Catalogue read_catalogue(const std::filesystem::path& mo_file) {
  std::ifstream in(mo_file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + mo_file.string());
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto bad = [&](const std::string& why) { return std::runtime_error(mo_file.string() + ": " + why); };

  // The file is written in the byte order of the machine that made it.
  bool swapped = false;
  const auto word = [&](std::size_t offset) {
    if (offset + 4 > bytes.size()) throw bad("cut short");
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return swapped ? swap_bytes(v) : v;
  };
  const std::uint32_t first = word(0);
  if (first == magic_swapped) swapped = true;
  else if (first != magic) throw bad("not a compiled message catalogue");

  const std::uint32_t count = word(8), originals = word(12), translations = word(16);
  // A string of the tables: its length and offset, without the closing zero.
  const auto text = [&](std::uint32_t table, std::uint32_t i) {
    const std::uint32_t length = word(table + 8 * i), offset = word(table + 8 * i + 4);
    if (std::size_t(offset) + length > bytes.size()) throw bad("a string lies outside the file");
    return std::string(bytes.data() + offset, length);
  };
  Catalogue catalogue;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::string original = text(originals, i);
    // The header, and messages with a context or plural forms, are not the page's.
    if (original.empty() || original.find('\0') != std::string::npos || original.find('\4') != std::string::npos)
      continue;
    catalogue.emplace(std::move(original), text(translations, i));
  }
  return catalogue;
}

}  // namespace zw::help
