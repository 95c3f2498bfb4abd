// SPDX-License-Identifier: MIT
#include "sfx/zip_writer.h"

#include <array>
#include <cstdint>

#include "sfx/random.h"

namespace zw::sound {

namespace {

// Builds a ZIP archive in memory, with each entry stored uncompressed and encrypted by the
// format's traditional cipher. For every entry a local header, the name, a 12-byte encryption
// header and the encrypted bytes go to the output, while a matching record collects in a separate
// directory that is appended at the end. The CRC table serves both the checksums and the cipher's
// key updates.
const std::array<std::uint32_t, 256>& crc_table() {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      // Eight steps of the bit-reversed CRC-32. For n = 128, seven shifts bring the single bit
      // down to 1 and the eighth yields 0xEDB88320.
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

// Leaves out the inversions that crc32() makes before and after, since the cipher needs the bare
// step.
std::uint32_t crc_step(std::uint32_t crc, std::uint8_t byte) { return crc_table()[(crc ^ byte) & 0xFF] ^ (crc >> 8); }

// Empty input gives 0, as the two inversions cancel.
std::uint32_t crc32(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (char c : bytes) crc = crc_step(crc, std::uint8_t(c));
  return crc ^ 0xFFFFFFFFu;
}

// The traditional cipher's three keys.
class Cipher {
 public:
  explicit Cipher(const std::string& password) {
    for (char c : password) update(std::uint8_t(c));
  }
  std::uint8_t encrypt(std::uint8_t plain) {
    const std::uint32_t t = (key2_ | 2) & 0xFFFF;
    const auto cipher = std::uint8_t(plain ^ std::uint8_t((t * (t ^ 1)) >> 8));
    // The keys advance on the plain byte, after it has been encrypted with the old keys; a reader
    // can follow only in this same order.
    update(plain);
    return cipher;
  }

 private:
  void update(std::uint8_t plain) {
    key0_ = crc_step(key0_, plain);
    key1_ = (key1_ + (key0_ & 0xFF)) * 134775813u + 1;
    key2_ = crc_step(key2_, std::uint8_t(key1_ >> 24));
  }
  std::uint32_t key0_ = 0x12345678u, key1_ = 0x23456789u, key2_ = 0x34567890u;
};

void put16(std::string& out, unsigned v) {
  out += char(v & 0xFF);
  out += char((v >> 8) & 0xFF);
}
void put32(std::string& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

std::uint64_t fnv1a(const std::string& text, std::uint64_t h = 0xCBF29CE484222325ull) {
  for (char c : text) h = (h ^ std::uint8_t(c)) * 0x100000001B3ull;
  return h;
}

constexpr unsigned dos_time = 12u << 11;                            // 12:00:00
// Years count from 1980 in the top seven bits, then month and day: 44 << 9 | 6 << 5 | 1 is 0x58C1.
constexpr unsigned dos_date = ((2024u - 1980u) << 9) | (6u << 5) | 1u;  // 1 June 2024
constexpr unsigned version_needed = 20;                              // 2.0: encryption
constexpr unsigned flag_encrypted = 1;
constexpr unsigned method_stored = 0;

}  // namespace

std::string encrypted_zip(const std::vector<ZipEntry>& entries, const std::string& password) {
  std::string out, directory;
  for (const ZipEntry& e : entries) {
    const std::uint32_t crc = crc32(e.bytes);
    const auto size = std::uint32_t(e.bytes.size());
    // Taken before the local header is written, because the directory must point at its first
    // byte.
    const auto offset = std::uint32_t(out.size());
    // Shared by the local header and the directory record, so the two cannot disagree.
    auto header_fields = [&](std::string& to) {
      put16(to, version_needed);
      put16(to, flag_encrypted);
      put16(to, method_stored);
      put16(to, dos_time);
      put16(to, dos_date);
      put32(to, crc);
      // The stored size includes the 12-byte encryption header; the size after it does not.
      put32(to, size + 12);
      put32(to, size);
      put16(to, unsigned(e.name.size()));
      put16(to, 0);  // no extra field
    };
    put32(out, 0x04034B50u);
    header_fields(out);
    out += e.name;

    // The encryption header: eleven bytes that differ from entry to entry,
    // then the CRC's high byte, which readers check the password against.
    Random seed(fnv1a(e.bytes, fnv1a(e.name, fnv1a(password))) ^ crc);
    // A new cipher for each entry, as readers start every entry from the password's keys.
    Cipher cipher(password);
    for (int i = 0; i < 11; ++i) out += char(cipher.encrypt(std::uint8_t(seed.next() & 0xFF)));
    out += char(cipher.encrypt(std::uint8_t(crc >> 24)));
    for (char c : e.bytes) out += char(cipher.encrypt(std::uint8_t(c)));

    put32(directory, 0x02014B50u);
    put16(directory, version_needed);  // made by: MS-DOS attributes, version 2.0
    header_fields(directory);
    put16(directory, 0);  // comment
    put16(directory, 0);  // disk
    put16(directory, 0);  // internal attributes
    put32(directory, 0);  // external attributes
    put32(directory, offset);
    directory += e.name;
  }
  // Must be read before the directory is appended, or it would point past it.
  const auto directory_offset = std::uint32_t(out.size());
  out += directory;
  put32(out, 0x06054B50u);
  put16(out, 0);
  put16(out, 0);
  put16(out, unsigned(entries.size()));
  put16(out, unsigned(entries.size()));
  put32(out, std::uint32_t(directory.size()));
  put32(out, directory_offset);
  put16(out, 0);
  return out;
}

}  // namespace zw::sound
