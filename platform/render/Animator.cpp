/*
 * Moves a clock through the current animation, fires the events passed on the way and shows the
 * matching sprite. update() feeds advance() with frame time; advance() splits the step at lap
 * ends, and fireEvents() handles each stretch.
 */
#include "platform/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Console.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {

void Animator::addAnimation(SpriteAnimation animation) {
  std::string name = animation.name;
  // The name was copied first because the move may empty it.
  animations_[name] = std::move(animation);
  if (current_.empty()) play(name);
}

bool Animator::hasAnimation(const std::string& name) const { return animations_.count(name) > 0; }

void Animator::play(const std::string& name) {
  if (!hasAnimation(name)) {
    Console::warning("Animator has no animation named '" + name + "'", this);
    return;
  }
  current_ = name;
  // Restarts even when this animation is already playing. Events at time 0 fire on the next
  // advance, not here.
  time_ = 0;
  showFrame();
}

const SpriteAnimation* Animator::animation() const {
  auto it = animations_.find(current_);
  return it == animations_.end() ? nullptr : &it->second;
}

bool Animator::isFinished() const {
  const SpriteAnimation* a = animation();
  return a && !a->loop && time_ >= a->length();
}

void Animator::bindEvent(const std::string& eventName, std::function<void()> handler) {
  handlers_[eventName].push_back(std::move(handler));
}

void Animator::update() { advance(static_cast<float>(Time::deltaTime())); }

void Animator::advance(float seconds) {
  const SpriteAnimation* a = animation();
  if (!a || a->length() <= 0 || seconds <= 0 || speed_ <= 0) return;
  float length = a->length();
  float from = time_;
  float to = from + seconds * speed_;
  if (a->loop) {
    // Each lap passes every event once.
    while (to >= length) {
      fireEvents(*a, from, length);
      from = 0;
      to -= length;
    }
    fireEvents(*a, from, to);
    time_ = to;
  } else {
    to = std::min(to, length);
    fireEvents(*a, from, to);
    time_ = to;
  }
  showFrame();
}

void Animator::fireEvents(const SpriteAnimation& a, float from, float to) {
  for (auto& e : a.events) {
    // Stretches exclude their end, so an event on a boundary fires once. The last stretch of a
    // non-looping animation includes it; from < to stops a repeat once the clock rests there.
    bool due = e.time >= from && (e.time < to || (!a.loop && to >= a.length() && e.time <= to && from < to));
    if (!due) continue;
    auto it = handlers_.find(e.name);
    if (it == handlers_.end()) continue;
    // Iterates over a copy, so a handler may bind more handlers to the same event.
    for (auto& h : std::vector(it->second)) Engine::guarded(this, h);
  }
}

void Animator::showFrame() {
  const SpriteAnimation* a = animation();
  if (!a || a->frames.empty()) return;
  auto frame = static_cast<size_t>(std::floor(time_ * a->frameRate));
  // At the very end 12 frames at rate 12 give index 12, which is held at 11.
  frame = std::min(frame, a->frames.size() - 1);
  if (auto* r = getComponent<SpriteRenderer>()) r->setSprite(a->frames[frame]);
}

}  // namespace platform
