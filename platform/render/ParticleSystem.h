#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace platform {

// A small emitter of sprite particles, simulated in world space on scaled time. A run lasts
// `duration` seconds (or repeats while looping); particles fly out in every direction of the
// plane from within `shapeRadius` and live `startLifetime` seconds. Stopping ends emission and
// lets the living particles finish; pausing freezes everything. With `playOnAwake` a run starts
// just before the first update and again whenever the emitter is enabled later, so content can
// set the fields after adding the component.
class ParticleSystem : public Renderer {
 public:
  struct Burst {
    float time = 0;  // seconds into the run
    int count = 0;
  };

  // Run state.
  bool isPlaying() const { return state_ == State::PLAYING; }
  bool isPaused() const { return state_ == State::PAUSED; }
  bool isStopped() const { return state_ == State::STOPPED; }
  // Has particles, or will emit more.
  bool isAlive() const;
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current run.
  float time() const { return time_; }

  // Starts a run (or resumes a paused one).
  void play();
  // Ends emission; with `clear` the particles go at once.
  void stop(bool clear = false);
  void pause();
  void clear() { particles_.clear(); }
  // Runs the simulation forward as frames would.
  void simulate(float seconds);

  float duration = 5;
  bool loop = true;
  bool playOnAwake = true;
  float startLifetime = 5;
  float startSpeed = 5;
  float startSize = 1;  // world units across
  Color startColor = Color::white();
  // Multiplies a pull of 9.81 units a second squared, downwards.
  float gravityModifier = 0;
  float rateOverTime = 10;  // particles a second
  std::vector<Burst> bursts;
  int maxParticles = 1000;
  float shapeRadius = 0;

  // None draws each particle as a plain square of its colour.
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void setSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  // Seeds the emitter's own generator (the shared one is left to the content).
  void setSeed(uint32_t seed) { random_.seed(seed); }

  void start() override;
  void onEnable() override;
  void update() override;
  Bounds bounds() const override;
  void draw(RenderContext& context) const override;

 private:
  enum class State { STOPPED, PLAYING, PAUSED };
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float lifetime = 0;
    float size = 0;
    Color color;
  };

  bool emitting() const;
  void emit(int count);
  // Bursts due in [from, to) of the run, and the steady rate over that span.
  void emitBetween(float from, float to);
  float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }

  State state_ = State::STOPPED;
  float time_ = 0;
  float emitCarry_ = 0;
  bool hasStarted_ = false;
  std::vector<Particle> particles_;
  std::shared_ptr<Sprite> sprite_;
  std::minstd_rand random_{12345};
};

}  // namespace platform
