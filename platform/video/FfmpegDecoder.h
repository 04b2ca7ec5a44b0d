#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Color32.h"
#include "platform/video/FfmpegInput.h"
#include "platform/video/VideoPlayback.h"

namespace platform {

// Demuxes and decodes one movie on the calling thread: pictures converted to RGBA, sound
// resampled to 16-bit stereo at SOUND_RATE. Pictures and sound are pulled separately; packets
// of the other stream read on the way wait in its queue.
class FfmpegDecoder {
 public:
  static constexpr int SOUND_RATE = 48000;
  static constexpr int SOUND_CHANNELS = 2;

  enum class Result { OK, END, FAILED };

  // None, with the reason in `error`. Without `withSound` the sound stream is skipped.
  static std::unique_ptr<FfmpegDecoder> open(const std::filesystem::path& file, bool withSound, std::string& error);
  ~FfmpegDecoder();
  FfmpegDecoder(const FfmpegDecoder&) = delete;
  FfmpegDecoder& operator=(const FfmpegDecoder&) = delete;

  const MovieInfo& info() const { return info_; }
  bool hasSound() const { return sound_ != nullptr; }
  const std::string& error() const { return error_; }

  // The next picture, width * height pixels, rows top first; `pts` in seconds from the start.
  Result nextPicture(std::vector<Color32>& pixels, double& pts);
  // The next stretch of sound, interleaved, replacing what `samples` held.
  Result nextSound(std::vector<int16_t>& samples, double& pts);
  // Goes to `seconds`; what the next calls give starts there.
  bool seek(double seconds);

 private:
  struct Stream {
    AVStream* stream = nullptr;
    AVCodecContext* codec = nullptr;
    std::deque<AVPacket*> packets;
    bool flushed = false;  // the decoder was told the stream has ended
    bool ended = false;
  };

  FfmpegDecoder(std::unique_ptr<FfmpegInput> input) : input_(std::move(input)) {}
  bool openStream(Stream& s, AVStream* stream, std::string& error);
  // Decodes into frame_ from `s`, reading packets as needed.
  Result decode(Stream& s);
  // Reads one packet into its stream's queue; false at the end of the file.
  bool readPacket();
  double seconds(const Stream& s, int64_t pts) const;
  Result failWith(const std::string& what, int code);

  std::unique_ptr<FfmpegInput> input_;
  MovieInfo info_;
  std::unique_ptr<Stream> picture_;
  std::unique_ptr<Stream> sound_;
  AVFrame* frame_ = nullptr;
  AVPacket* packet_ = nullptr;
  SwsContext* scaler_ = nullptr;
  SwrContext* resampler_ = nullptr;
  double start_ = 0;
  double dropBefore_ = 0;  // after a seek, what lies before the target is skipped
  bool fileEnded_ = false;
  std::string error_;
};

}  // namespace platform
