/*
 * Splits playback between a worker that decodes ahead and a main thread that queues sound, keeps
 * the clock and uploads pictures. The worker fills pictures_ and sound_ under mutex_; update
 * drains them through feedSound and showPictures, and wake_ tells the worker that there is room
 * again. A seek doesn't wait for the worker: it bumps serial_, and whatever was decoded under an
 * older serial is discarded when the main thread meets it. The worker's results count as current
 * only while workerSerial_ equals serial_.
 */
#include "platform/video/FfmpegVideoPlayback.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Texture.h"
#include "platform/video/FfmpegDecoder.h"

namespace platform {

namespace {
constexpr size_t MAX_PICTURES = 3;
constexpr size_t SOUND_AHEAD_FRAMES = FfmpegDecoder::SOUND_RATE / 2;
constexpr double EPSILON = 1e-6;
}  // namespace

FfmpegVideoPlayback::FfmpegVideoPlayback(std::filesystem::path file, std::unique_ptr<AudioStream> sound)
    : stream_(std::move(sound)) {
  // The thread starts in the body, once all members are initialised. Whether sound is wanted is
  // settled here, so the worker never touches stream_.
  worker_ = std::thread([this, file = std::move(file), withSound = stream_ != nullptr] { run(file, withSound); });
}

FfmpegVideoPlayback::~FfmpegVideoPlayback() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  wake_.notify_all();
  // The worker sees quit_ only between decoder calls, so this may wait for the one in progress.
  worker_.join();
}

// ---------------------------------------------------------------- worker thread

void FfmpegVideoPlayback::run(const std::filesystem::path& file, bool withSound) {
  std::string error;
  auto decoder = FfmpegDecoder::open(file, withSound, error);
  // The lock is held from here on except during decoder calls and waits, so the main thread is
  // never blocked by decoding.
  std::unique_lock lock(mutex_);
  if (!decoder) {
    failure_ = error;
    status_ = Status::FAILED;
    return;
  }
  openedInfo_ = decoder->info();
  decodesSound_ = decoder->hasSound();
  soundEnded_ = !decodesSound_;
  status_ = Status::READY;

  while (!quit_) {
    if (workerSerial_ != serial_) {
      // Serial and target are copied together before unlocking. If another seek arrives meanwhile,
      // the serials still differ afterwards and the loop seeks again.
      const uint64_t serial = serial_;
      const double target = seekTarget_;
      lock.unlock();
      const bool sought = decoder->seek(target);
      lock.lock();
      if (!sought) break;
      workerSerial_ = serial;
      picturesEnded_ = false;
      soundEnded_ = !decodesSound_;
      continue;
    }
    const bool needPicture = !picturesEnded_ && pictures_.size() < MAX_PICTURES;
    const bool needSound = !soundEnded_ && soundFrames_ < SOUND_AHEAD_FRAMES;
    if (!needPicture && !needSound) {
      wake_.wait(lock);
      continue;
    }
    const uint64_t serial = workerSerial_;
    FfmpegDecoder::Result result = FfmpegDecoder::Result::OK;
    if (needPicture) {
      // The picture carries the serial it was decoded under, which marks it as stale if a seek
      // comes during the call.
      Picture picture{serial, 0, {}};
      if (!spare_.empty()) {
        picture.pixels = std::move(spare_.back());
        spare_.pop_back();
      }
      lock.unlock();
      result = decoder->nextPicture(picture.pixels, picture.pts);
      lock.lock();
      if (result == FfmpegDecoder::Result::OK)
        pictures_.push_back(std::move(picture));
      else
        picturesEnded_ = true;
    }
    // After a failed picture no sound is decoded, as its result would overwrite the failure that
    // ends the loop below.
    if (needSound && result != FfmpegDecoder::Result::FAILED) {
      Sound sound{serial, 0, {}, 0};
      lock.unlock();
      result = decoder->nextSound(sound.samples, sound.pts);
      lock.lock();
      if (result == FfmpegDecoder::Result::OK) {
        soundFrames_ += sound.samples.size() / FfmpegDecoder::SOUND_CHANNELS;
        sound_.push_back(std::move(sound));
      } else {
        soundEnded_ = true;
      }
    }
    if (result == FfmpegDecoder::Result::FAILED) break;
  }
  if (!quit_ && !decoder->error().empty()) {
    failure_ = decoder->error();
    failed_ = true;
  }
}

// ---------------------------------------------------------------- main thread

VideoPlayback::Status FfmpegVideoPlayback::status() {
  std::lock_guard lock(mutex_);
  // The info is copied once into a member of the main thread, so info() can hand out a reference
  // without locking.
  if (status_ == Status::READY && !infoTaken_) {
    info_ = openedInfo_;
    infoTaken_ = true;
    // A movie without sound, or whose sound cannot be decoded, runs on the engine clock.
    if (!decodesSound_) stream_.reset();
  } else if (status_ == Status::FAILED) {
    errorCode_ = VideoErrorCode::LOAD_FAILED;
    errorMessage_ = failure_;
  }
  return status_;
}

void FfmpegVideoPlayback::setPlaying(bool playing) {
  playing_ = playing;
  if (!stream_) return;
  if (playing)
    stream_->play();
  else
    stream_->pause();
}

void FfmpegVideoPlayback::setVolume(float volume) {
  if (stream_) stream_->setVolume(volume);
}

void FfmpegVideoPlayback::seek(double seconds) {
  clock_ = std::clamp(seconds, 0.0, info_.length);
  {
    std::lock_guard lock(mutex_);
    ++serial_;
    seekTarget_ = clock_;
    // Pixel buffers go back to spare_ for the worker to reuse, which saves an allocation for each
    // picture.
    for (auto& p : pictures_) spare_.push_back(std::move(p.pixels));
    pictures_.clear();
    sound_.clear();
    soundFrames_ = 0;
  }
  wake_.notify_all();
  if (stream_) stream_->flush();
  staging_.clear();
  soundStarted_ = false;
  soundBase_ = clock_;
  shownSinceSeek_ = false;
}

void FfmpegVideoPlayback::feedSound() {
  if (!stream_) return;
  const size_t block = stream_->blockFrames() * FfmpegDecoder::SOUND_CHANNELS;
  std::unique_lock lock(mutex_);
  bool consumed = false;
  while (stream_->freeBlocks() > 0) {
    // A block that was being decoded during a seek arrives after the queue was cleared. Its unused
    // frames are taken off the count, or the worker would believe it had more sound ahead than it
    // has.
    while (!sound_.empty() && sound_.front().serial != serial_) {
      soundFrames_ -= (sound_.front().samples.size() - sound_.front().used) / FfmpegDecoder::SOUND_CHANNELS;
      sound_.pop_front();
    }
    if (!sound_.empty() && staging_.size() < block) {
      Sound& s = sound_.front();
      // The time of the first sample queued after a seek becomes the base to which update adds the
      // seconds played.
      if (!soundStarted_) {
        soundBase_ = s.pts + static_cast<double>(s.used / FfmpegDecoder::SOUND_CHANNELS) / FfmpegDecoder::SOUND_RATE;
        soundStarted_ = true;
      }
      const size_t n = std::min(block - staging_.size(), s.samples.size() - s.used);
      staging_.insert(staging_.end(), s.samples.begin() + static_cast<std::ptrdiff_t>(s.used),
                      s.samples.begin() + static_cast<std::ptrdiff_t>(s.used + n));
      s.used += n;
      soundFrames_ -= n / FfmpegDecoder::SOUND_CHANNELS;
      if (s.used == s.samples.size()) sound_.pop_front();
      consumed = true;
      continue;
    }
    // A short last block goes out once the sound has ended.
    const bool last = sound_.empty() && soundEnded_ && workerSerial_ == serial_;
    // With a block of 4096 samples, 1000 staged ones wait for more unless the sound has ended,
    // when they go out as they are.
    if (staging_.size() < block && !(last && !staging_.empty())) break;
    stream_->write(staging_);
    staging_.clear();
  }
  lock.unlock();
  if (consumed) wake_.notify_all();
}

// Reads state shared with the worker, so the caller must hold mutex_. Sound is done only when the
// queue, the staging buffer and the device have all run dry.
bool FfmpegVideoPlayback::soundDone() const {
  return !stream_ || (soundEnded_ && workerSerial_ == serial_ && sound_.empty() && staging_.empty() &&
                      stream_->pendingSeconds() <= 0);
}

bool FfmpegVideoPlayback::showPictures() {
  Picture chosen;
  bool have = false;
  {
    std::lock_guard lock(mutex_);
    // Takes every picture that is due and keeps the last, so a late main thread skips pictures
    // instead of lagging. With the clock at 0.10 and pictures at 0.04, 0.08 and 0.12, the first is
    // recycled, the second shown and the third left waiting.
    while (!pictures_.empty()) {
      Picture& front = pictures_.front();
      if (front.serial != serial_) {
        spare_.push_back(std::move(front.pixels));
        pictures_.pop_front();
        continue;
      }
      // After opening or a seek the first picture shows at once, playing or not.
      if (shownSinceSeek_ && front.pts > clock_ + EPSILON) break;
      if (have) spare_.push_back(std::move(chosen.pixels));
      chosen = std::move(front);
      pictures_.pop_front();
      have = true;
      shownSinceSeek_ = true;
    }
  }
  if (!have) return false;
  if (!texture_) texture_ = Texture::create(info_.width, info_.height);
  texture_->setPixels(chosen.pixels);
  lastPicture_ = chosen.pts;
  // The index comes from the picture's time, not from a counter, so it stays right after seeks and
  // skips: 1.2 s at 25 gives 30.
  frame_ = std::llround(chosen.pts * info_.frameRate);
  {
    std::lock_guard lock(mutex_);
    spare_.push_back(std::move(chosen.pixels));
  }
  wake_.notify_all();
  return true;
}

VideoPlayback::Progress FfmpegVideoPlayback::update(double elapsed) {
  Progress progress;
  {
    std::lock_guard lock(mutex_);
    if (failed_) {
      errorMessage_ = failure_;
      progress.failed = true;
      return progress;
    }
  }
  feedSound();
  bool ended = false;
  {
    std::lock_guard lock(mutex_);
    const bool heard = soundDone();
    if (playing_) {
      // The sound heard is the clock while there is sound to hear.
      if (heard)
        clock_ += elapsed;
      else
        clock_ = soundBase_ + stream_->playedSeconds();
    }
    // The serial check keeps end flags from before a seek from ending the movie at its new
    // position.
    ended = heard && picturesEnded_ && pictures_.empty() && workerSerial_ == serial_;
  }
  progress.newFrame = showPictures();
  const double frameLength = info_.frameRate > 0 ? 1.0 / info_.frameRate : 0.0;
  // The last picture keeps its full time on screen: at 25 frames a second, one at 9.96 ends at
  // 10.00.
  if (playing_ && ended && clock_ + EPSILON >= lastPicture_ + frameLength) {
    if (looping_) {
      seek(0);
    } else {
      playing_ = false;
      if (stream_) stream_->pause();
      clock_ = info_.length;
      progress.reachedEnd = true;
    }
  }
  clock_ = std::min(clock_, info_.length);
  return progress;
}

}  // namespace platform
