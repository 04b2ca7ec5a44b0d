#pragma once

#include <array>

#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "src/visual/ObjectSequence.h"

// The friends that watch a game and pull a face at each answer.
namespace scenes::kit {

// One of a mascot's three faces: its eyes' colour and its mouth, drawn as text.
struct Face {
  const char* name;
  platform::Color eyes;
  const char* mouth;
};
// Where a mascot's eyes and mouth sit, and how big they are drawn.
struct FaceLayout {
  float eyeX;
  int eyePixels;
  float mouthY;
  int mouthPixels;
  platform::Color ink;
};
// The faces as children of `mascot` with two eyes and a mouth each, in order, as a sequence on `mascot`.
VyrUtils::Visual::ObjectSequence& faces(platform::SceneObject& mascot, const std::array<Face, 3>& faces,
                                        const FaceLayout& layout);

// How big a mouse's head is drawn: pictures in pixels, places in units from the head's centre.
struct MouseHeadSize {
  int head;
  int ear;
  platform::Vec2 earAt;
  int eye;
  platform::Vec2 eyeAt;
  int nose;
  float mouthY;
  int mouthWidth;
  int smileWidth;
  int smileHeight;
  int smileRadius;
  int sadHeight;
};
// A grey mouse's head "Mouse" at `at`; its mouth is a sequence of neutral, happy and sad.
VyrUtils::Visual::ObjectSequence& mouseHead(platform::Vec3 at, const MouseHeadSize& size);

}  // namespace scenes::kit
