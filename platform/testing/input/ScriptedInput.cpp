/*
 * Queues the input events a test scripts and hands them over in one batch when the source is
 * drained. The constructor registers the object with the engine's input service and the destructor
 * withdraws it, so the engine must outlive it. Mouse, key, text and finger events share one queue,
 * which keeps their relative order.
 */
#include "platform/testing/input/ScriptedInput.h"

namespace platform::testing {

ScriptedInput::ScriptedInput(Engine& engine) : service_(engine.service<InputService>()) { service_.setSource(this); }

ScriptedInput::~ScriptedInput() {
  // Another source may have been installed since; the check leaves that one in place.
  if (service_.source() == this) service_.setSource(nullptr);
}

void ScriptedInput::moveMouse(Vec2 position) {
  // Remembered as soon as the move is queued, so a press or release queued next carries this
  // position before any frame has run.
  mouse_ = position;
  queue_.push_back(InputEvent::mouseMove(position));
}

void ScriptedInput::pressMouse(int button) { queue_.push_back(InputEvent::mouseButton(button, true, mouse_)); }

void ScriptedInput::pressMouse(int button, Vec2 position) {
  moveMouse(position);
  pressMouse(button);
}

void ScriptedInput::releaseMouse(int button) { queue_.push_back(InputEvent::mouseButton(button, false, mouse_)); }

// Queues three events in order: move, press, release.
void ScriptedInput::click(Vec2 position, int button) {
  pressMouse(button, position);
  releaseMouse(button);
}

void ScriptedInput::pressKey(KeyCode key) { queue_.push_back(InputEvent::keyEvent(key, true)); }
void ScriptedInput::releaseKey(KeyCode key) { queue_.push_back(InputEvent::keyEvent(key, false)); }
void ScriptedInput::typeText(std::string text) { queue_.push_back(InputEvent::textEvent(std::move(text))); }

void ScriptedInput::fingerDown(int64_t finger, Vec2 position) {
  queue_.push_back(InputEvent::fingerEvent(InputEvent::Type::FINGER_DOWN, finger, position));
}
void ScriptedInput::fingerMove(int64_t finger, Vec2 position) {
  queue_.push_back(InputEvent::fingerEvent(InputEvent::Type::FINGER_MOVE, finger, position));
}
void ScriptedInput::fingerUp(int64_t finger, Vec2 position) {
  queue_.push_back(InputEvent::fingerEvent(InputEvent::Type::FINGER_UP, finger, position));
}
void ScriptedInput::fingerCancel(int64_t finger, Vec2 position) {
  queue_.push_back(InputEvent::fingerEvent(InputEvent::Type::FINGER_CANCEL, finger, position));
}

void ScriptedInput::drainEvents(std::vector<InputEvent>& out) {
  // Appends, so events already in out are kept; clearing the queue afterwards means each event is
  // delivered once.
  out.insert(out.end(), queue_.begin(), queue_.end());
  queue_.clear();
}

}  // namespace platform::testing
