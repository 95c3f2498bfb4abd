// SPDX-License-Identifier: MIT
#include "sound_check/archive_entries.h"

#include <zip.h>

namespace zw::sound {

// Lists the names in the sound archive with their kind, and reads single entries back through
// libzip. The list is a fixed table built on first use; the reader works on its own and takes any
// archive path, entry name and password. Its order carries meaning, so a new name belongs at its
// place in the loading order and not simply at the end.
const std::vector<EntryName>& archive_entries() {
  static const std::vector<EntryName> entries = {
      {"sfx/vorp.ogg", Kind::effect},         {"sfx/menu scroll.ogg", Kind::effect},
      {"sfx/menu back.ogg", Kind::effect},    {"sfx/menu clear.ogg", Kind::effect},
      {"sfx/menu appear.ogg", Kind::effect},  {"sfx/menu command.ogg", Kind::effect},
      {"sfx/save.ogg", Kind::effect},         {"sfx/error.ogg", Kind::effect},
      {"sfx/story_sound.ogg", Kind::effect},  {"sfx/lose.ogg", Kind::effect},
      {"sfx/win.ogg", Kind::effect},          {"sfx/money.ogg", Kind::effect},
      {"sfx/lightning.ogg", Kind::effect},    {"sfx/intro.ogg", Kind::music},
      {"sfx/menu.ogg", Kind::music},          {"sfx/credits.ogg", Kind::music},
      {"sfx/r1.ogg", Kind::music},            {"sfx/r2.ogg", Kind::music},
      {"sfx/r3.ogg", Kind::music},            {"sfx/r4.ogg", Kind::music},
      {"sfx/r5.ogg", Kind::music},            {"sfx/r6.ogg", Kind::music},
      {"sfx/r7.ogg", Kind::music},            {"sfx/r8.ogg", Kind::music},
      {"sfx/r9.ogg", Kind::music},            {"sfx/r10.ogg", Kind::music},
      {"sfx/kb_1.ogg", Kind::effect},         {"sfx/kb_2.ogg", Kind::effect},
      {"sfx/kb_3.ogg", Kind::effect},         {"sfx/kb_4.ogg", Kind::effect},
  };
  return entries;
}

// Every failure, from a missing archive to a wrong password, ends in the same empty result; the
// cause is not reported.
std::optional<std::string> read_entry(const std::string& archive, const std::string& entry,
                                      const std::string& password) {
  int error = 0;
  zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, &error);
  if (!zip) return std::nullopt;
  std::optional<std::string> result;
  zip_stat_t st;
  zip_stat_init(&st);
  // The size must be known beforehand, because the buffer is allocated in one piece from it.
  if (zip_stat(zip, entry.c_str(), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) {
    if (zip_file_t* f = zip_fopen_encrypted(zip, entry.c_str(), 0, password.c_str())) {
      std::string bytes(st.size, '\0');
      // Traditional encryption checks one byte only: read to the end, where the CRC is checked.
      const zip_int64_t got = zip_fread(f, bytes.data(), bytes.size());
      char extra;
      // Asking for one byte more makes libzip reach the end of the entry. There it returns 0 if
      // the CRC matches and -1 if not, so wrongly decrypted bytes are not returned.
      if (got == zip_int64_t(bytes.size()) && zip_fread(f, &extra, 1) == 0) result = std::move(bytes);
      zip_fclose(f);
    }
  }
  // Closes the archive without trying to write anything back.
  zip_discard(zip);
  return result;
}

}  // namespace zw::sound
