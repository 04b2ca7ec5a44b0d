/*
 * Base fixture for the physics tests: it sets the frame length to one fixed step and offers
 * helpers that build an object with a collider in one call.
 */
#pragma once

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/testing/EngineTest.h"

// One fixed step per frame, so a test can count physics steps in frames.
class PhysicsTest : public platform::testing::EngineTest {
 protected:
  static constexpr double FIXED_STEP = 0.02;

  void SetUp() override {
    EngineTest::SetUp();
    backend().setFrameStep(FIXED_STEP);
  }

  platform::BoxCollider2D& box(const std::string& name, platform::Vec2 at, platform::Vec2 size,
                               platform::SceneObject* parent = nullptr) {
    platform::SceneObject& o = object(name, parent);
    // The position is relative to the parent if there is one, otherwise to the world.
    o.transform().setLocalPosition(at);
    auto& c = o.addComponent<platform::BoxCollider2D>();
    // An explicit size, so the collider does not depend on any fitting.
    c.setSize(size);
    return c;
  }

  platform::CircleCollider2D& circle(const std::string& name, platform::Vec2 at, float radius) {
    platform::SceneObject& o = object(name);
    o.transform().setLocalPosition(at);
    auto& c = o.addComponent<platform::CircleCollider2D>();
    c.setRadius(radius);
    return c;
  }
};
