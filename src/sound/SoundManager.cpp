/*
 * Owns the sound layers and starts sounds on them, as one shared instance that getInstance builds
 * on demand. Play checks the clip, host and layer, then reuses or creates an AudibleSound, which
 * enters itself in currentlyPlayingSounds when played. persistentAudibleList keeps the sounds made
 * here, playing or not, until CleanUp drops the idle ones; the queries and StopAll work on
 * currentlyPlayingSounds. After reset the next getInstance builds a manager with new layers, and
 * clips on layers it does not manage are refused.
 */
#include "src/sound/SoundManager.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Statics.h"
#include "src/common/components/GetOrAddComponent.h"
#include "src/common/logging/VYRLogger.h"

namespace VyrUtils::Sound {

using Common::Logging::VYRLogger;

platform::Event<std::shared_ptr<SoundManager>> SoundManager::OnSoundManagerCreated;
std::shared_ptr<platform::AudioMixerGroup> SoundManager::mixer;
std::shared_ptr<SoundManager> SoundManager::instance;

namespace {
platform::StaticReset resetSound{[] {
  SoundManager::reset();
  SoundManager::setMixer(nullptr);
  SoundManager::OnSoundManagerCreated.clear();
}};
}  // namespace

SoundManager::SoundManager() {
  addLayer(std::string(BACKGROUND));
  addLayer(std::string(VOICE));
  // Clips added without naming a layer go on this one.
  defaultLayer = addLayer(std::string(SFX));
}

std::shared_ptr<SoundManager> SoundManager::getInstance() {
  const bool built = !instance;
  if (built) instance = std::shared_ptr<SoundManager>(new SoundManager());
  // Held here, as a handler may reset the manager again.
  auto manager = instance;
  // Tested on each call, so a host that has gone missing is made anew before the caller gets the
  // manager.
  if (!manager->defaultSceneObject)
    manager->defaultSceneObject = &platform::SceneObject::create("DEFAULT_SOUND_PLAYER");
  // Raised last, once instance and host are set: a handler that calls getInstance gets this same
  // manager instead of building another.
  if (built && OnSoundManagerCreated.hasSubscribers()) OnSoundManagerCreated.raise(manager);
  return manager;
}

void SoundManager::reset() { instance.reset(); }

std::shared_ptr<SoundLayer> SoundManager::addLayer(std::string name) {
  return addLayer(std::make_shared<SoundLayer>(std::move(name)));
}

std::shared_ptr<SoundLayer> SoundManager::addLayer(std::shared_ptr<SoundLayer> layer) {
  if (!layer) throw std::invalid_argument("Cannot add a missing layer");
  if (getLayerByName(layer->Name()))
    throw std::invalid_argument("Layer names should be unique, layer with name " + layer->Name() + " already exists.");
  layers.push_back(layer);
  return layer;
}

std::shared_ptr<SoundLayer> SoundManager::getLayerByName(std::string_view name) const {
  for (const auto& layer : layers)
    if (layer->Name() == name) return layer;
  return nullptr;
}

namespace {
// Clips given to a layer that does not exist end on no layer, where they never play.
std::shared_ptr<SoundLayer> layerOrLog(const SoundManager& manager, std::string_view name) {
  auto layer = manager.getLayerByName(name);
  if (!layer)
    VYRLogger::LogError("There is no sound layer named " + std::string(name) +
                        "; its sounds are on no layer and will not play.");
  return layer;
}
}  // namespace

std::shared_ptr<SoundClip> SoundManager::addSound(std::shared_ptr<platform::AudioClip> clip) {
  return addSound(std::move(clip), defaultLayer);
}

std::shared_ptr<SoundClip> SoundManager::addSound(std::shared_ptr<platform::AudioClip> clip, std::string_view layer) {
  return addSound(std::move(clip), layerOrLog(*this, layer));
}

std::shared_ptr<SoundClip> SoundManager::addSound(std::shared_ptr<platform::AudioClip> clip,
                                                  const std::shared_ptr<SoundLayer>& layer) {
  auto sound = std::make_shared<SoundClip>(std::move(clip));
  // With a null layer the clip is still returned but has no parent, and Play refuses it until it
  // gets one.
  if (layer) layer->addSound(sound);
  return sound;
}

SoundManager::SoundClipList SoundManager::addSounds(const AudioClipList& clips) {
  return addSounds(clips, defaultLayer);
}

SoundManager::SoundClipList SoundManager::addSounds(const AudioClipList& clips, std::string_view layer) {
  // The name is looked up once, so an unknown layer gives one log line for the whole batch.
  return addSounds(clips, layerOrLog(*this, layer));
}

SoundManager::SoundClipList SoundManager::addSounds(const AudioClipList& clips,
                                                    const std::shared_ptr<SoundLayer>& layer) {
  SoundClipList out;
  out.reserve(clips.size());
  for (const auto& clip : clips) out.push_back(addSound(clip, layer));
  return out;
}

std::shared_ptr<AudibleSound> SoundManager::Play(const std::shared_ptr<SoundClip>& sound) {
  return Play(sound, defaultSceneObject, false);
}

std::shared_ptr<AudibleSound> SoundManager::Play(const std::shared_ptr<SoundClip>& sound,
                                                 platform::Ref<platform::SceneObject> playOn, bool tryToReUse) {
  if (!sound || !playOn) {
    VYRLogger::LogWarning("Invalid parameters:" + (sound ? sound->Name() : std::string()) + "," +
                          (playOn ? playOn->name() : std::string()));
    return nullptr;
  }
  // The threshold triggers a clean-up but is no hard cap. At a threshold of 3, with 2 sounds
  // playing and 1 ended, the list shrinks to 2 and the new sound makes it 3; with all 3 playing or
  // paused it grows to 4.
  if (static_cast<int64_t>(persistentAudibleList.size()) >= MaxAudioSourceThershold) CleanUp();
  const auto& layer = sound->ParentLayer();
  if (!layer) {
    VYRLogger::LogWarning("Cannot play " + sound->Name() + " because it's not on a layer!");
    return nullptr;
  }
  // isActive compares layer objects, not names, so a layer kept from before a reset is refused
  // even if the new manager has one of the same name.
  if (!layer->isActive()) {
    VYRLogger::LogWarning("Cannot play " + sound->Name() +
                          " because its layer is not managed by SoundManager, returning null.");
    return nullptr;
  }
  // Searches newest first. A paused sound counts as not playing and is resumed; a reused sound
  // stays on the host it was made for, whatever playOn says.
  if (tryToReUse)
    for (auto it = persistentAudibleList.rbegin(); it != persistentAudibleList.rend(); ++it)
      if ((*it)->Sound() == sound && !(*it)->isPlaying()) {
        auto reused = *it;
        reused->Play();
        return reused;
      }
  auto made = AudibleSound::Create(sound, playOn);
  persistentAudibleList.push_back(made);
  return made;
}

platform::Routine SoundManager::PlayWithDelay(std::shared_ptr<SoundClip> sound,
                                              platform::Ref<platform::SceneObject> playOn, float delayInSeconds) {
  return playAfter(shared_from_this(), std::move(sound), playOn, false, delayInSeconds);
}

platform::Routine SoundManager::PlayWithDelay(std::shared_ptr<SoundClip> sound, float delayInSeconds) {
  return playAfter(shared_from_this(), std::move(sound), nullptr, true, delayInSeconds);
}

platform::Routine SoundManager::playAfter(std::shared_ptr<SoundManager> manager, std::shared_ptr<SoundClip> sound,
                                          platform::Ref<platform::SceneObject> playOn, bool onHost, double delay) {
  // The routine owns the manager and the clip, so both outlive the wait. Play still checks the
  // layer against the current manager: after a reset in the meantime it warns and starts nothing,
  // unless that layer was added again.
  co_yield platform::waitForSeconds(delay);
  // The default host is read after the wait, so a replacement made by getInstance in the meantime
  // is used.
  manager->Play(sound, onHost ? manager->defaultSceneObject : playOn, false);
}

bool SoundManager::IsPlaying(const std::shared_ptr<SoundClip>& soundClip) const {
  // A paused sound may remain on the list, so the source is asked as well.
  return std::any_of(currentlyPlayingSounds.begin(), currentlyPlayingSounds.end(),
                     [&](const auto& s) { return s->Sound() == soundClip && s->isPlaying(); });
}

void SoundManager::StopAll() {
  // Goes over a copy, as Stop erases the sound from currentlyPlayingSounds and would invalidate
  // the iteration.
  for (const auto& sound : AudibleSoundList(currentlyPlayingSounds)) sound->Stop();
}

void SoundManager::CleanUp() {
  // A paused sound keeps its source, or its resume would start again from 0.
  std::erase_if(persistentAudibleList, [](const std::shared_ptr<AudibleSound>& s) {
    if (s->isPlaying() || s->isPaused()) return false;
    s->CleanUp();
    return true;
  });
}

SoundManager::AudibleSoundList SoundManager::getAudibleSoundByName(std::string_view name) const {
  AudibleSoundList out;
  for (const auto& s : currentlyPlayingSounds)
    if (s->Name() == name) out.push_back(s);
  return out;
}

SoundManager::AudibleSoundList SoundManager::getAudibleSoundsByLayer(const SoundLayer& layer) const {
  return getAudibleSoundsByLayer(layer.Name());
}

SoundManager::AudibleSoundList SoundManager::getAudibleSoundsByLayer(std::string_view layerName) const {
  AudibleSoundList out;
  // The clip's present parent decides, so a clip moved while sounding is found under its new
  // layer.
  for (const auto& s : currentlyPlayingSounds)
    if (const auto& layer = s->Sound()->ParentLayer(); layer && layer->Name() == layerName) out.push_back(s);
  return out;
}

SoundManagerEventProccessor& SoundManager::getProcessor(platform::SceneObject& target) {
  return common::GetOrAddComponent<SoundManagerEventProccessor>(target);
}

std::shared_ptr<SoundPlaylist> SoundManager::createPlaylist(SoundClipList sounds, platform::SceneObject& playOn) {
  return std::make_shared<SoundPlaylist>(std::move(sounds), playOn);
}

std::shared_ptr<SoundPlaylist> SoundManager::createPlaylist(SoundClipList sounds) {
  return createPlaylist(std::move(sounds), *defaultSceneObject);
}

void SoundManager::addPlaying(const std::shared_ptr<AudibleSound>& sound) {
  // Play runs again on resume and restart, when the sound may be listed already; a duplicate would
  // survive the single removal in removePlaying.
  if (std::find(currentlyPlayingSounds.begin(), currentlyPlayingSounds.end(), sound) == currentlyPlayingSounds.end())
    currentlyPlayingSounds.push_back(sound);
}

void SoundManager::removePlaying(const AudibleSound* sound) {
  auto it = std::find_if(currentlyPlayingSounds.begin(), currentlyPlayingSounds.end(),
                         [&](const auto& s) { return s.get() == sound; });
  if (it != currentlyPlayingSounds.end()) currentlyPlayingSounds.erase(it);
}

}  // namespace VyrUtils::Sound
