// SPDX-License-Identifier: MIT
#include "state/save_format.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>
#include <unordered_map>

#include "text/unicode.h"

namespace zw {

namespace code {
// Writer and Reader share these bytes. They are the file format itself: changing one makes the
// files already on disk unreadable.
inline constexpr unsigned char header = 0x80;
inline constexpr unsigned char version = 0x03;
inline constexpr unsigned char stop = 0x2E;
inline constexpr unsigned char empty_map = 0x7D;
inline constexpr unsigned char empty_list = 0x5D;
inline constexpr unsigned char mark = 0x28;
inline constexpr unsigned char set_entry = 0x73;
inline constexpr unsigned char set_entries = 0x75;
inline constexpr unsigned char append = 0x61;
inline constexpr unsigned char appends = 0x65;
inline constexpr unsigned char store = 0x71;
inline constexpr unsigned char long_store = 0x72;
inline constexpr unsigned char fetch = 0x68;
inline constexpr unsigned char long_fetch = 0x6A;
inline constexpr unsigned char byte_number = 0x4B;
inline constexpr unsigned char short_number = 0x4D;
inline constexpr unsigned char int_number = 0x4A;
inline constexpr unsigned char long_number = 0x8A;
inline constexpr unsigned char real = 0x47;
inline constexpr unsigned char text = 0x58;
inline constexpr unsigned char no_value = 0x4E;
}  // namespace code

// The first entry with the key, or null. The pointer leads into `map` and lasts only until the map
// is changed or destroyed.
const Value* find(const Map& map, std::string_view key) {
  for (const auto& [k, v] : map)
    if (k == key) return &v;
  return nullptr;
}

// ---- writing --------------------------------------------------------------

namespace {

// A container's entries go out in groups of at most this many.
constexpr std::size_t group_size = 1000;

// Turns a map into codes that Reader replays on a stack: a container goes out empty, then its
// contents, then the code that puts them in. A text met again is written as a fetch of its memo
// number.
class Writer {
 public:
  std::string bytes;

  void file(const Map& content) {
    put(code::header);
    put(code::version);
    map(content);
    put(code::stop);
  }

 private:
  // Memo numbers of the texts already written in full.
  std::unordered_map<std::string, std::uint32_t> texts_;
  // Containers take numbers too, though only texts are ever fetched here: in a map whose first key
  // is "a", the map is 0 and "a" is 1.
  std::uint32_t next_memo_ = 0;

  void put(unsigned char b) { bytes.push_back(static_cast<char>(b)); }
  // Lowest byte first: 300 (0x012C) in two bytes goes out as 2C 01.
  void little_endian(std::uint64_t v, int n) {
    for (int i = 0; i < n; ++i) put(static_cast<unsigned char>(v >> (8 * i)));
  }

  // Has to come straight after the value it numbers, because the reader stores whatever is then on
  // top of its stack. Numbers up to 255 take one byte, later ones four.
  std::uint32_t store() {
    std::uint32_t n = next_memo_++;
    if (n < 256) {
      put(code::store);
      put(static_cast<unsigned char>(n));
    } else {
      put(code::long_store);
      little_endian(n, 4);
    }
    return n;
  }

  void value(const Value& v) {
    std::visit([this](const auto& x) { one(x); }, v.data);
  }

  void one(const NoValue&) { put(code::no_value); }

  // The shortest form that holds the number: 200 takes one byte, 300 two, 70000 four. Negative
  // numbers skip the first two forms, which are read back as unsigned, so -1 takes four bytes.
  void one(std::int64_t n) {
    if (n >= 0 && n <= 0xFF) {
      put(code::byte_number);
      little_endian(static_cast<std::uint64_t>(n), 1);
    } else if (n >= 0 && n <= 0xFFFF) {
      put(code::short_number);
      little_endian(static_cast<std::uint64_t>(n), 2);
    } else if (n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max()) {
      put(code::int_number);
      little_endian(static_cast<std::uint64_t>(n), 4);
    } else {
      // The fewest two's complement bytes that keep the sign.
      int width = 5;
      // Five bytes hold -2^39 up to 2^39 - 1, so 2^31 stays at five and 2^39 moves on to six.
      // Eight bytes hold any value and are not tested, as the shift for their bound would
      // overflow.
      while (width < 8) {
        std::int64_t low = -(std::int64_t{1} << (8 * width - 1));
        if (n >= low && n < -low) break;
        ++width;
      }
      put(code::long_number);
      put(static_cast<unsigned char>(width));
      little_endian(static_cast<std::uint64_t>(n), width);
    }
  }

  void one(double d) {
    put(code::real);
    auto b = std::bit_cast<std::uint64_t>(d);
    // Highest byte first, the reverse of the whole numbers; the reader rebuilds reals in this same
    // order. Copying the bits keeps the double exact.
    for (int i = 7; i >= 0; --i) put(static_cast<unsigned char>(b >> (8 * i)));
  }

  void one(const std::string& s) {
    // A second "lemons" costs two bytes here, where the first took thirteen: code, four length
    // bytes, six letters and a two-byte store.
    if (auto it = texts_.find(s); it != texts_.end()) {
      if (it->second < 256) {
        put(code::fetch);
        put(static_cast<unsigned char>(it->second));
      } else {
        put(code::long_fetch);
        little_endian(it->second, 4);
      }
      return;
    }
    put(code::text);
    little_endian(s.size(), 4);
    bytes += s;
    texts_.emplace(s, store());
  }

  // One element goes without a mark; more go in groups, each with its own.
  void one(const List& l) {
    put(code::empty_list);
    store();
    if (l.size() == 1) {
      value(l[0]);
      put(code::append);
      return;
    }
    // An empty list writes no group at all, and 2500 elements go out as groups of 1000, 1000 and
    // 500.
    for (std::size_t start = 0; start < l.size(); start += group_size) {
      put(code::mark);
      for (std::size_t i = start; i < std::min(l.size(), start + group_size); ++i) value(l[i]);
      put(code::appends);
    }
  }

  void one(const Map& m) { map(m); }

  void map(const Map& m) {
    put(code::empty_map);
    store();
    // The same scheme as for lists: a lone entry is key, value, set_entry, with no mark.
    if (m.size() == 1) {
      entry(m[0]);
      put(code::set_entry);
      return;
    }
    for (std::size_t start = 0; start < m.size(); start += group_size) {
      put(code::mark);
      for (std::size_t i = start; i < std::min(m.size(), start + group_size); ++i) entry(m[i]);
      put(code::set_entries);
    }
  }

  // The key has to go first: the reader pairs the values of a group by position, even ones as
  // keys.
  void entry(const std::pair<std::string, Value>& e) {
    one(e.first);
    value(e.second);
  }
};

}  // namespace

std::string encode(const Map& content) {
  Writer w;
  w.file(content);
  // A member is not moved out by a plain return, so without std::move the whole text would be
  // copied.
  return std::move(w.bytes);
}

// ---- reading --------------------------------------------------------------

namespace {

// Limits that no file of the game comes near; they keep a hostile file from
// exhausting the stack or the memory when shared values are copied out.
constexpr int deepest_nesting = 32;
// Counted in build(): each value built costs one unit plus the length of its text, so "lemons"
// costs 7.
constexpr std::size_t most_units = std::size_t{1} << 20;

std::string hex(unsigned b) {
  char s[8];
  std::snprintf(s, sizeof s, "0x%02X", b & 0xFFu);
  return s;
}

// What the stack holds while reading. Containers are shared by index, as a
// memo fetch shares them; the finished map is copied out at the stop byte.
struct Node {
  enum class Kind { none, whole, real, text, list, map } kind = Kind::none;
  std::int64_t whole = 0;
  double real = 0.0;
  std::string text;
  std::vector<std::size_t> items;                            // list elements
  std::vector<std::pair<std::size_t, std::size_t>> entries;  // map: key node, value node
};

// Runs the codes one by one against a stack of node indexes, then copies the finished map out.
// Nodes are never removed while reading, so an index held by the stack, the memo or a container
// stays good even after its value is popped. The position and the stack are not reset, so one
// Reader reads one input.
class Reader {
 public:
  explicit Reader(std::string_view in) : in_(in) {}

  Map file() {
    if (in_.empty()) throw DamagedData("the file is empty");
    if (byte_at(0) != code::header) throw DamagedData("no header: the first byte is " + hex(byte_at(0)));
    if (in_.size() < 2) throw DamagedData("the file ends inside its header");
    if (byte_at(1) != code::version) throw DamagedData("unknown format version " + hex(byte_at(1)));
    pos_ = 2;
    for (;;) {
      if (pos_ >= in_.size()) throw DamagedData("no stop byte: the file ends at offset " + std::to_string(pos_));
      // Kept apart from pos_, which moves on over the operands, so that fail() names the offset of
      // the code itself.
      at_ = pos_;
      unsigned char c = byte_at(pos_++);
      // Reading ends here; bytes after the stop byte are not looked at.
      if (c == code::stop) return finish();
      step(c);
    }
  }

 private:
  std::string_view in_;
  std::size_t pos_ = 0;
  std::size_t at_ = 0;  // offset of the code being read
  unsigned char code_ = 0;
  std::vector<Node> nodes_;
  // One frame is there from the start, for values outside any mark; pop_mark() refuses to take it,
  // so stack() always has a frame to give.
  std::vector<std::vector<std::size_t>> frames_{1};  // each mark opens a frame
  // The numbers come from the file and may be sparse; a hash map costs nothing for the gaps.
  std::unordered_map<std::uint32_t, std::size_t> memo_;
  std::size_t units_ = 0;

  unsigned char byte_at(std::size_t i) const { return static_cast<unsigned char>(in_[i]); }

  [[noreturn]] void fail(const std::string& what) const {
    throw DamagedData(what + " (code " + hex(code_) + " at offset " + std::to_string(at_) + ")");
  }

  std::string_view take(std::size_t n) {
    // pos_ never passes the end, so the subtraction cannot wrap. A text claiming a huge length
    // fails here, before any memory is set aside for it.
    if (in_.size() - pos_ < n) fail("truncated operand");
    auto s = in_.substr(pos_, n);
    pos_ += n;
    return s;
  }
  std::uint64_t little_endian(std::size_t n) {
    auto s = take(n);
    std::uint64_t v = 0;
    for (std::size_t i = n; i-- > 0;) v = (v << 8) | static_cast<unsigned char>(s[i]);
    return v;
  }

  std::vector<std::size_t>& stack() { return frames_.back(); }
  // The new node is the last in nodes_, which is how callers fill in its value through
  // nodes_.back(). Growing nodes_ may move the nodes, so no Node reference may be held across a
  // push.
  void push(Node n) {
    nodes_.push_back(std::move(n));
    stack().push_back(nodes_.size() - 1);
  }
  void push_kind(Node::Kind kind) {
    Node n;
    n.kind = kind;
    push(std::move(n));
  }
  void push_whole(std::int64_t v) {
    push_kind(Node::Kind::whole);
    nodes_.back().whole = v;
  }
  // A whole number of more than eight bytes, two's complement, little-endian.
  // One that fits the game's whole numbers is read as such. A larger one no
  // field can hold: it is kept as the double nearest it (infinite beyond the
  // doubles), for the record it should fill to refuse or bring into range.
  void push_wide_whole(std::string_view bytes) {
    std::vector<unsigned char> b(bytes.begin(), bytes.end());
    const bool negative = (b.back() & 0x80) != 0;
    const unsigned char sign_fill = negative ? 0xFF : 0x00;
    // It fits when bytes 8 and up only repeat the sign and bit 63 agrees with it. Eight FF bytes
    // and a 00 make 2^64 - 1: the last byte is plain fill, but bit 63 is set in a positive number,
    // so it does not fit.
    if (std::all_of(b.begin() + 8, b.end(), [&](unsigned char c) { return c == sign_fill; }) &&
        (b[7] & 0x80) == (sign_fill & 0x80)) {
      std::uint64_t v = 0;
      for (std::size_t i = 8; i-- > 0;) v = (v << 8) | b[i];
      push_whole(static_cast<std::int64_t>(v));
      return;
    }
    if (negative) {  // the magnitude: every bit flipped, plus one
      bool carry = true;
      for (unsigned char& c : b) {
        // The carry goes on only through zero bytes: 00 becomes FF plus one, which is 00 again,
        // while 01 becomes FF and ends it.
        c = static_cast<unsigned char>(~c + (carry ? 1 : 0));
        carry = carry && c == 0;
      }
    }
    // Its highest eight bytes, rounded once to a double: the bytes below
    // them only say whether anything was cut off.
    std::size_t high = b.size() - 1;
    while (high > 7 && b[high] == 0) --high;
    std::uint64_t top = 0;
    // Takes bytes `high` down to `high - 7`; `high` is at least 7, so all eight exist.
    for (std::size_t i = high + 1; i-- > high - 7;) top = (top << 8) | b[i];
    // Bytes are cut off only when `top` has a nonzero highest byte, so it has at least 57 bits
    // against a double's 53. Its lowest bit then lies below the halfway point, and setting it
    // keeps a value just above a tie from being rounded as the tie.
    if (std::any_of(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(high - 7), [](unsigned char c) { return c; }))
      top |= 1;
    // Each byte left out below `top` is worth eight bits: with `high` at 9 the result is scaled by
    // 2^16.
    const double magnitude = std::ldexp(static_cast<double>(top), static_cast<int>(8 * (high - 7)));
    push_kind(Node::Kind::real);
    nodes_.back().real = negative ? -magnitude : magnitude;
  }
  // Looks only at the innermost frame, so a value from before an open mark cannot be taken.
  std::size_t pop() {
    if (stack().empty()) fail("no value to take from the stack");
    std::size_t n = stack().back();
    stack().pop_back();
    return n;
  }
  std::size_t top() {
    if (stack().empty()) fail("no value on the stack");
    return stack().back();
  }
  // Takes everything since the last mark, in file order. What lay below the mark is on top again,
  // which is where container() then finds the list or map to fill.
  std::vector<std::size_t> pop_mark() {
    if (frames_.size() < 2) fail("no mark before it");
    auto items = std::move(frames_.back());
    frames_.pop_back();
    return items;
  }
  Node& container(Node::Kind kind) {
    Node& n = nodes_[top()];
    if (n.kind != kind)
      fail(kind == Node::Kind::list ? "append to a value that is not a list"
                                    : "set an entry in a value that is not a map");
    return n;
  }
  // Keys set twice are both kept here; build() settles them.
  void set_entry(std::size_t map, std::size_t key, std::size_t value) {
    if (nodes_[key].kind != Node::Kind::text) fail("a map key that is not a text");
    nodes_[map].entries.emplace_back(key, value);
  }

  void step(unsigned char c) {
    code_ = c;
    switch (c) {
      case code::empty_map:
        push_kind(Node::Kind::map);
        break;
      case code::empty_list:
        push_kind(Node::Kind::list);
        break;
      case code::no_value:
        push_kind(Node::Kind::none);
        break;
      case code::mark:
        frames_.emplace_back();
        break;
      case code::byte_number:
        push_whole(static_cast<std::int64_t>(little_endian(1)));
        break;
      case code::short_number:
        push_whole(static_cast<std::int64_t>(little_endian(2)));
        break;
      case code::int_number:
        // Narrowed to a signed 32-bit number before widening, so FF FF FF FF gives -1 and not
        // 4294967295.
        push_whole(static_cast<std::int32_t>(static_cast<std::uint32_t>(little_endian(4))));
        break;
      case code::long_number: {
        auto width = static_cast<std::size_t>(little_endian(1));
        if (width > 8) {
          push_wide_whole(take(width));
          break;
        }
        std::uint64_t v = little_endian(width);
        // Carries the sign into the unused high bytes: a width of 1 with byte FF reads as 255, its
        // bit 7 is set, and the fill makes it -1. Widths 0 and 8 are left out because their shifts
        // would be undefined; width 0 reads as 0.
        if (width > 0 && width < 8 && (v >> (8 * width - 1)) != 0) v |= ~std::uint64_t{0} << (8 * width);
        push_whole(static_cast<std::int64_t>(v));
        break;
      }
      case code::real: {
        auto s = take(8);
        std::uint64_t b = 0;
        for (char ch : s) b = (b << 8) | static_cast<unsigned char>(ch);
        push_kind(Node::Kind::real);
        nodes_.back().real = std::bit_cast<double>(b);
        break;
      }
      case code::text: {
        auto length = static_cast<std::size_t>(little_endian(4));
        auto s = take(length);
        if (!unicode::is_valid_utf8(s)) fail("a text that is not UTF-8");
        push_kind(Node::Kind::text);
        nodes_.back().text = s;
        break;
      }
      case code::store:
        // The value stays on the stack, and a number stored again stands for the later value.
        memo_[static_cast<std::uint32_t>(little_endian(1))] = top();
        break;
      case code::long_store:
        memo_[static_cast<std::uint32_t>(little_endian(4))] = top();
        break;
      case code::fetch:
      case code::long_fetch: {
        auto index = static_cast<std::uint32_t>(little_endian(c == code::fetch ? 1 : 4));
        auto it = memo_.find(index);
        if (it == memo_.end()) fail("a fetch of memo " + std::to_string(index) + ", never stored");
        // Pushes the same index, not a copy: something appended later through either use shows in
        // both.
        stack().push_back(it->second);
        break;
      }
      case code::append: {
        std::size_t v = pop();
        container(Node::Kind::list).items.push_back(v);
        break;
      }
      case code::appends: {
        auto items = pop_mark();
        auto& list = container(Node::Kind::list).items;
        list.insert(list.end(), items.begin(), items.end());
        break;
      }
      case code::set_entry: {
        // The value was pushed after its key, so it comes off first.
        std::size_t v = pop();
        std::size_t k = pop();
        container(Node::Kind::map);
        set_entry(top(), k, v);
        break;
      }
      case code::set_entries: {
        auto items = pop_mark();
        if (items.size() % 2 != 0) fail("a key without a value");
        container(Node::Kind::map);
        for (std::size_t i = 0; i < items.size(); i += 2) set_entry(top(), items[i], items[i + 1]);
        break;
      }
      // fail() does not return, so this case does not run on into the next.
      case code::header:
        fail("a second header");
      default:
        fail("unknown code");
    }
  }

  Map finish() {
    code_ = code::stop;
    // Takes the top of the current frame only, so a mark left open with nothing after it fails
    // here.
    std::size_t content = top();
    if (nodes_[content].kind != Node::Kind::map) fail("the content is not a map");
    return std::get<Map>(build(content, 0).data);
  }

  // Copies a node out as a value. Shared nodes are copied once per use, so the
  // copying is bounded, and a container that holds itself ends at the depth limit.
  Value build(std::size_t index, int depth) {
    // The content itself is depth 0, so depth 32 still passes and 33 fails.
    if (depth > deepest_nesting) fail("values nested more than " + std::to_string(deepest_nesting) + " deep");
    const Node& n = nodes_[index];
    // Added up over the whole build and checked before the value is copied.
    units_ += 1 + n.text.size();
    if (units_ > most_units) fail("more values than any file of the game holds");
    switch (n.kind) {
      case Node::Kind::none:
        return NoValue{};
      case Node::Kind::whole:
        return n.whole;
      case Node::Kind::real:
        return n.real;
      case Node::Kind::text:
        return n.text;
      case Node::Kind::list: {
        List l;
        l.reserve(n.items.size());
        for (std::size_t i : n.items) l.push_back(build(i, depth + 1));
        return l;
      }
      case Node::Kind::map: {
        // A key set again keeps its first place and takes the later value.
        Map m;
        // The views point into the texts in nodes_, which build() never changes or moves.
        std::unordered_map<std::string_view, std::size_t> place;
        for (auto [k, v] : n.entries) {
          const std::string& key = nodes_[k].text;
          Value value = build(v, depth + 1);
          if (auto it = place.find(key); it != place.end()) {
            // Entries lemons 1, sugar 2, lemons 3 come out as lemons 3, sugar 2.
            m[it->second].second = std::move(value);
          } else {
            place.emplace(key, m.size());
            m.emplace_back(key, std::move(value));
          }
        }
        return m;
      }
    }
    fail("an unknown kind of value");
  }
};

}  // namespace

// The map owns its texts, so `bytes` need not outlive the call. Faults in the content are thrown
// as DamagedData.
Map decode(std::string_view bytes) { return Reader(bytes).file(); }

}  // namespace zw
