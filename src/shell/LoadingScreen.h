#pragma once

#include <memory>
#include <vector>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/WorldRichText.h"
#include "src/shell/ILoadingScreen.h"

namespace shell {

// Covers the display for one scene change: fades in, reports the display covered, waits for the
// background load and the new scene's readiness, fades out, reports it is gone and destroys itself.
// Kept across scene loads, so it outlives the scene that started it.
class LoadingScreen : public platform::Component, public ILoadingScreen {
 public:
  static constexpr const char* TEXT_OBJECT_NAME = "LoadingText";

  // Seconds per fade.
  float duration = 0.5f;
  // Its fade decides when FadeDone is raised.
  platform::Ref<platform::SpriteRenderer> bg;
  std::vector<platform::Ref<platform::SpriteRenderer>> characters;
  platform::Ref<platform::SceneObject> animObject;

  FadeDoneEvent& FadeDone() override { return FadeDone_; }
  // Switches pointer capture off at once.
  void startFadeIn() override;
  void startFadeOut(std::shared_ptr<platform::AsyncOperation> loadOperation) override;
  // std::runtime_error when the screen has no sprite renderer to take a sorting layer from.
  void ShowLoadingText() override;
  float getDuration() const override { return duration; }
  void forceVisible(bool visible) override;
  void CleanupTweens() override;

  // Fades everything towards `target` over `duration`.
  void SetColor(platform::Color target);
  platform::Routine FadeOut(std::shared_ptr<platform::AsyncOperation> loadOperation);

  // The caption, none until ShowLoadingText.
  platform::WorldRichText* textMesh() const { return _textMesh.get(); }

 protected:
  void awake() override;
  void update() override;
  void onDestroy() override;

 private:
  platform::SpriteRenderer* animRenderer() const;
  // Every renderer the fades drive, bg last.
  std::vector<platform::SpriteRenderer*> renderers() const;
  void fadeFinished(platform::Color target);

  platform::Ref<platform::WorldRichText> _textMesh;
  FadeDoneEvent FadeDone_;
  // Stands in for bg's colour when the template has none, so a fade still finishes.
  float fadeProgress_ = 0;
};

}  // namespace shell
