/*
 * Turns queued input events into per-frame state for the mouse, keys, typed text and touches. A
 * hook in the INPUT phase runs processFrame(), which retires last frame's edges, drains the source
 * and applies each event in order. Fingers are the lasting record, and touches_ is rebuilt from
 * them. The primary mouse button also acts as a finger, so code that handles touches works with a
 * mouse.
 */
#include "platform/input/InputService.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace platform {

InputService::InputService(Engine& engine) : engine_(engine) {
  hook_ = engine_.addFrameHook(FramePhase::INPUT, [this] { processFrame(); });
}

// The hook captures this, so it must not outlive the service.
InputService::~InputService() { engine_.removeFrameHook(hook_); }

InputSource* InputService::source() const {
  return sourceOverride_ ? sourceOverride_ : engine_.backend().get<InputSource>();
}

void InputService::processFrame() {
  // An ended finger stays through the frame that reports its end and goes at the start of the
  // next.
  std::erase_if(fingers_, [](const Finger& f) { return f.ended; });
  for (auto& f : fingers_) {
    // Taken before new events arrive, so the delta spans the whole frame however many moves it
    // holds.
    f.previous = f.position;
    f.began = false;
  }
  // down and up last one frame; held carries over.
  for (auto& b : buttons_) b.down = b.up = false;
  for (auto& k : keys_) k.down = k.up = false;
  typed_.clear();

  events_.clear();
  // Without a source the frame still runs, and held buttons and keys stay held.
  if (InputSource* s = source()) s->drainEvents(events_);
  for (auto& e : events_) apply(e);
  buildTouches();
}

void InputService::apply(const InputEvent& e) {
  using Type = InputEvent::Type;
  switch (e.type) {
    case Type::MOUSE_MOVE: mouse_ = e.position; break;
    case Type::MOUSE_BUTTON:
      mouse_ = e.position;
      if (e.button < 0 || e.button >= MOUSE_BUTTON_COUNT) break;
      press(buttons_[static_cast<size_t>(e.button)], e.down);
      // Mouse events made from a finger are left out, since that finger already has its own touch.
      if (e.button == 0 && !e.fromTouch) {
        Finger* m = findFinger(0, true);
        // Once this test fails, a press implies that m is not null, which the next branch relies
        // on.
        if (e.down && !m) {
          beginFinger(0, true, e.position);
        } else if (e.down && m->ended) {
          // Released and pressed again within one frame: the touch goes on.
          m->ended = false;
        } else if (!e.down && m) {
          m->ended = true;
        }
      }
      break;
    case Type::KEY:
      if (e.key != KeyCode::NONE) press(keys_[static_cast<size_t>(e.key)], e.down);
      break;
    case Type::TEXT: typed_ += e.text; break;
    case Type::FINGER_DOWN:
      // A repeated down for a known finger is ignored, so its touch doesn't restart.
      if (!findFinger(e.finger, false)) beginFinger(e.finger, false, e.position);
      break;
    case Type::FINGER_MOVE:
    case Type::FINGER_UP:
    case Type::FINGER_CANCEL:
      if (Finger* f = findFinger(e.finger, false)) {
        f->position = e.position;
        if (e.type != Type::FINGER_MOVE) {
          f->ended = true;
          f->cancelled = e.type == Type::FINGER_CANCEL;
        }
      }
      break;
  }
  buildTouches();
}

void InputService::press(Flags& f, bool down) {
  // Edges are set only when the state changes, so a repeated down doesn't count as a new press. A
  // press and release within one frame leave both down and up set.
  if (down && !f.held) f.down = true;
  if (!down && f.held) f.up = true;
  f.held = down;
}

InputService::Finger* InputService::findFinger(int64_t source, bool isMouse) {
  for (auto& f : fingers_)
    if (f.isMouse == isMouse && (isMouse || f.source == source)) return &f;
  return nullptr;
}

int InputService::freeFingerId() const {
  // Picks the lowest id not in use: with 0 and 2 taken it gives 1. An ended finger keeps its id
  // until it is removed.
  for (int id = 0;; ++id)
    if (std::none_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == id; })) return id;
}

void InputService::beginFinger(int64_t source, bool isMouse, Vec2 p) {
  Finger f;
  f.source = source;
  f.isMouse = isMouse;
  f.id = freeFingerId();
  f.position = f.previous = p;
  f.began = true;
  fingers_.push_back(f);
}

void InputService::buildTouches() {
  touches_.clear();
  for (auto& f : fingers_) {
    // The mouse finger gets no move events of its own and follows the pointer.
    if (f.isMouse) f.position = mouse_;
    Touch t;
    t.fingerId = f.id;
    t.position = f.position;
    t.deltaPosition = f.began ? Vec2{} : f.position - f.previous;
    // The end outranks the beginning, so a touch that starts and ends in one frame shows as ENDED
    // or CANCELLED.
    if (f.ended)
      t.phase = f.cancelled ? TouchPhase::CANCELLED : TouchPhase::ENDED;
    else if (f.began)
      t.phase = TouchPhase::BEGAN;
    else
      t.phase = f.position == f.previous ? TouchPhase::STATIONARY : TouchPhase::MOVED;
    touches_.push_back(t);
  }
}

const Touch& InputService::touch(int index) const {
  if (index < 0 || index >= touchCount()) throw std::out_of_range("Index out of bounds.");
  return touches_[static_cast<size_t>(index)];
}

const InputService::Flags& InputService::buttonFlags(int button) const {
  if (button < 0 || button >= MOUSE_BUTTON_COUNT) throw std::out_of_range("Invalid mouse button index.");
  return buttons_[static_cast<size_t>(button)];
}

const InputService::Flags& InputService::keyFlags(KeyCode k) const {
  auto i = static_cast<size_t>(k);
  // A negative code would become a huge size_t, so this one test covers both ends.
  if (i >= keys_.size()) throw std::out_of_range("Invalid key code " + std::to_string(i));
  return keys_[i];
}

bool InputService::anyKey() const {
  return std::any_of(keys_.begin(), keys_.end(), [](const Flags& f) { return f.held; }) ||
         std::any_of(buttons_.begin(), buttons_.end(), [](const Flags& f) { return f.held; });
}

bool InputService::anyKeyDown() const {
  return std::any_of(keys_.begin(), keys_.end(), [](const Flags& f) { return f.down; }) ||
         std::any_of(buttons_.begin(), buttons_.end(), [](const Flags& f) { return f.down; });
}

}  // namespace platform
