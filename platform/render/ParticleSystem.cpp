/*
 * Simulates particles and draws them as sprites or plain squares. `update()` feeds frame time to
 * `simulate()`, which moves and expires the living particles first and then emits for the same
 * span through `emitBetween()`. New particles therefore start at age 0 and first move on the next
 * step. Run state gates emission, while living particles keep moving after a stop and freeze only
 * on pause.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/RenderContext.h"

namespace platform {

namespace {
constexpr float GRAVITY = 9.81f;
}

void ParticleSystem::start() {
  hasStarted_ = true;
  if (playOnAwake) play();
}

void ParticleSystem::onEnable() {
  // Skips an enable that comes before `start()`, which begins the first run itself.
  if (hasStarted_ && playOnAwake) play();
}

void ParticleSystem::update() { simulate(static_cast<float>(Time::deltaTime())); }

bool ParticleSystem::emitting() const { return state_ != State::STOPPED && (loop || time_ < duration); }

bool ParticleSystem::isAlive() const { return !particles_.empty() || emitting(); }

void ParticleSystem::play() {
  // Resuming keeps the run time and the emission carry; only a start from stopped resets them.
  if (state_ == State::PAUSED) {
    state_ = State::PLAYING;
    return;
  }
  if (state_ == State::PLAYING) return;
  state_ = State::PLAYING;
  time_ = 0;
  emitCarry_ = 0;
}

void ParticleSystem::stop(bool clearParticles) {
  state_ = State::STOPPED;
  if (clearParticles) particles_.clear();
}

void ParticleSystem::pause() {
  if (state_ == State::PLAYING) state_ = State::PAUSED;
}

void ParticleSystem::emit(int count) {
  Vec3 origin = transform().position();
  // Particles beyond the cap are dropped, not queued for later.
  for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
    float angle = uniform(0, 2 * std::numbers::pi_v<float>);
    Vec3 dir{std::cos(angle), std::sin(angle), 0};
    Particle p;
    // The square root spreads particles evenly over the disc; a plain random radius would crowd
    // the centre. A draw of 0.25 gives half the radius, which encloses a quarter of the area.
    p.position = origin + dir * (shapeRadius * std::sqrt(uniform(0, 1)));
    p.velocity = dir * startSpeed;
    p.lifetime = startLifetime;
    p.size = startSize;
    p.color = startColor;
    particles_.push_back(p);
  }
}

void ParticleSystem::emitBetween(float from, float to) {
  for (auto& b : bursts)
    if (b.time >= from && b.time < to) emit(b.count);
  // Carries fractions between steps: at 10 a second, steps of 0.016 s add 0.16, so the seventh
  // reaches 1.12, emits one and keeps 0.12.
  emitCarry_ += rateOverTime * (to - from);
  int n = static_cast<int>(emitCarry_);
  emitCarry_ -= static_cast<float>(n);
  emit(n);
}

void ParticleSystem::simulate(float seconds) {
  if (state_ == State::PAUSED || seconds <= 0) return;
  for (auto& p : particles_) {
    p.age += seconds;
    // Velocity changes before position, so gravity already acts on this step's movement.
    p.velocity.y -= GRAVITY * gravityModifier * seconds;
    p.position += p.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (emitting() && loop && duration > 0) {
    // A long step may wrap the run more than once; every lap emits its bursts.
    float left = seconds;
    // With duration 5, time 4 and a step of 7, this covers [4, 5), [0, 5) and [0, 1), leaving time
    // at 1.
    while (left > 0) {
      float end = std::min(duration, time_ + left);
      emitBetween(time_, end);
      left -= end - time_;
      time_ = end >= duration ? 0 : end;
    }
  } else if (emitting()) {
    // Also handles looping with a duration of zero or less, which has no lap to wrap, so time
    // simply runs on.
    emitBetween(time_, loop ? time_ + seconds : std::min(time_ + seconds, duration));
    time_ += seconds;
  } else if (state_ == State::PLAYING) {
    // The run is over but particles remain; time goes on counting until they expire.
    time_ += seconds;
  }
  // A finished run with nothing left on screen stops by itself.
  if (state_ == State::PLAYING && !loop && time_ >= duration && particles_.empty()) state_ = State::STOPPED;
}

Bounds ParticleSystem::bounds() const {
  if (particles_.empty()) return {transform().position(), {}};
  Bounds b{particles_.front().position, {}};
  float grow = 0;
  for (auto& p : particles_) {
    b.encapsulate(p.position);
    grow = std::max(grow, p.size);
  }
  b.size += Vec3{grow, grow, 0};
  return b;
}

void ParticleSystem::draw(RenderContext& context) const {
  for (auto& p : particles_) {
    if (sprite_) {
      Vec2 w = sprite_->worldSize();
      // Scales by the longer side, so a sprite of 2 by 1 units at size 1 is drawn 1 by 0.5.
      float scale = p.size / std::max(w.x, w.y);
      context.drawSprite(*sprite_, Mat4::trs(p.position, Quat::identity(), {scale, scale, 1}), p.color,
                         activeMaterial());
    } else {
      float h = p.size / 2;
      Vec3 c = p.position;
      WorldVertex q[6] = {{c + Vec3{-h, -h, 0}, p.color, {}}, {c + Vec3{h, -h, 0}, p.color, {}},
                          {c + Vec3{h, h, 0}, p.color, {}},   {c + Vec3{-h, -h, 0}, p.color, {}},
                          {c + Vec3{h, h, 0}, p.color, {}},   {c + Vec3{-h, h, 0}, p.color, {}}};
      context.drawTriangles(nullptr, q);
    }
  }
}

}  // namespace platform
