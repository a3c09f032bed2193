// Particle effects: the play state in game time (seen headless too), emission by rate and
// burst, lifetime, gravity and the particle cap, switching off, and rain ending on solids.
#include "engine/render/ParticleEffect.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace rs {
namespace {

class ParticleEffectTest : public ::testing::Test {
protected:
    Engine engine;
    World world{engine};
    GameObject& emitter = world.create("Spray");
    ParticleEffect& fx = emitter.add<ParticleEffect>();

    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 50 + 0.5f); ++i) {
            world.frame(0.02f);
            fx.simulate(0.02f);
        }
    }
};

TEST_F(ParticleEffectTest, PlaysUntilStoppedOrForItsDurationWhenNotLooping) {
    EXPECT_FALSE(fx.isPlaying());
    fx.play();
    run(3);
    EXPECT_TRUE(fx.isPlaying());
    fx.stop();
    EXPECT_FALSE(fx.isPlaying());
    EXPECT_TRUE(fx.isAlive()) << "particles already out live on";
    run(3);
    EXPECT_FALSE(fx.isAlive());

    fx.loop = false;
    fx.duration = 0.5f;
    fx.play();
    run(0.4f);
    EXPECT_TRUE(fx.isPlaying());
    run(0.2f);
    EXPECT_FALSE(fx.isPlaying());
}

TEST_F(ParticleEffectTest, NonLoopingEffectsEndInGameTimeWithoutBeingDrawn) {
    fx.loop = false;
    fx.duration = 1;
    fx.play();
    for (int i = 0; i < 60; ++i) world.frame(0.02f);  // headless: nobody simulates
    EXPECT_FALSE(fx.isPlaying());
}

TEST_F(ParticleEffectTest, EmitsByRateAndBurstAndParticlesFallAndDie) {
    fx.rate = 100;
    fx.burst = 20;
    fx.lifetime = 10;
    fx.speed = 0;
    fx.gravity = 10;
    emitter.setPosition({0, 5, 0});
    fx.play();
    fx.simulate(0.5f);
    EXPECT_NEAR(static_cast<int>(fx.particles().size()), 20 + 50, 1);
    const float y = fx.particles().front().position.y;
    fx.simulate(0.1f);
    EXPECT_LT(fx.particles().front().position.y, y) << "gravity pulls them down";

    fx.stop();
    fx.simulate(13);  // beyond the longest lifetime (lifetime x 1.2)
    EXPECT_TRUE(fx.particles().empty());
}

TEST_F(ParticleEffectTest, NeverHoldsMoreThanItsCap) {
    fx.rate = 10000;
    fx.maxParticles = 50;
    fx.play();
    fx.simulate(1);
    EXPECT_EQ(fx.particles().size(), 50u);
}

TEST_F(ParticleEffectTest, SwitchingTheObjectOffStopsAndClearsIt) {
    fx.play();
    fx.simulate(1);
    ASSERT_FALSE(fx.particles().empty());
    emitter.setActive(false);
    EXPECT_FALSE(fx.isPlaying());
    EXPECT_TRUE(fx.particles().empty());
    emitter.setActive(true);
    EXPECT_FALSE(fx.isPlaying()) << "it does not restart by itself";
}

TEST_F(ParticleEffectTest, PlayOnAwakeStartsWhenTheObjectFirstBecomesActive) {
    GameObject& rain = world.create("Rain");
    rain.setActive(false);
    ParticleEffect& r = rain.add<ParticleEffect>();
    r.playOnAwake = true;
    EXPECT_FALSE(r.isPlaying());
    rain.setActive(true);
    EXPECT_TRUE(r.isPlaying());
}

// Rain over a roof on the left half and a trigger zone on the right half: the roof keeps the
// rain off the ground under it, the zone (not a surface) lets it through, and rain that may
// pass through solids falls on everywhere.
TEST(ParticleRain, EndsOnTheFirstSolidItMeetsAndFallsThroughTriggerZones) {
    for (bool stopAtSolids : {true, false}) {
        SCOPED_TRACE(stopAtSolids);
        Engine engine;
        World world{engine};
        world.addSystem(std::make_unique<PhysicsWorld>(world));
        GameObject& roof = world.create("Roof");
        roof.setPosition({-5, 4, 0});
        roof.add<BoxCollider>().size = {10, 0.2f, 20};
        GameObject& zone = world.create("Zone");
        zone.setPosition({5, 3, 0});
        auto& trigger = zone.add<BoxCollider>();
        trigger.size = {10, 2, 20};
        trigger.isTrigger = true;

        GameObject& cloud = world.create("Rain");
        cloud.setPosition({0, 12, 0});
        auto& rain = cloud.add<ParticleEffect>();
        rain.direction = {0, -1, 0};
        rain.speed = 14;
        rain.spread = 0;
        rain.lifetime = 1;
        rain.rate = 2000;
        rain.maxParticles = 5000;
        rain.emitterSize = {18, 0, 18};
        rain.stopAtSolids = stopAtSolids;
        rain.play();

        int underRoof = 0, underZone = 0;
        for (int i = 0; i < 100; ++i) {
            world.frame(0.02f);
            rain.simulate(0.02f);
            for (const auto& p : rain.particles()) {
                if (p.position.y > 2) continue;
                (p.position.x < 0 ? underRoof : underZone) += 1;
            }
        }
        EXPECT_EQ(underRoof > 0, !stopAtSolids);
        EXPECT_GT(underZone, 1000);
    }
}

}  // namespace
}  // namespace rs
