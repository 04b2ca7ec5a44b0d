/*
 * Drives the open video players from one engine frame hook and chooses the playback each movie
 * gets. VideoPlayer adds itself in prepare() and leaves in close(), so the list holds only players
 * with something to update. The hook captures this server, which is why the destructor removes it.
 */
#include "platform/video/VideoServer.h"

#include <algorithm>

#include "platform/audio/AudioServer.h"
#include "platform/video/ClockVideoPlayback.h"
#include "platform/video/FfmpegDecoder.h"
#include "platform/video/FfmpegVideoPlayback.h"
#include "platform/video/VideoPlayer.h"

namespace platform {

VideoServer::VideoServer(Engine& engine)
    : engine_(engine), backend_(engine.backend().name() == "headless" ? VideoBackend::CLOCK : VideoBackend::FFMPEG) {
  // Made first, the audio server outlives every movie's sound stream.
  engine.service<AudioServer>();
  hook_ = engine.addFrameHook(FramePhase::INPUT, [this] { tick(); });
}

VideoServer::~VideoServer() { engine_.removeFrameHook(hook_); }

VideoServer& VideoServer::current() { return Engine::current().service<VideoServer>(); }

std::unique_ptr<VideoPlayback> VideoServer::open(const std::filesystem::path& file) {
  opened_.push_back(file);
  if (backend_ == VideoBackend::CLOCK) return std::make_unique<ClockVideoPlayback>(file);
  return std::make_unique<FfmpegVideoPlayback>(
      file, AudioServer::current().openStream(FfmpegDecoder::SOUND_CHANNELS, FfmpegDecoder::SOUND_RATE));
}

void VideoServer::add(VideoPlayer& player) {
  if (std::find(players_.begin(), players_.end(), &player) == players_.end()) players_.push_back(&player);
}

void VideoServer::remove(VideoPlayer& player) { std::erase(players_, &player); }

// Works on a copy of references, since handlers change players_ during the loop. A player
// destroyed or closed by an earlier handler is skipped, and one newly added waits for the next
// frame. Unscaled time keeps movies independent of the game's time scale.
void VideoServer::tick() {
  // Handlers may open, close or destroy players, this one or others.
  ticking_.assign(players_.begin(), players_.end());
  const double elapsed = engine_.timeState().unscaledDeltaTime;
  for (auto& ref : ticking_)
    if (VideoPlayer* p = ref.get(); p && std::find(players_.begin(), players_.end(), p) != players_.end())
      p->tick(elapsed);
  ticking_.clear();
}

}  // namespace platform
