#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "src/chapters/Element.h"
#include "src/chapters/Indicator.h"
#include "src/events/MouseEventType.h"

namespace chapters {

// The chapter screen: the current chapter's lessons and games, one of them selected and marked.
// A tap selects, a double tap or the play button runs the play list from the selected element,
// and back or Escape returns to the main menu.
class CapitolInterface : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> backButton;
  platform::Ref<Indicator> indicator;
  platform::Ref<platform::SceneObject> playButton;
  std::vector<platform::Ref<platform::SceneObject>> capitols;
  std::vector<platform::Ref<Element>> lessonElements;
  std::vector<platform::Ref<Element>> gameElements;
  bool skipNoneVisual = false;

  std::vector<platform::Ref<Element>> currentCapitolElements() const { return _currentCapitolElements; }
  Element* ActiveELement() const { return _activeElement.get(); }
  void ActiveELement(Element* element);

  void SelectActive();
  void JumpTo();
  virtual void doElementClick(platform::SceneObject* target, events::MouseEventType type);
  virtual void handlePlay(platform::SceneObject* target, events::MouseEventType type);
  void handleGoBack(platform::SceneObject* target, events::MouseEventType type);

  void start() override;
  void update() override;

 protected:
  // The start step: shows the current chapter's object and wires its elements and the controls.
  virtual void startStep();

  platform::Ref<Element> _activeElement;
  std::vector<platform::Ref<Element>> _currentCapitolElements;

 private:
  platform::Routine backToTheMenu();
};

}  // namespace chapters
