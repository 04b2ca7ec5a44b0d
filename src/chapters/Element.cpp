#include "src/chapters/Element.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "src/chapters/InterfaceActionNameParser.h"

namespace chapters {

CapElementType Element::getElementType() const {
  // Resolving only fills in the element's own fields, so a read may do it.
  const_cast<Element*>(this)->resolve();
  return type;
}

int32_t Element::getElementID() const {
  const_cast<Element*>(this)->resolve();
  return ElementID;
}

bool Element::isSameElementMetadata(const IElement* other) const {
  return other && other->getElementID() == getElementID() && other->getElementType() == getElementType();
}

void Element::update() { resolve(); }

void Element::resolve() {
  if (!tryToResolve) return;
  tryToResolve = false;
  const std::string& name = sceneObject().name();
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const auto has = [&lower](const char* word) { return lower.find(word) != std::string::npos; };
  if (has("lesson") || has("part")) {
    type = CapElementType::LESSON;
    sceneObject().addComponent<platform::BoxCollider2D>();
  }
  if (has("game") || has("joc")) {
    type = CapElementType::GAME;
    sceneObject().addComponent<platform::CircleCollider2D>();
  }
  // The ID is read as the play list reads its targets' ends, so "Joc12" matches zavad4game12.
  if (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back())))
    ElementID = InterfaceActionNameParser::trailingNumber(name);
}

}  // namespace chapters
