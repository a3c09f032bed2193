// Particle effects (confetti, water sprays, rain, a money burst), drawn as camera-facing round
// dots, or as streaks along their motion (rain). play() starts emitting from the object, stop()
// stops emitting; particles already out live out their lifetime, or end where they first meet a
// solid collider when the effect stops at solids (rain under a roof). Particles move in world
// space (they stay behind a moving emitter).
//
// The play state is kept here, so headless runs and tests see it; the particles themselves are
// simulated only where they are drawn (the renderer calls simulate once per drawn frame) and use
// their own random numbers, never the game's seeded generator.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rs {

class ParticleEffect : public Component {
    RS_COMPONENT(ParticleEffect)
public:
    bool playOnAwake = false;  // starts when the object first becomes active
    bool loop = true;          // emit until stop(); otherwise for `duration` seconds
    float duration = 1;        // seconds of emission when not looping
    int burst = 0;             // particles emitted at once by play()
    float rate = 30;           // particles per second while emitting
    float lifetime = 1.5f;     // seconds
    float speed = 3;           // metres per second at emission
    float spread = 20;         // half-angle of the emission cone around `direction`, degrees
    float size = 0.08f;        // metres across
    float gravity = 9.81f;     // metres per second squared, downwards
    Color color{1, 1, 1, 1};
    bool randomColors = false;   // each particle a bright random hue (confetti)
    Vec3 direction{0, 1, 0};     // emission direction in the object's space
    Vec3 emitterSize{0, 0, 0};   // a box in the object's space to emit from (rain: a wide flat box)
    int maxParticles = 600;      // at most this many out at once
    // Each particle is drawn stretched back along its motion over the distance it travels in this
    // many seconds, `size` wide (0: a round dot `size` across).
    float streak = 0;
    // A particle ends where its path first meets a solid (not trigger) collider: roofs, canopies
    // and walls keep rain out. The path is cast once, when the particle is emitted, along its
    // starting direction, so a collider that moves in later does not stop it.
    bool stopAtSolids = false;

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0, life = 1;
        float stopAge = 1e30f;  // age at which it meets a solid (stopAtSolids)
        Color color;
    };

    void play();
    void stop();
    // Emitting (a non-looping effect stops by itself after `duration` seconds of game time).
    bool isPlaying() const;
    // Emitting, or particles still out.
    bool isAlive() const { return isPlaying() || !particles_.empty(); }

    // Advances the particles by `dt` seconds and emits new ones from the object's pose.
    void simulate(float dt);
    const std::vector<Particle>& particles() const { return particles_; }

protected:
    void componentCreated() override;
    void componentLive(bool live) override;

private:
    float random01();
    void emit(int count);
    // Seconds until a particle leaving `from` with `velocity` meets a solid collider, or a huge
    // value when it meets none within `life` seconds of travel.
    float timeToSolid(Vec3 from, Vec3 velocity, float life) const;

    bool playing_ = false;
    float startTime_ = 0;
    float pending_ = 0;  // fractional particles owed by the rate
    bool burstDue_ = false;
    std::uint32_t rng_ = 0x9E3779B9u;
    std::vector<Particle> particles_;
};

}  // namespace rs
