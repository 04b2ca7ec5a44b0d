/*
 * Checks the arguments of physics queries and forwards them to the physics world of the current
 * engine. Bad input throws before the world or the caller's buffer is touched. The overloads that
 * return a vector delegate to the buffer versions, so both forms share one set of checks.
 */
#include "platform/physics/Physics2D.h"

#include <cmath>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

namespace {

// Looked up on each call, so a query follows whichever engine is current.
physics::PhysicsWorld& world() { return Engine::current().service<physics::PhysicsWorld>(); }

void requireFinite(Vec2 v, const char* what) {
  if (!std::isfinite(v.x) || !std::isfinite(v.y))
    throw std::invalid_argument(std::string("Physics2D: ") + what + " must be finite");
}

void checkRay(Vec2 origin, Vec2 direction, float distance) {
  requireFinite(origin, "the ray origin");
  requireFinite(direction, "the ray direction");
  // NaN needs its own test because it compares false with 0. Infinity passes and is limited later
  // by the world.
  if (std::isnan(distance) || distance < 0)
    throw std::invalid_argument("Physics2D: the ray distance must not be negative");
}

}  // namespace

RaycastHit2D Physics2D::raycast(Vec2 origin, Vec2 direction, float distance) {
  checkRay(origin, direction, distance);
  return world().raycast(origin, direction, distance);
}

std::vector<RaycastHit2D> Physics2D::raycastAll(Vec2 origin, Vec2 direction, float distance) {
  std::vector<RaycastHit2D> hits;
  raycastAll(origin, direction, distance, hits);
  return hits;
}

size_t Physics2D::raycastAll(Vec2 origin, Vec2 direction, float distance, std::vector<RaycastHit2D>& results) {
  checkRay(origin, direction, distance);
  world().raycastAll(origin, direction, distance, results);
  // The world clears the buffer before filling it, so the size counts this query's hits alone.
  return results.size();
}

Collider2D* Physics2D::overlapPoint(Vec2 point) {
  requireFinite(point, "the point");
  return world().overlapPoint(point);
}

std::vector<Collider2D*> Physics2D::overlapPointAll(Vec2 point) {
  std::vector<Collider2D*> hits;
  overlapPointAll(point, hits);
  return hits;
}

size_t Physics2D::overlapPointAll(Vec2 point, std::vector<Collider2D*>& results) {
  requireFinite(point, "the point");
  world().overlapPointAll(point, results);
  return results.size();
}

}  // namespace platform
