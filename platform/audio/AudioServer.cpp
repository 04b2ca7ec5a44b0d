/*
 * Keeps the list of playing and paused sources and leads them through the output driver twice a
 * frame. The INPUT hook lets the driver advance their times, and the RENDER hook applies what the
 * frame's code changed; a sweep after each drops the stopped ones. The list does not own its
 * sources: each carries a back pointer and its slot, which activate and deactivate must keep in
 * step with it.
 */
#include "platform/audio/AudioServer.h"

#include <stdexcept>

#include "platform/audio/AudioSource.h"
#include "platform/audio/ClockAudioDriver.h"
#include "platform/audio/OpenAlAudioDriver.h"
#include "platform/core/Console.h"

namespace platform {

namespace {

std::unique_ptr<AudioDriver> chooseDriver(Backend& backend) {
  if (backend.name() == "headless") return std::make_unique<ClockAudioDriver>();
  if (auto device = OpenAlAudioDriver::openDevice()) return device;
  Console::warning("No audio device could be opened; the app goes on without sound.");
  return std::make_unique<ClockAudioDriver>();
}

}  // namespace

AudioServer::AudioServer(Engine& engine) : engine_(engine), driver_(chooseDriver(engine.backend())) {
  advanceHook_ = engine.addFrameHook(FramePhase::INPUT, [this] {
    driver_->advance(active_, engine_.timeState().unscaledDeltaTime, now());
    sweep();
  });
  applyHook_ = engine.addFrameHook(FramePhase::RENDER, [this] {
    driver_->apply(active_, now());
    sweep();
  });
}

// The hooks go first because they capture this; detaching the sources then clears their pointers
// to the server while the driver still exists to release them.
AudioServer::~AudioServer() {
  engine_.removeFrameHook(advanceHook_);
  engine_.removeFrameHook(applyHook_);
  while (!active_.empty()) deactivate(*active_.back());
}

AudioServer& AudioServer::current() { return Engine::current().service<AudioServer>(); }

void AudioServer::setDriver(std::unique_ptr<AudioDriver> driver) {
  if (!driver) throw std::invalid_argument("The audio server needs a driver");
  // The old driver frees what it holds for each source, but the sources stay listed with their
  // state and time for the new one.
  for (auto* s : active_) driver_->release(*s, now());
  driver_ = std::move(driver);
}

ClockAudioDriver* AudioServer::clock() { return dynamic_cast<ClockAudioDriver*>(driver_.get()); }

std::unique_ptr<AudioStream> AudioServer::openStream(int channels, int frequency) {
  return driver_->openStream(channels, frequency);
}

double AudioServer::now() const { return engine_.timeState().unscaledTime; }

void AudioServer::activate(AudioSource& source) {
  // Resuming a paused source comes through here again; it must not be listed twice.
  if (source.server_ == this) return;
  source.server_ = this;
  source.activeSlot_ = active_.size();
  active_.push_back(&source);
}

void AudioServer::deactivate(AudioSource& source) {
  if (source.server_ != this) return;
  driver_->release(source, now());
  // Removal without shifting: taking A out of A, B, C moves C to slot 0 and leaves C, B. A source
  // in the last slot simply overwrites itself.
  AudioSource* last = active_.back();
  active_[source.activeSlot_] = last;
  last->activeSlot_ = source.activeSlot_;
  active_.pop_back();
  source.server_ = nullptr;
}

void AudioServer::sweep() {
  // Walks backwards because deactivate fills the gap with the last entry, which has already been
  // checked by then.
  for (size_t i = active_.size(); i-- > 0;)
    if (active_[i]->state() == AudioSource::State::STOPPED) deactivate(*active_[i]);
}

}  // namespace platform
