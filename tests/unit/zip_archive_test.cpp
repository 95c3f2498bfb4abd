// SPDX-License-Identifier: MIT
// The sound archive reader against archives written here with libzip's
// traditional encryption: every entry comes back byte for byte, and a missing
// archive, a missing entry, a wrong password or a damaged entry is refused
// with its name and its real cause.
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>

#include "platform/real/backends.h"
#include "support/game_fixture.h"
#include "support/planted_files.h"

namespace zw::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const std::string password = "sweet";

Bytes varied_bytes(std::size_t n) {
  // Runs of repeated bytes between random ones, so the deflated data has both.
  std::mt19937 gen(7);
  Bytes out;
  while (out.size() < n) {
    auto b = static_cast<std::uint8_t>(gen());
    out.insert(out.end(), gen() % 4 == 0 ? gen() % 40 : 1, b);
  }
  out.resize(n);
  return out;
}

const std::map<std::string, Bytes> entries = {
    {"sfx/big.ogg", varied_bytes(300 * 1024)},
    {"sfx/empty.ogg", {}},
    {"sfx/menu scroll.ogg", {'O', 'g', 'g', 'S'}},
};

void write_archive(const std::string& path, const std::string& with_password,
                   zip_int32_t compression = ZIP_CM_DEFAULT) {
  int error = 0;
  zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(zip, nullptr) << "libzip error " << error;
  for (const auto& [name, bytes] : entries) {
    zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
    zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    ASSERT_GE(index, 0) << zip_strerror(zip);
    ASSERT_EQ(zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), compression, 0), 0);
    ASSERT_EQ(zip_file_set_encryption(zip, static_cast<zip_uint64_t>(index), ZIP_EM_TRAD_PKWARE,
                                      with_password.c_str()),
              0);
  }
  ASSERT_EQ(zip_close(zip), 0);
}

// The message of the PlatformError that reading throws, or "" when it reads.
std::string refusal(const std::string& zip_path, const std::string& entry, const std::string& pass) {
  try {
    real::make_zip_archive()->read_entry(zip_path, entry, pass);
  } catch (const PlatformError& e) {
    return e.what();
  }
  return "";
}

class ZipArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override { write_archive("sfx.zip", password); }
  ScratchFolder folder;
};

TEST_F(ZipArchiveTest, ReadsEveryEntryByteForByte) {
  auto archive = real::make_zip_archive();
  for (const auto& [name, bytes] : entries) {
    EXPECT_EQ(archive->read_entry("sfx.zip", name, password), bytes) << name;
  }
}

TEST_F(ZipArchiveTest, RefusalsNameTheArchiveAndTheEntry) {
  folder.write("broken.zip", "not an archive at all");
  struct Case {
    std::string zip_path, entry, pass, expected;
  };
  const Case cases[] = {
      {"nowhere.zip", "sfx/menu.ogg", password, "sound archive nowhere.zip is missing (reading entry sfx/menu.ogg)"},
      {"broken.zip", "sfx/menu.ogg", password, "sfx/menu.ogg"},
      {"sfx.zip", "sfx/vorp.ogg", password, "sound archive sfx.zip: entry sfx/vorp.ogg is missing"},
      {"sfx.zip", "sfx/menu scroll.ogg", "", "sound archive sfx.zip: wrong password for entry sfx/menu scroll.ogg"},
  };
  for (const auto& c : cases) {
    std::string message = refusal(c.zip_path, c.entry, c.pass);
    EXPECT_THAT(message, HasSubstr(c.expected)) << c.zip_path << " " << c.entry;
    EXPECT_THAT(message, HasSubstr(c.zip_path));
    EXPECT_THAT(message, Not(HasSubstr("\n")));
  }
  // Whatever lies in the archive's place is refused at once, never waited on
  // or read without end; the game then ends with that line in its log.
  const std::string planted_path = (folder.path() / "planted.zip").string();
  for (const Planted& planted : planted_files()) {
    std::filesystem::remove(planted_path);
    planted.plant(planted_path);
    HangGuard guard(std::string("a sound archive that is ") + planted.what);
    EXPECT_EQ(refusal(planted_path, "sfx/menu.ogg", password),
              "sound archive " + planted_path + ": cannot be opened to read entry sfx/menu.ogg (" +
                  planted.refused_because + ")");
  }
}

// The first of "guess0", "guess1", ... other than the real password that
// opens the entry: the open checks one byte of the decrypted header only.
std::string password_that_passes_the_open(const std::string& entry) {
  zip_t* zip = zip_open("sfx.zip", ZIP_RDONLY, nullptr);
  std::string found;
  for (int i = 0; i < 20000 && found.empty(); ++i) {
    std::string guess = "guess" + std::to_string(i);
    if (zip_file_t* f = zip_fopen_encrypted(zip, entry.c_str(), 0, guess.c_str())) {
      zip_fclose(f);
      found = guess;
    }
  }
  zip_discard(zip);
  return found;
}

TEST_F(ZipArchiveTest, RefusesAWrongPasswordThatPassesTheOneByteCheck) {
  for (const std::string entry : {"sfx/big.ogg", "sfx/menu scroll.ogg"}) {
    std::string guess = password_that_passes_the_open(entry);
    ASSERT_FALSE(guess.empty()) << "no password got past the open of " << entry;
    EXPECT_EQ(refusal("sfx.zip", entry, guess), "sound archive sfx.zip: wrong password for entry " + entry)
        << "password " << guess;
  }
}

// Flips one byte well inside the stored data of an entry: past its local
// header and the twelve bytes that open its encrypted data.
void damage_entry(const std::string& zip_path, const std::string& entry) {
  std::ifstream in(zip_path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  std::size_t name = bytes.find(entry);  // first in the entry's local header
  ASSERT_NE(name, std::string::npos);
  auto field = [&](std::size_t at) {
    return static_cast<std::size_t>(static_cast<unsigned char>(bytes[at])) |
           static_cast<std::size_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
  };
  std::size_t header = name - 30;
  std::size_t data = name + field(header + 26) + field(header + 28);
  bytes[data + 12 + 500] = static_cast<char>(bytes[data + 12 + 500] ^ 0x55);
  std::ofstream(zip_path, std::ios::binary | std::ios::trunc) << bytes;
}

TEST_F(ZipArchiveTest, OneDamagedByteIsReportedAsDamageNotAsAWrongPassword) {
  for (zip_int32_t compression : {ZIP_CM_DEFLATE, ZIP_CM_STORE}) {
    SCOPED_TRACE(compression == ZIP_CM_STORE ? "stored" : "deflated");
    write_archive("sfx.zip", password, compression);
    damage_entry("sfx.zip", "sfx/big.ogg");
    std::string message = refusal("sfx.zip", "sfx/big.ogg", password);
    EXPECT_THAT(message, HasSubstr("sound archive sfx.zip: entry sfx/big.ogg is damaged"));
    EXPECT_THAT(message, Not(HasSubstr("password")));
    // The entries around it still read.
    EXPECT_EQ(real::make_zip_archive()->read_entry("sfx.zip", "sfx/menu scroll.ogg", password),
              entries.at("sfx/menu scroll.ogg"));
  }
}

}  // namespace
}  // namespace zw::test
