// SPDX-License-Identifier: MIT
#include "sfx/vorbis_encode.h"

#include <vorbis/vorbisenc.h>

#include <stdexcept>

namespace zw::sound {

namespace {

// Turns a stereo sound into a complete Ogg Vorbis stream in memory. The encoder's three header
// packets go out first, then the samples are fed in chunks, and finished packets are drained into
// the Ogg stream after each chunk. Pages leave the stream through one helper, which takes either
// full pages only or, when flushing, whatever is waiting.
void append_pages(ogg_stream_state& stream, std::string& out, bool flush) {
  ogg_page page;
  while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
    out.append(reinterpret_cast<const char*>(page.header), std::size_t(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), std::size_t(page.body_len));
  }
}

}  // namespace

// The serial number goes into the pages, so it has to be the same for the output to repeat. A
// set-up the library refuses throws before any other encoder state exists.
std::string encode_vorbis(const Audio& audio, float quality, int serial) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 2, sample_rate, quality) != 0) throw std::runtime_error("vorbis encoder set-up failed");
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, serial);

  std::string out;
  ogg_packet header, header_comment, header_code;
  vorbis_analysis_headerout(&dsp, &comment, &header, &header_comment, &header_code);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &header_comment);
  ogg_stream_packetin(&stream, &header_code);
  append_pages(stream, out, true);  // audio starts on a fresh page

  auto drain = [&] {
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      // One block may release no packet or several, as the bitrate manager decides, hence the
      // inner loop.
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        append_pages(stream, out, false);
      }
    }
  };
  constexpr std::size_t chunk = 4096;
  for (std::size_t at = 0; at < audio.frames(); at += chunk) {
    const std::size_t n = std::min(chunk, audio.frames() - at);
    float** buffer = vorbis_analysis_buffer(&dsp, int(n));
    for (std::size_t i = 0; i < n; ++i) {
      buffer[0][i] = audio.left[at + i];
      buffer[1][i] = audio.right[at + i];
    }
    vorbis_analysis_wrote(&dsp, int(n));
    drain();
  }
  vorbis_analysis_wrote(&dsp, 0);  // the end: without it the last partial block is lost
  drain();
  append_pages(stream, out, true);

  // Torn down in reverse order of set-up: the block refers to the dsp state, and that to info, so
  // info goes last.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

}  // namespace zw::sound
