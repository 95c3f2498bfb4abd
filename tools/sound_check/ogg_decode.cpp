// SPDX-License-Identifier: MIT
#include "sound_check/ogg_decode.h"

#include <vorbis/vorbisfile.h>

#include <cstring>

namespace zw::sound {

namespace {

// Borrows the bytes, which must outlive the decoder. at must not pass their size, because read_cb
// subtracts it unsigned.
struct Reader {
  const std::string* bytes;
  std::size_t at = 0;
};

std::size_t read_cb(void* out, std::size_t size, std::size_t count, void* source) {
  auto* r = static_cast<Reader*>(source);
  const std::size_t n = std::min(size * count, r->bytes->size() - r->at);
  std::memcpy(out, r->bytes->data() + r->at, n);
  r->at += n;
  return size ? n / size : 0;
}

// The position may rest on the very end, where the next read returns 0; a move outside the bytes
// is refused and changes nothing.
int seek_cb(void* source, ogg_int64_t offset, int whence) {
  auto* r = static_cast<Reader*>(source);
  const auto size = ogg_int64_t(r->bytes->size());
  ogg_int64_t to = whence == SEEK_SET ? offset : whence == SEEK_CUR ? ogg_int64_t(r->at) + offset : size + offset;
  if (to < 0 || to > size) return -1;
  r->at = std::size_t(to);
  return 0;
}

long tell_cb(void* source) { return long(static_cast<Reader*>(source)->at); }

}  // namespace

std::optional<Decoded> decode_ogg(const std::string& bytes) {
  Reader reader{&bytes};
  OggVorbis_File file;
  // There is no close callback, since the string belongs to the caller.
  const ov_callbacks callbacks{read_cb, seek_cb, nullptr, tell_cb};
  if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) return std::nullopt;
  Decoded d;
  const vorbis_info* info = ov_info(&file, -1);
  d.rate = int(info->rate);
  d.channels = info->channels;
  bool damaged = false;
  for (;;) {
    float** pcm = nullptr;
    int section = 0;
    const long got = ov_read_float(&file, &pcm, 4096, &section);
    if (got == 0) break;
    // A negative count reports a gap or bad data. vorbisfile could read on after a gap, but here
    // one rejects the whole file.
    if (got < 0) {
      damaged = true;
      break;
    }
    for (long i = 0; i < got; ++i) {
      d.audio.left.push_back(pcm[0][i]);
      // A mono file fills both sides from its one channel; channels beyond the second are dropped.
      d.audio.right.push_back(pcm[d.channels > 1 ? 1 : 0][i]);
    }
  }
  ov_clear(&file);
  if (damaged || d.audio.frames() == 0) return std::nullopt;
  return d;
}

}  // namespace zw::sound
