// SPDX-License-Identifier: MIT
#pragma once
// Translation catalogues (.mo files) are checked before gettext is given
// them: gettext trusts every count and offset in a catalogue, so a damaged
// one crashes the game or has it speak stray bytes of the file.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zw {

// What is wrong with a catalogue's bytes; none when gettext may read them.
std::optional<std::string> catalogue_fault(std::string_view bytes);
// The same for a catalogue file, which must also be a regular file that can
// be read whole.
std::optional<std::string> catalogue_file_fault(const std::filesystem::path& file);

// Every catalogue file of the domain that gettext may read for `languages`
// (LANGUAGE's list, or the messages locale's name): each language with and
// without its territory, codeset and modifier, as gettext looks for them,
// also under the name that `alias_file` (locale.alias) gives it. Only files
// that exist are listed.
std::vector<std::filesystem::path> catalogue_files(const std::filesystem::path& locale_folder,
                                                   std::string_view domain, std::string_view languages,
                                                   const std::filesystem::path& alias_file);

}  // namespace zw
