/*
 * Assembles mascots from placeholder sprites and returns the sequence that switches their
 * expression. One builder swaps whole faces on an object the caller already has; the other makes a
 * new head and swaps just the mouth. In both, the order in which children are appended is the
 * order of the expressions, so moving an append changes what an index shows.
 */
#include "scenes/Mascots.h"

#include "platform/render/PlaceholderSprites.h"
#include "scenes/SceneKit.h"

namespace scenes::kit {

using platform::Color;
using platform::PlaceholderSprites;
using platform::SceneObject;
using VyrUtils::Visual::ObjectSequence;

ObjectSequence& faces(SceneObject& mascot, const std::array<Face, 3>& faces, const FaceLayout& layout) {
  auto& sequence = mascot.addComponent<ObjectSequence>();
  for (const Face& f : faces) {
    auto& face = SceneObject::create(f.name, &mascot);
    // The eyes mirror each other about the face's centre: an eyeX of 0.4 puts them at -0.4 and
    // 0.4.
    part("LeftEye", face, {-layout.eyeX, 0.3f, 0}, PlaceholderSprites::circle(layout.eyePixels, f.eyes), 3);
    part("RightEye", face, {layout.eyeX, 0.3f, 0}, PlaceholderSprites::circle(layout.eyePixels, f.eyes), 3);
    part("Mouth", face, {0, layout.mouthY, 0}, PlaceholderSprites::text(f.mouth, layout.mouthPixels, layout.ink), 3);
    sequence.children.emplace_back(&face);
  }
  return sequence;
}

ObjectSequence& mouseHead(platform::Vec3 at, const MouseHeadSize& size) {
  const Color fur{0.62f, 0.62f, 0.66f, 1};
  auto& head = spriteObject("Mouse", at, PlaceholderSprites::circle(size.head, fur), 1);
  // Sorting orders build the head up: ears at 0 go behind the head at 1, eyes and nose lie on it
  // at 2, and the mouths come last at 3.
  part("LeftEar", head, {-size.earAt.x, size.earAt.y, 0}, PlaceholderSprites::circle(size.ear, fur), 0);
  part("RightEar", head, {size.earAt.x, size.earAt.y, 0}, PlaceholderSprites::circle(size.ear, fur), 0);
  part("LeftEye", head, {-size.eyeAt.x, size.eyeAt.y, 0}, PlaceholderSprites::circle(size.eye, Color::black()), 2);
  part("RightEye", head, {size.eyeAt.x, size.eyeAt.y, 0}, PlaceholderSprites::circle(size.eye, Color::black()), 2);
  part("Nose", head, {0, -0.05f, 0}, PlaceholderSprites::circle(size.nose, {0.95f, 0.55f, 0.65f, 1}), 2);
  auto& mouthObject = SceneObject::create("Mouth", &head);
  mouthObject.transform().setLocalPosition({0, size.mouthY, 0});
  auto& mouth = mouthObject.addComponent<ObjectSequence>();
  const Color lips{0.45f, 0.10f, 0.15f, 1};
  // Neutral becomes child 0, happy 1 and sad 2.
  mouth.children.emplace_back(
      &part("Neutral", mouthObject, {0, 0, 0}, PlaceholderSprites::rectangle(size.mouthWidth, 10, lips), 3));
  mouth.children.emplace_back(
      &part("Happy", mouthObject, {0, 0, 0},
            PlaceholderSprites::roundedRectangle(size.smileWidth, size.smileHeight, size.smileRadius, lips), 3));
  mouth.children.emplace_back(
      &part("Sad", mouthObject, {0, 0, 0}, PlaceholderSprites::triangle(size.mouthWidth, size.sadHeight, lips), 3));
  return mouth;
}

}  // namespace scenes::kit
