// SPDX-License-Identifier: MIT
// Checks over the sound archive the build makes: every sound is there and
// plays, fits its job's length, does not clip, the music tracks sit at an
// even level, loop without a click, and no two pieces of music sound alike.
#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "build_settings.h"
#include "sound_check/archive_entries.h"
#include "sound_check/loudness.h"
#include "sound_check/measures.h"
#include "sound_check/ogg_decode.h"
#include "support/build_paths.h"

namespace zw::sound {
namespace {

const std::string archive_path = test::built_game_folder() / "sfx.zip";

struct Entry {
  std::string name;
  Kind kind;
  std::optional<Decoded> decoded;
};

// The archive is decoded once for all the checks.
const std::vector<Entry>& archive() {
  static const std::vector<Entry> entries = [] {
    std::vector<Entry> list;
    for (const EntryName& e : archive_entries()) {
      const auto bytes = read_entry(archive_path, e.name, build::archive_password);
      list.push_back({e.name, e.kind, bytes ? decode_ogg(*bytes) : std::nullopt});
    }
    return list;
  }();
  return entries;
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SoundArchive, HoldsExactlyTheSoundTableEncryptedAndDecodable) {
  int error = 0;
  zip_t* zip = zip_open(archive_path.c_str(), ZIP_RDONLY, &error);
  ASSERT_NE(zip, nullptr) << archive_path;
  EXPECT_EQ(zip_get_num_entries(zip, 0), zip_int64_t(archive_entries().size()));
  for (const EntryName& e : archive_entries()) {
    zip_stat_t st;
    ASSERT_EQ(zip_stat(zip, e.name, 0, &st), 0) << e.name << " is missing";
    EXPECT_EQ(st.encryption_method, ZIP_EM_TRAD_PKWARE) << e.name;
  }
  zip_discard(zip);

  for (const Entry& e : archive()) {
    ASSERT_TRUE(e.decoded) << e.name << " cannot be read with the password or decoded";
    EXPECT_EQ(e.decoded->rate, 44100) << e.name;
    EXPECT_EQ(e.decoded->channels, 2) << e.name;
  }
  for (const char* wrong : {"", "tarts", "lemon", "TARTZ"}) {
    if (std::string(wrong) == build::archive_password) continue;
    EXPECT_FALSE(read_entry(archive_path, "sfx/vorp.ogg", wrong)) << "opened with the password '" << wrong << "'";
  }
}

TEST(SoundArchive, EffectsAreShortMusicRunsLongAndNothingClips) {
  for (const Entry& e : archive()) {
    ASSERT_TRUE(e.decoded) << e.name;
    const double seconds = e.decoded->audio.seconds();
    if (e.kind == Kind::effect) {
      EXPECT_GE(seconds, 0.05) << e.name;
      EXPECT_LE(seconds, 3.0) << e.name;
    } else {
      EXPECT_GE(seconds, 40.0) << e.name;
      EXPECT_LE(seconds, 90.0) << e.name;
    }
    EXPECT_LE(peak_db(e.decoded->audio), -1.0) << e.name;
  }
}

TEST(SoundArchive, MusicTracksSitWithinTwoLoudnessUnitsOfEachOther) {
  // Measured as the ear weighs it (BS.1770), so no track jumps out when the
  // next one starts. How each effect sits under the voice is the sound
  // check's (tools/sound_mix_check), at the levels the game plays them.
  double quietest = 0.0, loudest = -200.0;
  for (const Entry& e : archive()) {
    if (e.kind != Kind::music) continue;
    ASSERT_TRUE(e.decoded) << e.name;
    const double integrated = measure_loudness(e.decoded->audio).integrated;
    quietest = std::min(quietest, integrated);
    loudest = std::max(loudest, integrated);
  }
  EXPECT_LE(loudest - quietest, 2.0);
}

TEST(SoundArchive, MusicLoopsWithoutAClick) {
  for (const Entry& e : archive()) {
    if (e.kind != Kind::music) continue;
    ASSERT_TRUE(e.decoded) << e.name;
    const LoopSeam seam = loop_seam(e.decoded->audio);
    EXPECT_GT(seam.ordinary_step, 0.0) << e.name << " is silent";
    EXPECT_LE(seam.jump, seam.ordinary_step) << e.name << " jumps at its loop point";
  }
}

TEST(SoundArchive, EveryPieceOfMusicSoundsUnlikeTheOthers) {
  // Two samplings of one piece (alternate short windows over the whole of it)
  // must be judged alike, which shows the measure's own noise; every two
  // different pieces must lie well beyond it.
  constexpr double alike = 0.05;
  std::vector<std::pair<std::string, Fingerprint>> prints;
  for (const Entry& e : archive()) {
    if (e.kind != Kind::music) continue;
    ASSERT_TRUE(e.decoded) << e.name;
    const Audio& a = e.decoded->audio;
    EXPECT_LT(fingerprint_distance(fingerprint(a, 0, 2), fingerprint(a, 1, 2)), alike)
        << "two samplings of " << e.name << " are judged different";
    prints.emplace_back(e.name, fingerprint(a));
  }
  ASSERT_EQ(prints.size(), 13u);
  for (std::size_t i = 0; i < prints.size(); ++i)
    for (std::size_t j = i + 1; j < prints.size(); ++j)
      EXPECT_GT(fingerprint_distance(prints[i].second, prints[j].second), alike)
          << prints[i].first << " and " << prints[j].first << " sound alike";
}

TEST(SoundArchive, TheSameBuildMakesTheSameBytes) {
  const auto folder = std::filesystem::temp_directory_path() / ("zw-sound-archive-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const auto again = folder / "sfx.zip";
  const auto maker = test::build_folder() / "tools/make_sound_archive";
  const std::string command = "timeout 900 '" + maker.string() + "' '" + again.string() + "' > /dev/null";
  const int status = std::system(command.c_str());
  const std::string made_again = read_file(again);
  std::filesystem::remove_all(folder);
  ASSERT_EQ(status, 0) << command;
  const std::string built = read_file(archive_path);
  ASSERT_FALSE(built.empty());
  EXPECT_TRUE(made_again == built) << "a second run gave different bytes";
}

}  // namespace
}  // namespace zw::sound
