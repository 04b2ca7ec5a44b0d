#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "platform/core/Object.h"
#include "platform/physics/Collision2D.h"

namespace platform {
class Collider2D;
}

namespace platform::physics {

// Turns Box2D's contact begin and end notices into per-collider-pair enter, stay and exit events,
// raised between steps. A pair counts as touching while any of its fixture contacts touches, so a
// polygon made of several pieces, or a collider whose fixtures are rebuilt, raises no extra events.
class ContactTracker : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

  // Raises the events gathered since the last call on every component of both objects.
  void dispatch();

 private:
  enum class Phase { ENTER, STAY, EXIT };
  struct Pair {
    Ref<Collider2D> a, b;
    ObjectId idA, idB;
    bool trigger = false;
    int touching = 0;
    bool began = false;
    bool wasTouching = false;
    // Fixture A's points; the normal points from a to b.
    std::array<Vec2, Collision2D::MAX_CONTACTS> points{};
    size_t pointCount = 0;
    Vec2 normal;
  };
  struct Event {
    Phase phase;
    Pair pair;
  };

  Pair* find(b2Contact* contact, bool create);
  void record(Pair& pair, b2Contact* contact);
  void raise(const Event& event, Collider2D& self, Collider2D& other, float normalSign);

  std::vector<Pair> pairs_;
  std::vector<Event> events_;
};

}  // namespace platform::physics
