#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Console.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"

namespace VyrUtils::Visual {

// Shows exactly one of its children at a time, chosen by index; the index is the value the games
// read and compare.
class ObjectSequence : public platform::Component {
 public:
  using CurrentChildDelegate = std::function<void(ObjectSequence& sequence, uint32_t currentChild)>;

  platform::Event<ObjectSequence&, uint32_t> CurrentChildChanged;
  std::vector<platform::Ref<platform::SceneObject>> children;
  // Which component the authoring tools store from each child into SavedComponents.
  std::string NameOfComponentToSave = "Transform";
  // One per child, in the order of `children`.
  std::vector<platform::Ref<platform::Component>> SavedComponents;
  bool startRandom = false;

  platform::SceneObject* CurrentChild() const;

  uint32_t CurrentChildIndex() const { return _currentChild; }
  // Past the end (a negative signed index included) selects the last child with a warning.
  void CurrentChildIndex(uint32_t value);

  void setCurrentChildIndex(int spriteIndex) { CurrentChildIndex(static_cast<uint32_t>(spriteIndex)); }
  void setCurrentChildIndex(uint32_t spriteIndex) { CurrentChildIndex(spriteIndex); }
  void setRandomCurrentChildIndex();

  // None, with an error, when the index has no saved component or it is not a T.
  template <class T>
  T* GetSavedComponentAt(int index) {
    const int n = static_cast<int>(children.size());
    if (index >= n && n > 0) {
      platform::Console::warning(
          "Cannot get saved compoment " + std::to_string(index) + ", using " + std::to_string(n - 1) + " instead!",
          this);
      index = n - 1;
    }
    if (index < 0 || index >= n || index >= static_cast<int>(SavedComponents.size())) {
      platform::Console::error("No saved component at " + std::to_string(index) + ", returning null", this);
      return nullptr;
    }
    T* saved = dynamic_cast<T*>(SavedComponents[static_cast<size_t>(index)].get());
    if (!saved) platform::Console::error("Type missmatch, returning null", this);
    return saved;
  }
  template <class T>
  T* GetCurrentSavedComponent() {
    return GetSavedComponentAt<T>(static_cast<int>(_currentChild));
  }

  void start() override;

 private:
  void renderCurrentChild();
  template <class T>
  static bool IsValidArray(const std::vector<T>& array) {
    return !array.empty();
  }
  void DispatchChangeEvent();
  // Without children nothing can be selected; said once per sequence.
  bool hasChildren();

  uint32_t _currentChild = 0;
  bool warnedNoChildren_ = false;
};

}  // namespace VyrUtils::Visual
