// SPDX-License-Identifier: MIT
#pragma once
// The byte format of the save and settings files: a two-byte header, one
// value built by one-byte codes on a stack, and a stop byte. The writer gives
// one canonical form; the reader takes every encoding the format allows for
// maps with text keys, lists, texts, whole numbers, doubles and no value.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace zw {

struct Value;
using List = std::vector<Value>;
// Entries keep the order in which they were set; keys are unique.
using Map = std::vector<std::pair<std::string, Value>>;
struct NoValue {
  bool operator==(const NoValue&) const = default;
};

struct Value {
  std::variant<NoValue, std::int64_t, double, std::string, List, Map> data;

  Value() = default;
  Value(NoValue) {}
  Value(int n) : data(std::int64_t{n}) {}
  Value(std::int64_t n) : data(n) {}
  Value(double d) : data(d) {}
  Value(std::string s) : data(std::move(s)) {}
  Value(const char* s) : data(std::string(s)) {}
  Value(List l) : data(std::move(l)) {}
  Value(Map m) : data(std::move(m)) {}
  Value(bool) = delete;  // the files hold no truth values

  template <class T>
  const T* as() const {
    return std::get_if<T>(&data);
  }
  bool operator==(const Value&) const = default;
};

// The value under a key, or nullptr.
const Value* find(const Map& map, std::string_view key);

// Bytes that do not hold a value of the format, or a value that does not fit
// the record it should fill. The message says what is wrong and where.
struct DamagedData : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The canonical bytes of a file holding this map.
std::string encode(const Map& content);
// The map a file's bytes hold; throws DamagedData for anything else.
Map decode(std::string_view bytes);

}  // namespace zw
