/*
 * Gathers Box2D contact callbacks into one record per collider pair and turns the records into
 * events between steps. The callbacks only count touching fixture contacts and keep the latest
 * contact points; no component code runs inside them. A later dispatch compares the count with the
 * state at the previous dispatch, builds a separate event list and raises it to both sides. That
 * separation lets handlers change the physics world while events are still being delivered.
 */
#include "platform/physics/ContactTracker.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/FixtureShapes.h"

namespace platform::physics {

// Matches the pair in either order, since the fixtures may come as A-B or B-A. Trigger contacts
// are kept apart from solid ones between the same colliders. The pointer is into pairs_, so it
// holds only until the vector next changes.
ContactTracker::Pair* ContactTracker::find(b2Contact* contact, bool create) {
  Collider2D* a = colliderOf(contact->GetFixtureA());
  Collider2D* b = colliderOf(contact->GetFixtureB());
  ObjectId ida = a->instanceId(), idb = b->instanceId();
  bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
  for (auto& p : pairs_)
    if (p.trigger == trigger && ((p.idA == ida && p.idB == idb) || (p.idA == idb && p.idB == ida))) return &p;
  if (!create) return nullptr;
  Pair& p = pairs_.emplace_back();
  p.a = a;
  p.b = b;
  p.idA = ida;
  p.idB = idb;
  p.trigger = trigger;
  return &p;
}

void ContactTracker::record(Pair& pair, b2Contact* contact) {
  if (pair.trigger) return;
  b2WorldManifold m;
  contact->GetWorldManifold(&m);
  // Box2D's normal runs from fixture A to fixture B; it is flipped when this contact lists the
  // pair's colliders the other way round, so the stored normal keeps pointing from a to b.
  float sign = colliderOf(contact->GetFixtureA())->instanceId() == pair.idA ? 1.0f : -1.0f;
  pair.normal = Vec2{m.normal.x, m.normal.y} * sign;
  pair.pointCount = static_cast<size_t>(contact->GetManifold()->pointCount);
  for (size_t i = 0; i < pair.pointCount; ++i) pair.points[i] = {m.points[i].x, m.points[i].y};
}

void ContactTracker::BeginContact(b2Contact* contact) {
  Pair* p = find(contact, true);
  // The began flag outlives an end in the same interval, so a touch that starts and stops between
  // two dispatches is still reported.
  if (p->touching++ == 0) p->began = true;
  record(*p, contact);
}

void ContactTracker::EndContact(b2Contact* contact) {
  if (Pair* p = find(contact, false); p && p->touching > 0) --p->touching;
}

void ContactTracker::PreSolve(b2Contact* contact, const b2Manifold*) {
  if (Pair* p = find(contact, false)) record(*p, contact);
}

void ContactTracker::dispatch() {
  events_.clear();
  for (auto& p : pairs_) {
    bool touching = p.touching > 0;
    // A brief touch (began set, count back at 0) gives ENTER and then EXIT in one dispatch. A
    // count that falls to 0 and returns to 1 between dispatches gives only STAY.
    if (!p.wasTouching && (touching || p.began))
      events_.push_back({Phase::ENTER, p});
    else if (p.wasTouching && touching)
      events_.push_back({Phase::STAY, p});
    if ((p.wasTouching || p.began) && !touching) events_.push_back({Phase::EXIT, p});
    p.wasTouching = touching;
    p.began = false;
  }
  std::erase_if(pairs_, [](const Pair& p) { return p.touching == 0; });

  // Handlers may enable, disable or destroy colliders, which changes pairs_ but not events_.
  for (const Event& e : events_) {
    // The stored normal points from a to b, so a is pushed against it and takes -1, while b takes
    // 1. The references are read again for the second side because the first side's handlers may
    // have destroyed a collider.
    if (Collider2D* a = e.pair.a.get())
      if (Collider2D* b = e.pair.b.get()) raise(e, *a, *b, -1);
    if (Collider2D* b = e.pair.b.get())
      if (Collider2D* a = e.pair.a.get()) raise(e, *b, *a, 1);
  }
}

void ContactTracker::raise(const Event& e, Collider2D& self, Collider2D& other, float normalSign) {
  SceneObject& target = self.sceneObject();
  if (!target.activeInHierarchy()) return;
  Collision2D collision;
  if (!e.pair.trigger) {
    collision.collider = &other;
    collision.otherCollider = &self;
    if (e.phase != Phase::EXIT) {
      collision.pointCount = e.pair.pointCount;
      for (size_t i = 0; i < e.pair.pointCount; ++i)
        collision.points[i] = {e.pair.points[i], e.pair.normal * normalSign};
    }
  }
  Ref<Collider2D> otherRef(other);
  for (Component* c : target.components()) {
    // An earlier handler in this loop may have destroyed this component or the other collider.
    if (!c->isAlive() || !otherRef) continue;
    Engine::guarded(c, [&] {
      if (e.pair.trigger) {
        switch (e.phase) {
          case Phase::ENTER: c->onTriggerEnter2D(other); break;
          case Phase::STAY: c->onTriggerStay2D(other); break;
          case Phase::EXIT: c->onTriggerExit2D(other); break;
        }
      } else {
        switch (e.phase) {
          case Phase::ENTER: c->onCollisionEnter2D(collision); break;
          case Phase::STAY: c->onCollisionStay2D(collision); break;
          case Phase::EXIT: c->onCollisionExit2D(collision); break;
        }
      }
    });
  }
}

}  // namespace platform::physics
