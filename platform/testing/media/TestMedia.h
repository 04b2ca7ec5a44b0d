#pragma once

#include <filesystem>
#include <string_view>

namespace platform::testing {

// A file made at build time: tone.wav (1 s, 440 Hz, mono, 44.1 kHz), tone-stereo.ogg (1.5 s,
// stereo, 48 kHz), tone.flac (0.5 s, mono, 22.05 kHz), movie.mp4 (2 s, 320x240 at 30 fps, H.264
// with an AAC tone), silent.mp4 (1 s, 160x120 at 25 fps, no sound), movie-720p.mp4 (10 s,
// 1280x720 at 30 fps, with sound), sound-only.mp4 (AAC, no picture), corrupt.mp4 (not media).
std::filesystem::path testMedia(std::string_view name);

}  // namespace platform::testing
