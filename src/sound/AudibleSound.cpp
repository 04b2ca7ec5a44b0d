/*
 * Plays one clip through an audio source on a host object and works out the end by timing. Play
 * enters the sound in the manager's playing list, makes the source if needed and starts a wait on
 * the host's processor. Pause and Stop cancel that wait, a new position restarts it, and when it
 * runs out on a sound that does not loop, the sound leaves the list and SoundComplete is raised.
 * The wait and the manager's lists own the sound through shared pointers, so methods that release
 * those first take one of their own.
 */
#include "src/sound/AudibleSound.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "src/common/logging/VYRLogger.h"
#include "src/sound/SoundClip.h"
#include "src/sound/SoundLayer.h"
#include "src/sound/SoundManager.h"

namespace VyrUtils::Sound {

using Common::Logging::VYRLogger;

std::shared_ptr<AudibleSound> AudibleSound::Create(std::shared_ptr<SoundClip> sound,
                                                   platform::Ref<platform::SceneObject> target) {
  if (!sound) throw std::invalid_argument("An audible sound needs a sound clip");
  auto self = std::make_shared<AudibleSound>(Key{}, std::move(sound), target);
  try {
    platform::SceneObject& host = *self->targetSceneObject;
    auto* found = host.getComponent<SoundManagerEventProccessor>();
    self->proccessor = found;
    // Comes before a processor is added: for a clip on no layer this throws and Play is skipped.
    // On a host that had no processor, proccessor then stays null, which makes later Play calls
    // warn and return.
    if (self->_updateVolumeFromLayer) self->subscribeToLayer();
    if (!found) self->proccessor = &host.addComponent<SoundManagerEventProccessor>();
    self->Play();
  } catch (const std::exception&) {
    VYRLogger::LogWarning("Sound contruction failed!");
  }
  return self;
}

AudibleSound::AudibleSound(Key, std::shared_ptr<SoundClip> sound, platform::Ref<platform::SceneObject> target)
    : _sound(std::move(sound)), targetSceneObject(target) {}

AudibleSound::~AudibleSound() {
  for (const auto& layer : subscribedLayers)
    if (auto live = layer.lock()) live->removeListener(this);
}

void AudibleSound::Play() {
  if (!proccessor) {
    VYRLogger::LogWarning("Dew to construcor failure sound cannot play!");
    return;
  }
  // The wait's routine may hold the last reference, and cancelling it lets go.
  auto keep = shared_from_this();
  SoundManager::getInstance()->addPlaying(keep);
  if (!source) {
    auto& made = targetSceneObject->addComponent<platform::AudioSource>();
    made.setClip(_sound->Clip());
    if (SoundManager::mixer) made.setOutputAudioMixerGroup(SoundManager::mixer);
    const auto& layer = _sound->ParentLayer();
    // A clip at 0.5 on a layer at 0.4 starts at 0.2; HandleVolumeChangedEvent applies the same
    // product later.
    made.setVolume(_sound->RelativeVolume() * (layer ? layer->Volume() : 1.0f));
    source = &made;
  }
  // A wait left running would end too and announce the end a second time.
  cancelCompletionWait();
  source->play();
  beginCompletionWait();
}

void AudibleSound::Pause(bool removeFromPlaying) {
  if (!source) return;
  auto keep = shared_from_this();
  source->pause();
  if (removeFromPlaying) SoundManager::getInstance()->removePlaying(this);
  // The wait counts seconds, not playback, so left running it would announce the end of a paused
  // sound.
  cancelCompletionWait();
}

void AudibleSound::Stop() {
  auto keep = shared_from_this();
  cancelCompletionWait();
  SoundManager::getInstance()->removePlaying(this);
  if (source) source->stop();
}

void AudibleSound::CleanUp() {
  if (auto* s = source.get()) platform::destroy(s);
  source = nullptr;
}

bool AudibleSound::loop() const { return source && source->loop(); }

void AudibleSound::loop(bool value) {
  if (!source) {
    VYRLogger::LogError("Cannot set loop, source does not yet exist. (Call play first)");
    return;
  }
  source->setLoop(value);
}

void AudibleSound::UpdateVolumeFromLayer(bool value) {
  _updateVolumeFromLayer = value;
  if (value)
    subscribeToLayer();
  else
    unsubscribeFromLayer();
}

bool AudibleSound::isPlaying() const { return source && source->isPlaying(); }

double AudibleSound::Length() const { return _sound->Length(); }

float AudibleSound::ActualVolume() const { return requireSource().volume(); }

void AudibleSound::ActualVolume(float value) { requireSource().setVolume(value); }

double AudibleSound::Position() const { return requireSource().time(); }

void AudibleSound::Position(double value) {
  platform::AudioSource& s = requireSource();
  // The source refuses times outside the clip.
  s.setTime(std::isnan(value) ? 0.0 : std::clamp(value, 0.0, Length()));
  // The running wait was measured from the old position: in a 10 s clip, a jump from 2 s to 7 s
  // must cut it from 8 s to 3 s.
  if (dispatcher.isRunning()) {
    auto keep = shared_from_this();
    cancelCompletionWait();
    beginCompletionWait();
  }
}

const std::string& AudibleSound::Name() const { return _sound->Name(); }

void AudibleSound::HandleVolumeChangedEvent(float newVolume) {
  if (source) {
    source->setVolume(_sound->RelativeVolume() * newVolume);
    return;
  }
  // Without a source there is no volume to adjust, so the sound stops listening and leaves the
  // playing list. SoundLayer::Volume holds a shared pointer to it during this call.
  unsubscribeFromLayer();
  SoundManager::getInstance()->removePlaying(this);
}

platform::AudioSource& AudibleSound::requireSource() const {
  if (!source) throw std::runtime_error("The sound " + Name() + " has no audio source yet. (Call play first)");
  return *source;
}

void AudibleSound::beginCompletionWait() {
  dispatcher = proccessor->startRoutine(dispatchCompleteEvent(shared_from_this()));
}

void AudibleSound::cancelCompletionWait() {
  if (auto* p = proccessor.get(); p && dispatcher.isRunning()) p->stopRoutine(dispatcher);
  dispatcher = {};
}

void AudibleSound::subscribeToLayer() {
  const auto& layer = _sound->ParentLayer();
  if (!layer) throw std::invalid_argument("The sound " + Name() + " is on no layer");
  layer->addListener(shared_from_this());
  // Recorded because the clip may move to another layer later; the destructor then still finds the
  // layer that holds the entry.
  subscribedLayers.push_back(layer);
}

void AudibleSound::unsubscribeFromLayer() {
  const auto& layer = _sound->ParentLayer();
  if (!layer || !layer->removeListener(this)) return;
  for (auto it = subscribedLayers.rbegin(); it != subscribedLayers.rend(); ++it)
    if (it->lock() == layer) {
      subscribedLayers.erase(std::next(it).base());
      return;
    }
}

platform::Routine AudibleSound::dispatchCompleteEvent(std::shared_ptr<AudibleSound> self) {
  co_yield platform::waitForSeconds(self->Length() - self->requireSource().time());
  // Cleared before the event, as a handler that calls Play would otherwise make
  // cancelCompletionWait stop the very routine it is running in.
  self->dispatcher = {};
  // A looping sound never ends by itself.
  if (self->loop()) co_return;
  SoundManager::getInstance()->removePlaying(self.get());
  self->SoundComplete.raise(self);
}

}  // namespace VyrUtils::Sound
