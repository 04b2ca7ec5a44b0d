/*
 * Builds a title over two plate buttons, placed evenly left and right of the centre, and hands
 * both to one DificultySelector component before reporting the scene as initialised.
 */
#include "scenes/DifficultySelectorContent.h"

#include "platform/core/SceneObject.h"
#include "platform/render/PlaceholderSprites.h"
#include "scenes/SceneKit.h"
#include "src/gamekit/chapter/DificultySelector.h"
#include "src/shell/SceneInitMonitor.h"

namespace scenes {

using platform::Color;
using platform::PlaceholderSprites;
using platform::SceneObject;

void DifficultySelectorContent::build() {
  kit::mainCamera({0.93f, 0.90f, 0.98f, 1});
  kit::title("Alege nivelul", {0, 3, 0}, 12);
  // Plate buttons: the selector gives each its pointer component.
  auto& medium =
      kit::plateButton("medieButton", {-3.5f, -0.5f, 0},
                       PlaceholderSprites::roundedRectangle(420, 220, 40, {0.35f, 0.65f, 0.4f, 1}), MEDIUM, 7);
  auto& hard = kit::plateButton("mareButton", {3.5f, -0.5f, 0},
                                PlaceholderSprites::roundedRectangle(420, 220, 40, {0.85f, 0.45f, 0.25f, 1}), HARD, 7);
  auto& selector = SceneObject::create("DificultySelector").addComponent<VyrUtils::Interface::DificultySelector>();
  // The selector refers to the scene's own button objects, so they are created before it.
  selector.medieButton = &medium;
  selector.mareButton = &hard;
  // Comes last, once the title, both buttons and the selector's references are in place.
  SceneObject::create("SceneInit").addComponent<shell::SceneInitMonitor>().InitDone();
}

}  // namespace scenes
