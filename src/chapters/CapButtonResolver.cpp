/*
 * Builds the elements of a chapter from its integer-named children when the component awakes.
 * Children are collected, sorted by number and then given alternating lesson and game roles with
 * matching colliders. The role comes from the place in the sorted order, not from the number
 * itself, so gaps do not matter.
 */
#include "src/chapters/CapButtonResolver.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/text/ParseInt.h"
#include "src/chapters/Element.h"
#include "src/common/collections/ArrayUtils.h"
#include "src/common/logging/VYRLogger.h"

namespace chapters {

namespace {
int32_t numberOf(const platform::SceneObject& o) { return platform::text::parseInt32(o.name()).value_or(0); }
}  // namespace

int CapButtonResolver::compareNumberName(const platform::SceneObject& a, const platform::SceneObject& b) {
  const int32_t x = numberOf(a), y = numberOf(b);
  return x < y ? -1 : (x > y ? 1 : 0);
}

void CapButtonResolver::awake() {
  std::vector<platform::SceneObject*> numbered;
  for (auto* child : transform().children())
    if (platform::text::parseInt32(child->sceneObject().name())) numbered.push_back(&child->sceneObject());
  // The work is needed once; nothing below uses this component's own members.
  platform::destroy(this);

  // Stable, so children with equal numbers, such as "1" and "01", keep their child order.
  std::stable_sort(
      numbered.begin(), numbered.end(),
      [](const platform::SceneObject* a, const platform::SceneObject* b) { return compareNumberName(*a, *b) < 0; });
  std::vector<std::string> names;
  for (auto* o : numbered) names.push_back(o->name());
  VyrUtils::Common::Logging::VYRLogger::Log(common::ArrayUtils::ArrayToString(names));

  int32_t id = 1;
  for (size_t i = 0; i < numbered.size(); ++i) {
    auto& element = numbered[i]->addComponent<Element>();
    if (i % 2 == 0) {
      element.type = CapElementType::LESSON;
      numbered[i]->addComponent<platform::BoxCollider2D>();
    } else {
      element.type = CapElementType::GAME;
      numbered[i]->addComponent<platform::CircleCollider2D>();
    }
    element.ElementID = id;
    // The ID rises after a game, so children 3, 5, 8 become lesson 1, game 1, lesson 2.
    if (i % 2 == 1) ++id;
  }
}

}  // namespace chapters
