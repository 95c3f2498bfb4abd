// SPDX-License-Identifier: MIT
// Reads whole entries of a ZIP archive with the format's traditional password
// encryption, through libzip. The archive is opened for each read and closed
// after, so nothing is kept between entries. A wrong password and a damaged
// entry are told apart, so that the log names the real cause.
#include <zip.h>

#include <memory>

#include "files/read_file.h"
#include "platform/real/backends.h"

namespace zw::real {

namespace {

// The archive is tens of megabytes; libzip reads only its directory and the
// entries asked for, so this is only a sanity bound.
constexpr std::uint64_t largest_archive = std::uint64_t{1} << 30;

std::string zip_message(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

struct ArchiveCloser {
  void operator()(zip_t* z) const { zip_discard(z); }  // read only: nothing to write back
};
struct EntryCloser {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};

// Data that fails its checksum or will not inflate comes either from a
// damaged entry or from a wrong password that got past the one-byte check at
// the open (1 in 256). The other encrypted entries tell them apart: a wrong
// password fails their checks too, while the right one passes all of them.
// An archive with no other encrypted entry to ask counts the password wrong.
bool password_fits_other_entries(zip_t* zip, zip_uint64_t damaged, const std::string& password) {
  constexpr int enough = 8;  // by chance a wrong password passes each in about 1 of 256
  int passed = 0;
  const zip_int64_t count = zip_get_num_entries(zip, 0);
  for (zip_int64_t i = 0; i < count && passed < enough; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    zip_stat_t stat;
    if (index == damaged || zip_stat_index(zip, index, 0, &stat) != 0) continue;
    if (!(stat.valid & ZIP_STAT_ENCRYPTION_METHOD) || stat.encryption_method == ZIP_EM_NONE) continue;
    zip_file_t* file = zip_fopen_index_encrypted(zip, index, 0, password.c_str());
    if (!file) {
      int code = zip_error_code_zip(zip_get_error(zip));
      if (code == ZIP_ER_WRONGPASSWD) return false;
      continue;  // unreadable for some other reason: no evidence either way
    }
    zip_fclose(file);
    ++passed;
  }
  return passed > 0;
}

class ZipArchive final : public Archive {
 public:
  Bytes read_entry(const std::string& zip_path, const std::string& entry,
                   const std::string& password) override {
    const std::string where = "sound archive " + zip_path + ": ";
    auto fail = [&](const std::string& what) { throw PlatformError(where + what); };

    // Opened as every file the game reads, then handed to libzip: nothing
    // can take the archive's place between the check and the reading.
    ReadFile archive(zip_path, largest_archive, Links::followed);
    if (archive.missing()) {
      throw PlatformError("sound archive " + zip_path + " is missing (reading entry " + entry + ")");
    }
    if (!archive.is_open()) fail("cannot be opened to read entry " + entry + " (" + archive.why() + ")");
    int open_error = 0;
    std::unique_ptr<zip_t, ArchiveCloser> zip(zip_fdopen(archive.fd(), ZIP_RDONLY, &open_error));
    if (!zip) fail("cannot be opened to read entry " + entry + " (" + zip_message(open_error) + ")");
    archive.release();  // libzip closed it, reading a copy of its own

    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(zip.get(), entry.c_str(), 0, &stat) != 0) {
      int code = zip_error_code_zip(zip_get_error(zip.get()));
      if (code == ZIP_ER_NOENT) fail("entry " + entry + " is missing");
      fail("entry " + entry + " cannot be found (" + zip_message(code) + ")");
    }
    const bool encrypted = (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE;

    std::unique_ptr<zip_file_t, EntryCloser> file(
        zip_fopen_encrypted(zip.get(), entry.c_str(), 0, password.c_str()));
    if (!file) {
      int code = zip_error_code_zip(zip_get_error(zip.get()));
      if (code == ZIP_ER_WRONGPASSWD || code == ZIP_ER_NOPASSWD) fail("wrong password for entry " + entry);
      fail("entry " + entry + " cannot be opened (" + zip_message(code) + ")");
    }

    // The password check at the open looks at one byte only, so a wrong
    // password can get through it; the data then fails to inflate or its
    // checksum is wrong, which libzip reports only once the end has been
    // reached. So read until libzip itself says the entry is over.
    Bytes bytes;
    if (stat.valid & ZIP_STAT_SIZE) bytes.reserve(static_cast<std::size_t>(stat.size));
    std::uint8_t chunk[64 * 1024];
    for (;;) {
      zip_int64_t n = zip_fread(file.get(), chunk, sizeof chunk);
      if (n == 0) break;
      if (n < 0) {
        int code = zip_error_code_zip(zip_file_get_error(file.get()));
        const bool garbled = code == ZIP_ER_CRC || code == ZIP_ER_ZLIB;
        if (garbled && encrypted && !password_fits_other_entries(zip.get(), stat.index, password)) {
          fail("wrong password for entry " + entry);
        }
        if (garbled) fail("entry " + entry + " is damaged (" + zip_message(code) + ")");
        fail("entry " + entry + " cannot be read (" + zip_message(code) + ")");
      }
      bytes.insert(bytes.end(), chunk, chunk + n);
    }
    if ((stat.valid & ZIP_STAT_SIZE) && bytes.size() != stat.size) {
      fail("entry " + entry + " is cut short (" + std::to_string(bytes.size()) + " of " +
           std::to_string(stat.size) + " bytes)");
    }
    return bytes;
  }
};

}  // namespace

std::unique_ptr<Archive> make_zip_archive() { return std::make_unique<ZipArchive>(); }

}  // namespace zw::real
