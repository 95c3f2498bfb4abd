// SPDX-License-Identifier: MIT
#pragma once
// The sound archive's entries, in the order the game loads them, and a reader
// of one entry with the archive password.
#include <optional>
#include <string>
#include <vector>

namespace zw::sound {

enum class Kind { effect, music };

struct EntryName {
  const char* name;
  Kind kind;
};

const std::vector<EntryName>& archive_entries();

// The whole entry, decrypted, or no value when it cannot be read.
std::optional<std::string> read_entry(const std::string& archive, const std::string& entry,
                                      const std::string& password);

}  // namespace zw::sound
