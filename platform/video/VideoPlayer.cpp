/*
 * Turns a movie path into a running playback and reports its progress as events. Setting a source
 * only records the path; prepare() gets a playback and puts the player on VideoServer's list,
 * whose per-frame tick() then moves the state from PREPARING to PREPARED or FAILED. Wishes made
 * too early, such as playing, looping or volume, wait in fields until the playback is ready. Since
 * a handler may close or reopen the player in the middle of a tick, close() raises generation_ and
 * raise() compares it to tell tick() whether to go on.
 */
#include "platform/video/VideoPlayer.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Console.h"
#include "platform/core/Engine.h"
#include "platform/core/Statics.h"
#include "platform/storage/Folders.h"
#include "platform/video/VideoServer.h"

namespace platform {

namespace {

// A relative name must stay inside the streaming-assets folder: movie names can come from a
// downloaded list.
std::filesystem::path resolve(const std::string& path, VideoPathKind kind, std::string& error) {
  const std::filesystem::path given(path);
  if (kind == VideoPathKind::ABSOLUTE_PATH) {
    if (given.is_absolute()) return given.lexically_normal();
    error = "not an absolute path: " + path;
    return {};
  }
  const std::filesystem::path relative = given.lexically_normal();
  // Tested after normalizing: "a/../b.mp4" becomes "b.mp4" and passes, while "a/../../b.mp4"
  // becomes "../b.mp4" and is refused. A rooted name is refused because operator/ could drop the
  // folder in its favour. The empty test must come before begin() is dereferenced.
  if (path.empty() || given.has_root_path() || relative.empty() || *relative.begin() == "..") {
    error = "not a path inside the streaming-assets folder: " + path;
    return {};
  }
  return storage::Folders::streamingAssetsPath() / relative;
}

}  // namespace

const char* videoEventTypeName(VideoEventType type) {
  switch (type) {
    case VideoEventType::READY_TO_PLAY: return "READY_TO_PLAY";
    case VideoEventType::FIRST_FRAME_READY: return "FIRST_FRAME_READY";
    case VideoEventType::FINISHED_PLAYING: return "FINISHED_PLAYING";
    case VideoEventType::ERROR: return "ERROR";
  }
  return "ERROR";
}

// Paths are joined in setSource(), so a new folder applies to sources set afterwards, not to the
// current one.
void VideoPlayer::setStreamingAssetsPath(std::filesystem::path folder) {
  storage::Folders::setStreamingAssetsPath(folder);
}
std::filesystem::path VideoPlayer::streamingAssetsPath() { return storage::Folders::streamingAssetsPath(); }

VideoPlayer::~VideoPlayer() { close(); }

void VideoPlayer::onDestroy() { close(); }

void VideoPlayer::open(const std::string& path, VideoPathKind kind, bool autoPlay) {
  setSource(path, kind);
  if (autoPlay)
    play();
  else
    prepare();
}

void VideoPlayer::setSource(const std::string& path, VideoPathKind kind) {
  close();
  // resolve() writes an error only when it fails, so the old one must go first. A refused path
  // leaves path_ empty and is reported after prepare(), not here.
  pathError_.clear();
  path_ = resolve(path, kind, pathError_);
}

void VideoPlayer::prepare() {
  if (state_ == State::PREPARING || state_ == State::PREPARED) return;
  if (path_.empty() && pathError_.empty()) {
    Console::warning("The video player " + name() + " has no movie to prepare", this);
    return;
  }
  auto& server = VideoServer::current();
  // A refused path gets a failed playback, so its error arrives through tick() as an ERROR event,
  // just as when opening a file fails.
  playback_ = pathError_.empty() ? server.open(path_) : VideoPlayback::failed(VideoErrorCode::LOAD_FAILED, pathError_);
  state_ = State::PREPARING;
  firstFrameRaised_ = false;
  finished_ = false;
  server.add(*this);
}

void VideoPlayer::play() {
  if (state_ != State::PREPARED) {
    // Set before prepare(), which returns at once if opening is already under way; tick() reads
    // the flag when the playback is ready.
    playWhenPrepared_ = true;
    prepare();
    return;
  }
  if (finished_) playback_->seek(0);
  finished_ = false;
  playback_->setPlaying(true);
}

void VideoPlayer::pause() {
  playWhenPrepared_ = false;
  if (state_ == State::PREPARED) playback_->setPlaying(false);
}

void VideoPlayer::stop() {
  pause();
  if (state_ != State::PREPARED) return;
  playback_->seek(0);
  finished_ = false;
}

void VideoPlayer::close() {
  // onDestroy() and the destructor both end up here; the second call finds nothing left to do.
  if (state_ == State::CLOSED && !playback_) return;
  ++generation_;
  playback_.reset();
  state_ = State::CLOSED;
  playWhenPrepared_ = false;
  // The server holds plain pointers, so a closing player has to leave its list. Either lookup can
  // give null, as when a player outlives the engine.
  if (Engine* engine = Engine::currentOrNull())
    if (auto* server = engine->findService<VideoServer>()) server->remove(*this);
}

double VideoPlayer::time() const { return isPrepared() ? playback_->time() : 0.0; }

void VideoPlayer::setTime(double seconds) {
  if (!isPrepared()) throw std::runtime_error("No movie is prepared on the video player " + name());
  // The negated form also rejects NaN, for which both comparisons are false.
  if (!(seconds >= 0 && seconds <= length()))
    throw std::out_of_range("Video time " + std::to_string(seconds) + " is outside 0.." + std::to_string(length()));
  finished_ = false;
  playback_->seek(seconds);
}

std::shared_ptr<Texture> VideoPlayer::texture() const { return playback_ ? playback_->texture() : nullptr; }

void VideoPlayer::setLooping(bool looping) {
  looping_ = looping;
  if (playback_) playback_->setLooping(looping);
}

void VideoPlayer::setAudioVolume(float volume) {
  // 1.5 becomes 1 and -0.2 becomes 0; NaN fails the comparison and becomes 0 as well.
  volume_ = volume >= 0 ? std::min(volume, 1.0f) : 0.0f;
  if (playback_) playback_->setVolume(volume_);
}

void VideoPlayer::tick(double elapsed) {
  if (state_ == State::PREPARING) {
    switch (playback_->status()) {
      case VideoPlayback::Status::OPENING: return;
      case VideoPlayback::Status::FAILED: fail(playback_->errorCode(), playback_->errorMessage()); return;
      case VideoPlayback::Status::READY:
        state_ = State::PREPARED;
        playback_->setLooping(looping_);
        playback_->setVolume(volume_);
        if (playWhenPrepared_) playback_->setPlaying(true);
        playWhenPrepared_ = false;
        raise(VideoEventType::READY_TO_PLAY);
        return;
    }
  }
  if (state_ != State::PREPARED) return;
  const VideoPlayback::Progress progress = playback_->update(elapsed);
  if (progress.failed) {
    fail(VideoErrorCode::DECODE_FAILED, playback_->errorMessage());
    return;
  }
  if (progress.newFrame && !firstFrameRaised_) {
    firstFrameRaised_ = true;
    // `progress` describes the playback updated above. Once a handler has closed or replaced it,
    // going on could mark the new movie as finished.
    if (!raise(VideoEventType::FIRST_FRAME_READY)) return;
  }
  if (progress.reachedEnd) {
    // Set before the event, so a handler that calls play() starts over from 0.
    finished_ = true;
    raise(VideoEventType::FINISHED_PLAYING);
  }
}

void VideoPlayer::fail(VideoErrorCode code, std::string message) {
  errorCode_ = code;
  errorMessage_ = std::move(message);
  Console::warning("Video " + std::string(videoErrorCodeName(code)) + ": " + errorMessage_, this);
  // The message was taken by value because close() destroys the playback it came from. FAILED is
  // set afterwards, as close() leaves CLOSED behind, and it lets prepare() try again.
  close();
  state_ = State::FAILED;
  raise(VideoEventType::ERROR, code);
}

bool VideoPlayer::raise(VideoEventType type, VideoErrorCode code) {
  const uint64_t generation = generation_;
  Engine::guarded(this, [&] { events.raise(*this, type, code); });
  return generation == generation_;
}

}  // namespace platform
