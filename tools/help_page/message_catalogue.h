// SPDX-License-Identifier: MIT
#pragma once
// A compiled message catalogue (the .mo file msgfmt writes), read as a table
// from message to translation. Only plain messages: the help page has no
// plural forms, and the header (the empty message) is left out.
#include <filesystem>
#include <map>
#include <string>

namespace zw::help {

using Catalogue = std::map<std::string, std::string>;

// Throws std::runtime_error when the file cannot be read or is not a catalogue.
Catalogue read_catalogue(const std::filesystem::path& mo_file);

}  // namespace zw::help
