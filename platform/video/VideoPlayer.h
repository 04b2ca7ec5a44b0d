#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/video/VideoError.h"
#include "platform/video/VideoPlayback.h"

namespace platform {

class Texture;

enum class VideoPathKind { RELATIVE_TO_STREAMING_ASSETS, ABSOLUTE_PATH };
enum class VideoEventType { READY_TO_PLAY, FIRST_FRAME_READY, FINISHED_PLAYING, ERROR };

const char* videoEventTypeName(VideoEventType type);

// Plays a movie file. Events are raised once a frame, before the frame's code, on the main
// thread, in the order READY_TO_PLAY, FIRST_FRAME_READY, FINISHED_PLAYING (not while looping),
// or ERROR; a handler may close the player or open another movie on it.
class VideoPlayer : public Component {
 public:
  VideoPlayer() = default;
  ~VideoPlayer() override;

  Event<VideoPlayer&, VideoEventType, VideoErrorCode> events;

  // Closes what is open and prepares `path`; with `autoPlay` it plays once prepared.
  void open(const std::string& path, VideoPathKind kind = VideoPathKind::RELATIVE_TO_STREAMING_ASSETS,
            bool autoPlay = true);
  // Sets what `prepare` and `play` open, closing what is open.
  void setSource(const std::string& path, VideoPathKind kind = VideoPathKind::RELATIVE_TO_STREAMING_ASSETS);
  const std::filesystem::path& path() const { return path_; }

  // Starts opening the source unless it is open or opening.
  void prepare();
  bool isPrepared() const { return state_ == State::PREPARED; }
  // Prepares first when needed and plays once prepared; after the end it starts over.
  void play();
  void pause();
  // Pauses and goes back to the start.
  void stop();
  bool isPlaying() const { return isPrepared() && playback_->playing(); }
  // Releases the movie; no event of it follows.
  void close();

  double time() const;
  // Seeks; from 0 to the length, both included, once prepared. Misuse throws.
  void setTime(double seconds);
  double length() const { return isPrepared() ? playback_->info().length : 0.0; }
  int64_t frame() const { return isPrepared() ? playback_->frame() : -1; }
  double frameRate() const { return isPrepared() ? playback_->info().frameRate : 0.0; }
  int width() const { return isPrepared() ? playback_->info().width : 0; }
  int height() const { return isPrepared() ? playback_->info().height : 0; }
  // The picture showing; none before the first one and on the headless backend.
  std::shared_ptr<Texture> texture() const;

  bool isLooping() const { return looping_; }
  void setLooping(bool looping);
  // 0..1, clamped.
  float audioVolume() const { return volume_; }
  void setAudioVolume(float volume);

  // Why the last ERROR was raised.
  VideoErrorCode errorCode() const { return errorCode_; }
  const std::string& errorMessage() const { return errorMessage_; }

  // Relative paths resolve against the streaming-assets folder of the platform storage.
  static void setStreamingAssetsPath(std::filesystem::path folder);
  static std::filesystem::path streamingAssetsPath();

  void onDestroy() override;

 private:
  friend class VideoServer;
  enum class State { CLOSED, PREPARING, PREPARED, FAILED };

  void tick(double elapsed);
  // Raises one event; false when a handler closed or reopened the player.
  bool raise(VideoEventType type, VideoErrorCode code = VideoErrorCode::NONE);
  void fail(VideoErrorCode code, std::string message);

  std::filesystem::path path_;
  std::string pathError_;
  std::unique_ptr<VideoPlayback> playback_;
  State state_ = State::CLOSED;
  uint64_t generation_ = 0;
  bool playWhenPrepared_ = false;
  bool firstFrameRaised_ = false;
  bool finished_ = false;
  bool looping_ = false;
  float volume_ = 1;
  VideoErrorCode errorCode_ = VideoErrorCode::NONE;
  std::string errorMessage_;
};

}  // namespace platform
