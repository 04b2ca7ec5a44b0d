/*
 * Builds a text object from scratch and throws it with `Geom::launchObj`. The body is added before
 * the launch, which throws an exception on an object without one.
 */
#include "src/visual/FloatingText.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Font.h"
#include "platform/render/Resources.h"
#include "platform/render/TextMesh.h"
#include "src/visual/Geom.h"

namespace VyrUtils::Visual {

void FloatingText::makeFloatingText(const std::string& text, platform::Vec3 position, platform::Color c,
                                    const std::string& font) {
  platform::SceneObject& floating = platform::SceneObject::create(OBJECT_NAME);
  floating.transform().setPosition(position);
  auto& mesh = floating.addComponent<platform::TextMesh>();
  mesh.setColor(c);
  mesh.setFont(platform::Resources::load<platform::Font>(font));
  floating.addComponent<platform::Rigidbody2D>();
  mesh.setText(text);

  platform::Vec3 from = floating.transform().position();
  // Read after font and text are set, since the aim depends on the text's size. Half-sizes of 2 by
  // 0.5 aim 12 right and 3 up; a wide text therefore flies flatter than a tall one.
  platform::Vec3 half = mesh.bounds().extents();
  Geom::launchObj(floating, from, from + platform::Vec3{half.x, half.y, 0} * LAUNCH_REACH, LAUNCH_VELOCITY);
}

}  // namespace VyrUtils::Visual
