/*
 * Streams sound by passing a fixed set of AL buffers round between a free list and the queue of
 * one AL source. `write` fills a free buffer and queues it; `reclaim` takes back those that have
 * been played and moves their frames from the queued count to the played count. The time queries
 * add the position inside the queue to these counts, so they reclaim first. The driver is held by
 * reference and must outlive the stream, whose destructor still uses it.
 */
#include "platform/audio/OpenAlAudioStream.h"

#include <algorithm>
#include <stdexcept>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/OpenAlAudioDriver.h"

namespace platform {

OpenAlAudioStream::OpenAlAudioStream(const OpenAlAudioDriver& driver, int channels, int frequency)
    : driver_(driver), channels_(channels), frequency_(frequency) {
  if (channels != 1 && channels != 2) throw std::invalid_argument("An audio stream has one or two channels");
  if (frequency <= 0) throw std::invalid_argument("An audio stream needs a positive frequency");
  driver_.makeCurrent();
  alGetError();
  alGenSources(1, &source_);
  if (alGetError() != AL_NO_ERROR) throw std::runtime_error("OpenAL has no free voice for a stream");
  alGenBuffers(static_cast<ALsizei>(BLOCKS), buffers_.data());
  if (alGetError() != AL_NO_ERROR) {
    // The destructor does not run when the constructor throws, so the source is given back by
    // hand.
    alDeleteSources(1, &source_);
    throw std::runtime_error("OpenAL cannot make stream buffers");
  }
  free_.assign(buffers_.begin(), buffers_.end());
}

OpenAlAudioStream::~OpenAlAudioStream() {
  driver_.makeCurrent();
  alSourceStop(source_);
  // Takes the whole queue off the source; OpenAL refuses to delete buffers that are still queued.
  alSourcei(source_, AL_BUFFER, 0);
  alDeleteSources(1, &source_);
  alDeleteBuffers(static_cast<ALsizei>(BLOCKS), buffers_.data());
}

void OpenAlAudioStream::reclaim() {
  ALint processed = 0;
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
  // OpenAL hands buffers back in the order they were queued, so the ring's head holds the frame
  // count of the one just removed.
  while (processed-- > 0 && queuedCount_ > 0) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    free_.push_back(buffer);
    const size_t frames = queued_[queuedHead_];
    queuedHead_ = (queuedHead_ + 1) % BLOCKS;
    --queuedCount_;
    queuedFrames_ -= frames;
    playedFrames_ += frames;
  }
}

ALint OpenAlAudioStream::queuedOffset() {
  ALint offset = 0;
  alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
  // The offset counts from the oldest block still queued. The limit keeps the unsigned subtraction
  // in `pendingSeconds` from going below 0.
  return std::min<ALint>(offset, static_cast<ALint>(queuedFrames_));
}

size_t OpenAlAudioStream::freeBlocks() {
  driver_.makeCurrent();
  reclaim();
  return free_.size();
}

bool OpenAlAudioStream::write(std::span<const int16_t> samples) {
  driver_.makeCurrent();
  reclaim();
  // Whole frames only, and one block at most: 3000 mono samples give 1024 frames, and the rest is
  // left to the caller.
  const size_t frames = std::min(samples.size() / static_cast<size_t>(channels_), BLOCK_FRAMES);
  if (free_.empty() || frames == 0) return false;
  ALuint buffer = free_.back();
  free_.pop_back();
  alBufferData(buffer, channels_ == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
               static_cast<ALsizei>(frames * static_cast<size_t>(channels_) * sizeof(int16_t)), frequency_);
  alSourceQueueBuffers(source_, 1, &buffer);
  // The slot after the newest block, wrapping round: head 14 with 3 blocks queued gives slot 1.
  queued_[(queuedHead_ + queuedCount_) % BLOCKS] = frames;
  ++queuedCount_;
  queuedFrames_ += frames;
  // An underrun stops the source; it goes on once sound is queued again.
  if (playing_) {
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) alSourcePlay(source_);
  }
  return true;
}

double OpenAlAudioStream::playedSeconds() {
  driver_.makeCurrent();
  reclaim();
  // With 2048 frames reclaimed and 512 heard of the queue, 2560 frames at 48000 Hz make about
  // 0.053 s.
  return static_cast<double>(playedFrames_ + static_cast<uint64_t>(queuedOffset())) / frequency_;
}

double OpenAlAudioStream::pendingSeconds() {
  driver_.makeCurrent();
  reclaim();
  return static_cast<double>(queuedFrames_ - static_cast<size_t>(queuedOffset())) / frequency_;
}

void OpenAlAudioStream::play() {
  driver_.makeCurrent();
  // Remembered even when nothing is queued; the first `write` then starts the source.
  playing_ = true;
  ALint state = AL_STOPPED;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  // Playing again would start the queue over.
  if (state != AL_PLAYING && queuedCount_ > 0) alSourcePlay(source_);
}

void OpenAlAudioStream::pause() {
  driver_.makeCurrent();
  // Keeps a `write` made during the pause from starting the source.
  playing_ = false;
  alSourcePause(source_);
}

void OpenAlAudioStream::flush() {
  driver_.makeCurrent();
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);
  // With the queue detached, every buffer is free again. playing_ is left as it was, so a stream
  // that was playing goes on with the next `write`.
  free_.assign(buffers_.begin(), buffers_.end());
  queuedHead_ = queuedCount_ = queuedFrames_ = 0;
  playedFrames_ = 0;
}

void OpenAlAudioStream::setVolume(float volume) {
  driver_.makeCurrent();
  alSourcef(source_, AL_GAIN, clampVolume(volume));
}

}  // namespace platform
