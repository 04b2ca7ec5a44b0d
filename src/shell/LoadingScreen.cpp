/*
 * Runs the cover's fades as tweens and links the steps through callbacks and a routine. Both
 * startFadeIn and FadeOut go through SetColor, whose last tween calls fadeFinished, and that takes
 * the covered or the gone path according to the target colour. The gone path destroys the scene
 * object, so one instance serves one scene change. A caption from ShowLoadingText starts
 * transparent and needs a later fade in or forceVisible to be seen.
 */
#include "src/shell/LoadingScreen.h"

#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/ValueTweens.h"
#include "src/common/logging/VYRLogger.h"
#include "src/data/ISettings.h"
#include "src/events/MouseEventProccessor.h"
#include "src/shell/LoadingScreenTextConfig.h"
#include "src/shell/SceneInitMonitor.h"

namespace shell {

using VyrUtils::Common::Logging::VYRLogger;

namespace {

constexpr platform::Color SHOWN{1, 1, 1, 1};
constexpr platform::Color HIDDEN{1, 1, 1, 0};

// Having no settings object counts as no offline storage, so fadeFinished can still switch capture
// back on.
bool offlineVideoStorage() {
  auto* settings = data::SettingsFactory::Settings();
  return settings && settings->OfflineVideoStorage();
}

}  // namespace

platform::SpriteRenderer* LoadingScreen::animRenderer() const {
  return animObject ? animObject->getComponent<platform::SpriteRenderer>() : nullptr;
}

// Empty references are left out, so callers can use each pointer without a check.
std::vector<platform::SpriteRenderer*> LoadingScreen::renderers() const {
  std::vector<platform::SpriteRenderer*> out;
  for (const auto& character : characters)
    if (character) out.push_back(character.get());
  if (auto* anim = animRenderer()) out.push_back(anim);
  if (bg) out.push_back(bg.get());
  return out;
}

void LoadingScreen::awake() {
  for (auto* renderer : renderers()) renderer->setColor(HIDDEN);
  platform::dontDestroyOnLoad(sceneObject());
}

void LoadingScreen::update() {
  // During a scene swap there can be a frame without a main camera.
  auto* camera = platform::Camera::main();
  if (!camera) return;
  // Only x and y follow the camera: one at (3, 2, -10) puts the screen at (3, 2, 0).
  platform::Vec3 at = camera->transform().position();
  transform().setPosition({at.x, at.y, 0});
}

void LoadingScreen::onDestroy() { CleanupTweens(); }

void LoadingScreen::SetColor(platform::Color target) {
  auto fade = [this](auto& renderer, platform::Color to) {
    platform::tweenColor(renderer, to, duration).setEase(platform::Ease::LINEAR);
  };
  for (const auto& character : characters)
    if (character) fade(*character, target);
  // The caption keeps its own red, green and blue and takes just the alpha from the target; the
  // sprites take the whole colour.
  if (auto* caption = _textMesh.get()) fade(*caption, caption->color().withAlpha(target.a));
  if (auto* anim = animRenderer()) fade(*anim, target);

  // Completion hangs on a single tween, so fadeFinished runs once per fade however many renderers
  // take part. Without bg a plain number is tweened instead, from 0 to 1 on the first fade in,
  // purely to carry that callback.
  platform::Tween last;
  if (bg) {
    last = platform::tweenColor(*bg, target, duration);
  } else {
    last = platform::tweenValue<float>(
        this, [this] { return fadeProgress_; }, [this](float v) { fadeProgress_ = v; }, target.a, duration);
  }
  last.setEase(platform::Ease::LINEAR).onComplete([this, target] { fadeFinished(target); });
}

// Compares the requested target, not a renderer's current colour, so the match is exact. A target
// other than SHOWN counts as gone: SetColor with a half-transparent colour would end by destroying
// the screen.
void LoadingScreen::fadeFinished(platform::Color target) {
  if (target == SHOWN) {
    if (FadeDone_.hasSubscribers()) FadeDone_.raise(*this, FADE_STATE_SHOWN);
    return;
  }
  // Capture was switched off in startFadeIn and stays off here when the active scene is
  // "Interface" or videos are stored offline.
  if (events::MouseEventProccessor::hasInstance() && platform::SceneManager::get().activeSceneName() != "Interface" &&
      !offlineVideoStorage())
    events::MouseEventProccessor::Instance().captureEvents(true);
  // Raised before the destroy call, because handlers receive a reference to this screen.
  if (FadeDone_.hasSubscribers()) FadeDone_.raise(*this, FADE_STATE_GONE);
  platform::destroy(sceneObject());
}

void LoadingScreen::startFadeIn() {
  if (events::MouseEventProccessor::hasInstance()) events::MouseEventProccessor::Instance().captureEvents(false);
  SetColor(SHOWN);
}

void LoadingScreen::startFadeOut(std::shared_ptr<platform::AsyncOperation> loadOperation) {
  startRoutine(FadeOut(std::move(loadOperation)));
}

// The pointer is taken by value so that the routine's own frame keeps the operation alive while it
// is suspended.
platform::Routine LoadingScreen::FadeOut(std::shared_ptr<platform::AsyncOperation> loadOperation) {
  bool done = false;
  while (!done) {
    // The check comes before the yield, so even a null or finished operation waits for one end of
    // frame before the monitor is looked up.
    done = !loadOperation || loadOperation->isDone();
    co_yield platform::waitForEndOfFrame();
  }
  if (auto* monitor = SceneInitMonitor::Instance(); monitor && !monitor->IsInitDone()) {
    // Run on the monitor, so the wait ends rather than dangles should its scene go first.
    platform::RoutineHandle wait = monitor->startRoutine(monitor->WaitForInitDone(0));
    co_yield wait;
  }
  SetColor(HIDDEN);
}

void LoadingScreen::ShowLoadingText() {
  LoadingScreenTextConfig config = LoadingScreenTextConfig::GetConfig();
  platform::Renderer* layerSource = bg.get();
  if (!layerSource) layerSource = animRenderer();
  if (!layerSource && !characters.empty()) layerSource = characters.front().get();
  // Thrown before the caption object is created, so a failure leaves no half-built child behind.
  if (!layerSource) throw std::runtime_error("No sprite renderer to copy sorting layer from");

  auto& object = platform::SceneObject::create(TEXT_OBJECT_NAME, &sceneObject());
  auto& caption = object.addComponent<platform::WorldRichText>();
  _textMesh = &caption;
  caption.setSortingLayerName(layerSource->sortingLayerName());
  caption.setSortingOrder(config.SortingOrder);
  caption.setAlignment(config.GetAlignment());
  // The configured alpha has no effect on a fade: the caption starts at 0 and SetColor uses the
  // target's alpha, so a TextColor with a = 0.5 still ends at 1.
  caption.setColor(config.TextColor.withAlpha(0));
  caption.setText(config.Text);
  caption.setFontSize(static_cast<float>(config.FontSize));
  object.transform().setPosition(config.Position);
  caption.setSize({config.Width, config.Height});
}

void LoadingScreen::forceVisible(bool /*visible*/) {
  for (auto* renderer : sceneObject().getComponentsInChildren<platform::SpriteRenderer>()) renderer->setColor(SHOWN);
  if (auto* caption = _textMesh.get()) caption->setColor(SHOWN);
}

void LoadingScreen::CleanupTweens() {
  VYRLogger::Log("Cleaning up tweens");
  auto* runner = platform::TweenRunner::find();
  if (!runner) return;
  for (auto* renderer : renderers()) runner->kill(*renderer);
  if (auto* caption = _textMesh.get()) runner->kill(*caption);
  runner->kill(*this);
}

}  // namespace shell
