// SPDX-License-Identifier: MIT
#pragma once
// Writes a ZIP archive whose entries are stored and protected with the ZIP
// format's traditional (PKWARE) encryption.
//
// Why not libzip: libzip draws the 12-byte encryption header of every entry
// from a secure random source, so two builds never give the same archive.
// Here the header is derived from the entry's name, contents and the
// password: the same sounds and password always give the same bytes, while
// each entry still starts from its own header. libzip reads the result.
#include <string>
#include <vector>

namespace zw::sound {

struct ZipEntry {
  std::string name;
  std::string bytes;
};

// The bytes of the whole archive, entries in the given order, every entry
// dated the same fixed moment.
std::string encrypted_zip(const std::vector<ZipEntry>& entries, const std::string& password);

}  // namespace zw::sound
