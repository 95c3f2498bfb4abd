// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the save-file reader. Every input must either be
// refused as damaged or read into a map that the writer writes back and the
// reader reads again unchanged; the record conversions must refuse or accept
// it the same way. Any crash, sanitizer report or broken round trip is a fault.
#include <cstdint>
#include <string_view>

#include "state/save_format.h"
#include "state/save_maps.h"

namespace {

template <class T, class FromMap, class ToMap>
void round_trip_record(const zw::Map& content, FromMap from_map, ToMap to_map) {
  T record;
  try {
    record = from_map(content);
  } catch (const zw::DamagedData&) {
    return;
  }
  if (!(from_map(zw::decode(zw::encode(to_map(record)))) == record)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zw::Map content;
  try {
    content = zw::decode(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const zw::DamagedData&) {
    return 0;
  }
  const std::string once = zw::encode(content);
  if (zw::encode(zw::decode(once)) != once) __builtin_trap();
  round_trip_record<zw::SavedSettings>(
      content, [](const zw::Map& m) { return zw::settings_from_map(m); }, zw::settings_map);
  round_trip_record<zw::SavedGame>(content, zw::game_from_map, zw::game_map);
  return 0;
}
