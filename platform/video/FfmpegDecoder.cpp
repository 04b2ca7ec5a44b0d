/*
 * Pulls pictures and sound out of one movie file by FFmpeg's send and receive scheme. nextPicture
 * and nextSound each call decode on their own stream, which takes packets from that stream's queue
 * and has readPacket refill it from the shared file position. Both use the single frame_, so each
 * must be done with it before the other runs. Times are counted from the movie's start, and after
 * a seek dropBefore_ makes both discard what lies ahead of the target.
 */
#include "platform/video/FfmpegDecoder.h"

extern "C" {
#include <libavutil/opt.h>
}

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// A stream nobody reads from must not hold the whole file.
constexpr size_t MAX_QUEUED_PACKETS = 4096;
constexpr int PICTURE_THREADS = 4;
}  // namespace

std::unique_ptr<FfmpegDecoder> FfmpegDecoder::open(const std::filesystem::path& file, bool withSound,
                                                   std::string& error) {
  auto input = FfmpegInput::open(file, error);
  if (!input) return nullptr;
  std::unique_ptr<FfmpegDecoder> d(new FfmpegDecoder(std::move(input)));
  const FfmpegInput& in = *d->input_;
  d->info_ = in.info();
  d->frame_ = av_frame_alloc();
  d->packet_ = av_packet_alloc();
  if (!d->frame_ || !d->packet_) {
    error = "out of memory";
    return nullptr;
  }
  d->picture_ = std::make_unique<Stream>();
  // The picture stream is required, while a sound stream that fails to open is dropped and its
  // reason discarded, which leaves hasSound false.
  if (!d->openStream(*d->picture_, in.video(), error)) return nullptr;
  if (withSound && in.audio()) {
    d->sound_ = std::make_unique<Stream>();
    std::string soundError;
    if (!d->openStream(*d->sound_, in.audio(), soundError)) d->sound_.reset();
  }
  if (d->sound_) {
    AVCodecContext* c = d->sound_->codec;
    // Some streams give only a channel count. The resampler needs a real layout, so the usual one
    // for that count is filled in.
    if (c->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
      av_channel_layout_default(&c->ch_layout, c->ch_layout.nb_channels);
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    if (swr_alloc_set_opts2(&d->resampler_, &stereo, AV_SAMPLE_FMT_S16, SOUND_RATE, &c->ch_layout, c->sample_fmt,
                            c->sample_rate, 0, nullptr) < 0 ||
        swr_init(d->resampler_) < 0)
      d->sound_.reset();  // plays without sound rather than not at all
  }
  // The container's own start time, in AV_TIME_BASE units, is taken off each timestamp so that the
  // movie starts at 0 even when its file doesn't.
  const int64_t start = in.format()->start_time;
  d->start_ = start == AV_NOPTS_VALUE ? 0.0 : static_cast<double>(start) / AV_TIME_BASE;
  return d;
}

FfmpegDecoder::~FfmpegDecoder() {
  for (auto* s : {picture_.get(), sound_.get()}) {
    if (!s) continue;
    // Queued packets are owned by the queue, so each is freed here as well as its codec.
    for (AVPacket* p : s->packets) av_packet_free(&p);
    avcodec_free_context(&s->codec);
  }
  av_frame_free(&frame_);
  av_packet_free(&packet_);
  sws_freeContext(scaler_);
  swr_free(&resampler_);
}

bool FfmpegDecoder::openStream(Stream& s, AVStream* stream, std::string& error) {
  s.stream = stream;
  const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
  if (!codec) {
    error = std::string("no decoder for ") + avcodec_get_name(stream->codecpar->codec_id);
    return false;
  }
  s.codec = avcodec_alloc_context3(codec);
  if (!s.codec || avcodec_parameters_to_context(s.codec, stream->codecpar) < 0) {
    error = "cannot set up the decoder";
    return false;
  }
  s.codec->thread_count = stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO ? PICTURE_THREADS : 1;
  if (int rc = avcodec_open2(s.codec, codec, nullptr); rc < 0) {
    error = "cannot open the decoder: " + ffmpegError(rc);
    return false;
  }
  return true;
}

FfmpegDecoder::Result FfmpegDecoder::failWith(const std::string& what, int code) {
  error_ = what + ": " + ffmpegError(code);
  return Result::FAILED;
}

double FfmpegDecoder::seconds(const Stream& s, int64_t pts) const {
  // A frame without a timestamp counts as lying at the last seek target, so it is neither dropped
  // nor trimmed.
  if (pts == AV_NOPTS_VALUE) return dropBefore_;
  // With a time base of 1/90000 and a start of 0.5, a pts of 90000 gives 1.0 - 0.5 = 0.5 s.
  return static_cast<double>(pts) * av_q2d(s.stream->time_base) - start_;
}

bool FfmpegDecoder::readPacket() {
  if (av_read_frame(input_->format(), packet_) < 0) return false;
  Stream* target = nullptr;
  if (packet_->stream_index == picture_->stream->index)
    target = picture_.get();
  else if (sound_ && packet_->stream_index == sound_->stream->index)
    target = sound_.get();
  if (target) {
    if (target->packets.size() >= MAX_QUEUED_PACKETS) {
      // A full queue loses its oldest packet, so a stream that isn't being read keeps the part
      // nearest the file position.
      av_packet_free(&target->packets.front());
      target->packets.pop_front();
    }
    AVPacket* kept = av_packet_alloc();
    // The data moves to the queued packet and packet_ is left blank. The unref below therefore
    // matters for packets of streams that aren't used.
    av_packet_move_ref(kept, packet_);
    target->packets.push_back(kept);
  }
  av_packet_unref(packet_);
  return true;
}

FfmpegDecoder::Result FfmpegDecoder::decode(Stream& s) {
  for (;;) {
    // Frames are taken out before more is sent in. Since a packet is sent only after EAGAIN here,
    // the decoder has room for it.
    int rc = avcodec_receive_frame(s.codec, frame_);
    if (rc == 0) return Result::OK;
    if (rc == AVERROR_EOF) {
      s.ended = true;
      return Result::END;
    }
    if (rc != AVERROR(EAGAIN)) return failWith("cannot decode", rc);
    // One call may read many packets, as those of the other stream are queued on the way until one
    // for this stream turns up or the file ends.
    while (s.packets.empty() && !fileEnded_)
      if (!readPacket()) fileEnded_ = true;
    if (s.packets.empty()) {
      if (s.flushed) {
        s.ended = true;
        return Result::END;
      }
      avcodec_send_packet(s.codec, nullptr);  // drains the frames the decoder still holds
      s.flushed = true;
      continue;
    }
    AVPacket* p = s.packets.front();
    s.packets.pop_front();
    rc = avcodec_send_packet(s.codec, p);
    av_packet_free(&p);
    // A damaged packet is skipped, as players do; the picture recovers at the next key frame.
    if (rc < 0 && rc != AVERROR_INVALIDDATA) return failWith("cannot decode", rc);
  }
}

FfmpegDecoder::Result FfmpegDecoder::nextPicture(std::vector<Color32>& pixels, double& pts) {
  if (picture_->ended) return Result::END;
  // Half a frame of tolerance picks the picture nearest the target. At 25 frames a second it is
  // 0.02: for a seek to 1.01 the picture at 1.00 is kept (1.02 is not below 1.01), while for 1.03
  // it is dropped and 1.04 comes first.
  const double halfFrame = info_.frameRate > 0 ? 0.5 / info_.frameRate : 0.0;
  for (;;) {
    if (Result r = decode(*picture_); r != Result::OK) return r;
    const double t = seconds(*picture_, frame_->best_effort_timestamp);
    if (t + halfFrame < dropBefore_) {
      av_frame_unref(frame_);
      continue;
    }
    // The scaler is reused until the frame's size or format changes. The output size stays that of
    // info_, so a stream that changes size midway still fills the same width * height pixels.
    scaler_ = sws_getCachedContext(scaler_, frame_->width, frame_->height, static_cast<AVPixelFormat>(frame_->format),
                                   info_.width, info_.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler_) {
      av_frame_unref(frame_);
      error_ = "cannot convert the picture format";
      return Result::FAILED;
    }
    pixels.resize(static_cast<size_t>(info_.width) * static_cast<size_t>(info_.height));
    uint8_t* planes[1] = {reinterpret_cast<uint8_t*>(pixels.data())};
    const int strides[1] = {info_.width * static_cast<int>(sizeof(Color32))};
    sws_scale(scaler_, frame_->data, frame_->linesize, 0, frame_->height, planes, strides);
    av_frame_unref(frame_);
    pts = t;
    return Result::OK;
  }
}

FfmpegDecoder::Result FfmpegDecoder::nextSound(std::vector<int16_t>& samples, double& pts) {
  if (!sound_ || sound_->ended) return Result::END;
  for (;;) {
    if (Result r = decode(*sound_); r != Result::OK) return r;
    double t = seconds(*sound_, frame_->best_effort_timestamp);
    // This is an upper bound that counts samples the resampler still holds from earlier calls. The
    // buffer is cut to the real count after the conversion.
    const int room = swr_get_out_samples(resampler_, frame_->nb_samples);
    samples.resize(static_cast<size_t>(std::max(room, 0)) * SOUND_CHANNELS);
    uint8_t* out[1] = {reinterpret_cast<uint8_t*>(samples.data())};
    const int frames =
        swr_convert(resampler_, out, room, const_cast<const uint8_t**>(frame_->extended_data), frame_->nb_samples);
    av_frame_unref(frame_);
    if (frames < 0) return failWith("cannot resample the sound", frames);
    samples.resize(static_cast<size_t>(frames) * SOUND_CHANNELS);
    // Sound is trimmed to the sample rather than by whole frames. With t = 1.00 and a target of
    // 1.01, 480 frames (960 samples) are erased and t becomes 1.01.
    if (t < dropBefore_) {
      const auto skip = std::min<size_t>(static_cast<size_t>(std::lround((dropBefore_ - t) * SOUND_RATE)),
                                         static_cast<size_t>(frames));
      samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(skip * SOUND_CHANNELS));
      t += static_cast<double>(skip) / SOUND_RATE;
    }
    // Nothing is left when the whole stretch lies before the target or the resampler has kept its
    // input back, so the next frame is tried.
    if (samples.empty()) continue;
    pts = t;
    return Result::OK;
  }
}

bool FfmpegDecoder::seek(double seconds) {
  // The target is also the upper limit, so the file lands at or before it, usually on a key frame.
  // Decoding then runs forward from there and dropBefore_ discards the surplus. A failed seek
  // returns before the queues are touched.
  const auto target = static_cast<int64_t>((seconds + start_) * AV_TIME_BASE);
  if (int rc = avformat_seek_file(input_->format(), -1, INT64_MIN, target, target, 0); rc < 0) {
    failWith("cannot seek", rc);
    return false;
  }
  for (auto* s : {picture_.get(), sound_.get()}) {
    if (!s) continue;
    for (AVPacket* p : s->packets) av_packet_free(&p);
    s->packets.clear();
    // Flushing forgets frames from the old position and lets a decoder that was already drained
    // accept packets again.
    avcodec_flush_buffers(s->codec);
    s->flushed = false;
    s->ended = false;
  }
  if (resampler_) {
    // Closing and reopening the resampler throws away samples it held from before the seek, which
    // would otherwise sound at the new position.
    swr_close(resampler_);
    swr_init(resampler_);
  }
  fileEnded_ = false;
  dropBefore_ = seconds;
  return true;
}

}  // namespace platform
