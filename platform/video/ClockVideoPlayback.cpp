/*
 * Keeps a movie's time by arithmetic alone. The constructor copies the movie's info and lets the
 * file close again, update moves the time on while playing, and frame derives the picture index
 * from that time.
 */
#include "platform/video/ClockVideoPlayback.h"

#include <algorithm>
#include <cmath>

#include "platform/video/FfmpegInput.h"

namespace platform {

ClockVideoPlayback::ClockVideoPlayback(const std::filesystem::path& file) {
  auto input = FfmpegInput::open(file, message_);
  if (!input) {
    error_ = VideoErrorCode::LOAD_FAILED;
    return;
  }
  info_ = input->info();
  status_ = Status::READY;
}

void ClockVideoPlayback::seek(double seconds) { time_ = std::clamp(seconds, 0.0, info_.length); }

VideoPlayback::Progress ClockVideoPlayback::update(double elapsed) {
  Progress p;
  if (!shown_) {
    // The first picture is ready one frame after opening, as a decoder would have it.
    shown_ = true;
    p.newFrame = true;
  }
  if (!playing_) return p;
  const int64_t before = frame();
  time_ += elapsed;
  if (time_ >= info_.length) {
    if (looping_ && info_.length > 0) {
      // The overshoot is kept, so the loop doesn't drift: with a length of 10, a time of 10.25
      // goes on at 0.25.
      time_ = std::fmod(time_, info_.length);
    } else {
      time_ = info_.length;
      playing_ = false;
      p.reachedEnd = true;
    }
  }
  p.newFrame = p.newFrame || frame() != before;
  return p;
}

int64_t ClockVideoPlayback::frame() const {
  if (!shown_) return -1;
  const auto index = static_cast<int64_t>(std::floor(time_ * info_.frameRate));
  // At the very end, 10 s at 25 frames a second gives 250, which is held to the last index, 249.
  return std::clamp<int64_t>(index, 0, std::max<int64_t>(info_.frameCount - 1, 0));
}

}  // namespace platform
