/*
 * Opens a movie file under a restricted set of protocols and formats, picks its best picture and
 * sound streams, and sums up its properties. A file without a decodable picture is refused, while
 * missing or undecodable sound only leaves the sound index at -1.
 */
#include "platform/video/FfmpegInput.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/log.h>
}

#include <cmath>
#include <mutex>

namespace platform {

std::string ffmpegError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

std::unique_ptr<FfmpegInput> FfmpegInput::open(const std::filesystem::path& file, std::string& error) {
  static std::once_flag quiet;
  std::call_once(quiet, [] { av_log_set_level(AV_LOG_FATAL); });

  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = "no movie file at " + file.string();
    return nullptr;
  }
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  av_dict_set(&options, "format_whitelist", "mov,mp4,m4a,3gp,3g2,mj2", 0);
  AVFormatContext* format = nullptr;
  // The explicit prefix keeps a colon in the file name from being read as a protocol.
  const std::string url = "file:" + file.string();
  int rc = avformat_open_input(&format, url.c_str(), nullptr, &options);
  // FFmpeg leaves the options it didn't use in the dictionary, so it is freed whether or not
  // opening worked.
  av_dict_free(&options);
  if (rc < 0) {
    error = "cannot open " + file.string() + ": " + ffmpegError(rc);
    return nullptr;
  }
  // From here the object owns the context, and each early return below closes it.
  std::unique_ptr<FfmpegInput> input(new FfmpegInput(format));
  if ((rc = avformat_find_stream_info(format, nullptr)) < 0) {
    error = "cannot read the streams of " + file.string() + ": " + ffmpegError(rc);
    return nullptr;
  }
  const AVCodec* decoder = nullptr;
  input->videoIndex_ = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
  if (input->videoIndex_ < 0 || !decoder) {
    error = file.string() + " holds no picture that can be decoded";
    return nullptr;
  }
  const AVCodec* audioDecoder = nullptr;
  input->audioIndex_ = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, input->videoIndex_, &audioDecoder, 0);
  if (!audioDecoder) input->audioIndex_ = -1;
  return input;
}

FfmpegInput::~FfmpegInput() { avformat_close_input(&format_); }

MovieInfo FfmpegInput::info() const {
  AVStream* v = video();
  MovieInfo info;
  // The container's length is preferred, then the picture stream's in its own time base. With
  // neither it stays 0.
  if (format_->duration > 0)
    info.length = static_cast<double>(format_->duration) / AV_TIME_BASE;
  else if (v->duration > 0)
    info.length = static_cast<double>(v->duration) * av_q2d(v->time_base);
  const AVRational rate = av_guess_frame_rate(format_, v, nullptr);
  info.frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0.0;
  // Without a stored count it is estimated: 10 s at 29.97 gives 299.7, rounded to 300.
  info.frameCount = v->nb_frames > 0 ? v->nb_frames : std::llround(info.length * info.frameRate);
  info.width = v->codecpar->width;
  info.height = v->codecpar->height;
  info.hasAudio = audio() != nullptr;
  return info;
}

}  // namespace platform
