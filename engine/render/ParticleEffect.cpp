// Particle emission and simulation, independent of any drawing.
#include "engine/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace rs {

namespace {
Color hue(float h) {
    // A bright colour from a hue in 0..1.
    const float r = std::clamp(std::fabs(h * 6 - 3) - 1, 0.0f, 1.0f);
    const float g = std::clamp(2 - std::fabs(h * 6 - 2), 0.0f, 1.0f);
    const float b = std::clamp(2 - std::fabs(h * 6 - 4), 0.0f, 1.0f);
    return {r, g, b, 1};
}
}  // namespace

void ParticleEffect::componentCreated() {
    rng_ ^= static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(this) >> 4);
    if (rng_ == 0) rng_ = 1;
    if (playOnAwake) play();
}

void ParticleEffect::componentLive(bool live) {
    world().track(*this, live);
    if (live) return;
    // Switched off: nothing stays on screen and it does not come back by itself.
    playing_ = false;
    burstDue_ = false;
    particles_.clear();
}

void ParticleEffect::play() {
    playing_ = true;
    startTime_ = world().time().time;
    pending_ = 0;
    burstDue_ = burst > 0;
}

void ParticleEffect::stop() {
    playing_ = false;
    burstDue_ = false;
}

bool ParticleEffect::isPlaying() const {
    if (!playing_) return false;
    return loop || world().time().time - startTime_ < duration;
}

float ParticleEffect::random01() {
    // xorshift32: cheap, and separate from the game's generator.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return static_cast<float>(rng_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleEffect::emit(int count) {
    const GameObject& o = object();
    const Mat4 toWorld = o.localToWorld();
    const Quat rot = o.rotation();
    Vec3 dir = direction.normalized();
    if (dir.lengthSquared() < 1e-6f) dir = {0, 1, 0};
    // Any two axes across the emission direction, for the cone.
    Vec3 side = std::fabs(dir.y) < 0.9f ? cross({0, 1, 0}, dir).normalized() : cross({1, 0, 0}, dir).normalized();
    Vec3 side2 = cross(dir, side);
    const float maxAngle = std::clamp(spread, 0.0f, 180.0f) * kDegToRad;
    if (particles_.capacity() < static_cast<std::size_t>(std::max(0, maxParticles)))
        particles_.reserve(static_cast<std::size_t>(std::max(0, maxParticles)));
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        Vec3 local{(random01() - 0.5f) * emitterSize.x, (random01() - 0.5f) * emitterSize.y, (random01() - 0.5f) * emitterSize.z};
        p.position = toWorld.transformPoint(local);
        // Uniform over the cone's cap.
        const float cosA = 1 - random01() * (1 - std::cos(maxAngle));
        const float sinA = std::sqrt(std::max(0.0f, 1 - cosA * cosA));
        const float phi = random01() * 2 * kPi;
        Vec3 d = dir * cosA + (side * std::cos(phi) + side2 * std::sin(phi)) * sinA;
        p.velocity = rot.rotate(d) * (speed * (0.75f + 0.5f * random01()));
        p.life = std::max(0.05f, lifetime * (0.8f + 0.4f * random01()));
        p.color = randomColors ? hue(random01()) : color;
        if (randomColors) p.color.a = color.a;
        if (stopAtSolids) p.stopAge = timeToSolid(p.position, p.velocity, p.life);
        particles_.push_back(p);
    }
}

float ParticleEffect::timeToSolid(Vec3 from, Vec3 velocity, float life) const {
    constexpr float kNever = 1e30f;
    const PhysicsWorld* physics = world().system<PhysicsWorld>();
    const float v = velocity.length();
    if (!physics || v < 1e-4f) return kNever;
    const Vec3 dir = velocity / v;
    // Distance along the starting direction: s(t) = v t + a t^2 / 2, with a the part of gravity
    // along it (rain falls nearly straight, so its path stays close to the line).
    const float a = -gravity * dir.y;
    const float reach = v * life + 0.5f * std::max(0.0f, a) * life * life;
    // Trigger zones (damping zones, buy zones) are not surfaces: cast on past them.
    constexpr int kMaxZones = 8;
    float travelled = 0;
    Vec3 origin = from;
    for (int i = 0; i < kMaxZones && travelled < reach; ++i) {
        const auto hit = physics->raycast(origin, dir, reach - travelled);
        if (!hit) return kNever;
        travelled += hit->distance;
        if (!hit->collider->isTrigger) {
            if (std::fabs(a) < 1e-4f) return travelled / v;
            const float disc = v * v + 2 * a * travelled;
            return disc < 0 ? kNever : (std::sqrt(disc) - v) / a;
        }
        constexpr float kStepInside = 0.01f;  // a cast from inside a zone passes through it
        origin = hit->point + dir * kStepInside;
        travelled += kStepInside;
    }
    return kNever;
}

void ParticleEffect::simulate(float dt) {
    dt = std::max(0.0f, dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life || p.age >= p.stopAge; });
    if (!isLive()) return;
    if (burstDue_) {
        burstDue_ = false;
        emit(burst);
    }
    if (isPlaying()) {
        pending_ += std::max(0.0f, rate) * dt;
        const int n = static_cast<int>(pending_);
        pending_ -= static_cast<float>(n);
        emit(n);
    }
}

}  // namespace rs
