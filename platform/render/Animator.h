#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

namespace platform {

// A frame animation of sprites, with named events at points in time.
struct SpriteAnimation {
  struct Event {
    float time = 0;  // seconds into the animation
    std::string name;
  };

  std::string name;
  std::vector<std::shared_ptr<Sprite>> frames;
  float frameRate = 12;
  bool loop = true;
  std::vector<Event> events;

  float length() const { return frameRate > 0 ? static_cast<float>(frames.size()) / frameRate : 0; }
};

// Plays sprite animations on the sprite renderer of its object, on scaled time. The first
// animation added plays from the start; events fire by name to what the content bound to them.
// A disabled animator holds its frame.
class Animator : public Component {
 public:
  // Replaces an animation of the same name.
  void addAnimation(SpriteAnimation animation);
  bool hasAnimation(const std::string& name) const;
  // From its first frame; an unknown name logs a warning and changes nothing.
  void play(const std::string& name);
  const std::string& currentAnimation() const { return current_; }
  // Seconds into the current animation.
  float time() const { return time_; }
  // A non-looping animation has reached its last frame.
  bool isFinished() const;
  float speed() const { return speed_; }
  void setSpeed(float speed) { speed_ = speed; }

  // Runs `handler` whenever an event of that name passes; several handlers may share a name.
  void bindEvent(const std::string& eventName, std::function<void()> handler);

  void update() override;
  // Advances as a frame would.
  void advance(float seconds);

 private:
  const SpriteAnimation* animation() const;
  void showFrame();
  void fireEvents(const SpriteAnimation& a, float from, float to);

  std::map<std::string, SpriteAnimation> animations_;
  std::map<std::string, std::vector<std::function<void()>>> handlers_;
  std::string current_;
  float time_ = 0;
  float speed_ = 1;
};

}  // namespace platform
