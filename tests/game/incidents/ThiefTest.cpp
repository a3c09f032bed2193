// The thief and the bodyguards: the 15 % share, the theft at the end of the route and its
// display, the capture, the one-at-a-time spawner with its bag of templates, and the
// bodyguard's reach, rest and return.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/ParticleEffect.h"
#include "game/incidents/BodyguardHareket.h"
#include "game/incidents/Hirsiz.h"
#include "game/incidents/HirsizSpawner.h"
#include "tests/game/incidents/IncidentsFixture.h"

namespace game::test {
namespace {

// stolenShare works in float, so large balances can differ from exact integer arithmetic, and the
// last case pins that down.
TEST(Hirsiz, TakesFifteenPercentRoundedDownInSinglePrecision) {
    struct Case {
        int balance, taken;
    };
    // 999 gives 149.85 and loses its fraction to become 149, and 6 gives 0.9, so nothing is taken.
    // For 100000000 the exact share is 15000000, but 0.15 as a float is slightly too large and the
    // product rounds to 15000001.
    const Case cases[] = {{1000, 150}, {999, 149}, {7, 1}, {6, 0}, {0, 0}, {100000000, 15000001}};
    for (const Case& c : cases) EXPECT_EQ(Hirsiz::stolenShare(c.balance), c.taken) << "balance " << c.balance;
}

TEST(Hirsiz, TakesExactlyFifteenPercentRoundedDownForEveryBalanceUpTo3495272) {
    int wrong = -1;
    // The loop ends at the first mismatch, so the failure message names the smallest wrong
    // balance. The expected value uses whole numbers only: 999 * 15 / 100 is 14985 / 100, which is
    // 149.
    for (long long b = 0; b <= 3495272 && wrong < 0; ++b)
        if (Hirsiz::stolenShare(static_cast<int>(b)) != static_cast<int>(b * 15 / 100)) wrong = static_cast<int>(b);
    EXPECT_EQ(wrong, -1) << "first balance whose share is off: " << wrong;
}

// A thief copied from a switched-off template at one end of a short route, with his panels,
// sounds and effect as children, and a spawner he re-arms.
struct ThiefScene {
    // Must stay the first member: the initialisers below create their objects in this world, and
    // members are initialised in the order they are declared.
    IncidentsWorld w;
    rs::GameObject& route0 = w.marker("Route0", {4, 0, 0});
    rs::GameObject& route1 = w.marker("Route1", {8, 0, 0});
    rs::Label& money = w.label("Money");
    rs::Label& money2 = w.label("Money2");
    HirsizSpawner& spawner = w.world.create("Spawner").add<HirsizSpawner>();
    rs::GameObject& templ = w.marker("Thief", {0, 0, 0});
    rs::GameObject* thief = nullptr;

    ThiefScene() {
        w.ground({0, 0, 0}, 40, 40);
        templ.setTag("Hirsiz");
        auto& agent = templ.add<rs::NavAgent>();
        agent.speed = 4;
        agent.radius = 0.3f;
        auto& h = templ.add<Hirsiz>();
        h.waypoints = {&route0, &route1};
        h.obje = &templ;
        h.HirsizAlert = &w.marker("Alert", {}, &templ);
        h.WaitingText = &w.marker("Waiting", {}, &templ);
        h.indisciator = &w.marker("Marker", {}, &templ);
        rs::GameObject& panel = w.marker("Stolen", {}, &templ);
        // Hidden on the template, so a copy starts with the panel off and a later check that it is
        // shown proves the theft switched it on. The "Caught" object is prepared the same way.
        panel.setActive(false);
        h.CalinanPara = &panel;
        h.CalinanParaText = &w.marker("StolenText", {}, &panel).add<rs::Label>();
        rs::GameObject& caught = w.marker("Caught", {}, &templ);
        caught.setActive(false);
        h.HirsizYakalandi = &caught;
        h.HirsizAlarm = &w.marker("Alarm", {}, &templ).add<rs::AudioSource>();
        h.HirsizAlarm->loop = true;
        h.punchSound = &w.marker("Punch", {}, &templ).add<rs::AudioSource>();
        h.partikulSistemi = &w.marker("Burst", {}, &templ).add<rs::ParticleEffect>();
        h.hirsizNavMesh = &agent;
        h.paraText = &money;
        h.paraText2 = &money2;
        h.script = &spawner;
        templ.setActive(false);
        templ.setTemplate(true);
        // Starting from false also gives the later checks their meaning: when canSpawn reads true,
        // the departing thief has re-armed the spawner.
        spawner.canSpawn = false;  // the test copies the thief itself
        // Baked last, once the ground exists, and before a test copies a thief whose agent has to
        // walk on it.
        w.bake();
    }
    // The copy is switched on explicitly because its template is switched off. `thief` follows the
    // latest copy only, so after a second call child() and shown() look at the new thief.
    Hirsiz& copyThief(rs::Vec3 at = {0, 0, 0}) {
        thief = &w.world.copy(templ, at, {});
        thief->setActive(true);
        return *thief->get<Hirsiz>();
    }
    // Needs a copyThief() call first, since `thief` is null until then.
    rs::GameObject* child(const char* name) const { return thief->findChild(name); }
    bool shown(const char* name) const { return child(name)->activeSelf(); }
};

TEST(Hirsiz, AtTheEndOfHisRouteTakesHisShareShowsItForThreeSecondsThenGoesAndReArmsTheSpawner) {
    struct Case {
        int balance, left;
        const char* labels;
        const char* panel;
    };
    // 1234567 loses 185185 and keeps 1049382. The balance labels group thousands with commas while
    // the loss panel does not. With a balance of 6 the share is 0, yet the theft still runs its
    // full course and shows "-$ 0".
    const Case cases[] = {{1000, 850, "850", "-$ 150"}, {1234567, 1049382, "1,049,382", "-$ 185185"}, {6, 6, "6", "-$ 0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        ThiefScene s;
        s.w.store().setInt("MoneyPara", c.balance);
        Hirsiz& h = s.copyThief();
        s.w.steps(1);
        rs::GameObject* thief = s.thief;
        const rs::ObjectRef thiefLink(thief);  // made while he lives: it reads empty once he is gone
        EXPECT_TRUE(s.shown("Alert"));
        EXPECT_FALSE(s.shown("Waiting"));
        EXPECT_FALSE(s.shown("Marker"));
        EXPECT_TRUE(h.HirsizAlarm->isPlaying());
        // The route is 8 units long and his speed is 4, so he needs about two seconds. One second
        // in he is still on his way, and the waiting text and marker must have appeared before any
        // theft.
        s.w.run(1.0f);
        EXPECT_TRUE(s.shown("Waiting"));
        EXPECT_TRUE(s.shown("Marker"));

        ASSERT_TRUE(s.w.runUntil([&] { return h.stolen(); }, 10));
        EXPECT_EQ(s.w.money(), c.left);
        EXPECT_EQ(s.money.text, c.labels);
        EXPECT_EQ(s.money2.text, c.labels);
        EXPECT_EQ(h.CalinanParaText->text, c.panel);
        EXPECT_TRUE(s.shown("Stolen"));
        EXPECT_FALSE(s.shown("Alert"));
        EXPECT_FALSE(h.HirsizAlarm->isPlaying());
        // The theft belongs to the last waypoint: he stands within half a unit of Route1, not of
        // Route0, which he passes first.
        EXPECT_LT(horizontalDistance(thief->position(), s.route1.position()), 0.5f);

        const float stoleAt = s.w.now();
        ASSERT_TRUE(s.w.runUntil([&] { return !thiefLink.get(); }, 5));
        EXPECT_NEAR(s.w.now() - stoleAt, 3.0f, 0.05f);
        EXPECT_TRUE(s.spawner.canSpawn);
        EXPECT_EQ(s.w.money(), c.left);  // stolen money never comes back
    }
}

TEST(Hirsiz, WithoutANavigationAgentHeSoundsNoAlarmAndStealsNothing) {
    ThiefScene s;
    s.w.store().setInt("MoneyPara", 1000);
    // Cleared after the scene is built, so the final check covers only what the agentless thief
    // logs.
    rs::log::clearHistory();
    // A thief made in code without an agent.
    rs::GameObject& bare = s.w.marker("BareThief", {0, 0, 0});
    auto& h = bare.add<Hirsiz>();
    h.waypoints = {&s.route0};
    // He gets a waypoint, an alarm and a balance worth robbing, so the missing agent is what keeps
    // him silent and idle.
    h.HirsizAlarm = &s.w.marker("BareAlarm", {}).add<rs::AudioSource>();
    s.w.run(5);
    EXPECT_FALSE(h.HirsizAlarm->isPlaying());
    EXPECT_FALSE(h.stolen());
    EXPECT_EQ(s.w.money(), 1000);
    EXPECT_TRUE(rs::log::history().empty());
}

// A bodyguard without an agent stands where the test puts him, so the reach is exact.
struct Guard {
    // Plain pointers to objects in the world given to addGuard, usable only while that world and
    // the body exist.
    rs::GameObject* body;
    BodyguardHareket* guard;
    rs::Animator* animator;
};
Guard addGuard(GameWorld& w, rs::Vec3 at, rs::GameObject* post, bool withAgent) {
    Guard g;
    g.body = &w.marker("Bodyguard", at);
    if (withAgent) {
        auto& a = g.body->add<rs::NavAgent>();
        a.speed = 6;
        a.radius = 0.3f;
    }
    g.animator = &g.body->add<rs::Animator>();
    g.guard = &g.body->add<BodyguardHareket>();
    g.guard->defaultPosition = post;
    return g;
}

TEST(BodyguardHareket, CatchesAThiefCloserThanOneButNotOneAwayAndTheCaptureTakesNoMoney) {
    for (float gap : {1.0f, 0.99f}) {
        SCOPED_TRACE(gap);
        ThiefScene s;
        s.w.store().setInt("MoneyPara", 1000);
        Hirsiz& h = s.copyThief({0, 0, 0});
        // Cleared before the first frame, so he never sets off and the gap to the guard stays as
        // placed.
        h.waypoints.clear();  // he stands still where he was copied
        s.w.steps(1);
        rs::GameObject& post = s.w.marker("Post", {-10, 0, 0});
        // Measured from where the thief stands after his first frame rather than from the point he
        // was copied to.
        Guard g = addGuard(s.w, s.thief->position() + rs::Vec3{gap, 0, 0}, &post, false);
        s.w.steps(1);
        // The reach is strict: at a distance of exactly 1.0 he is not caught, at 0.99 he is.
        EXPECT_EQ(h.caught(), gap < 1.0f);
        if (gap >= 1.0f) {
            // Out of reach he stays in the chasing state with the walking animation on, even
            // though he has no agent to move him.
            EXPECT_TRUE(g.guard->shouldMove);
            EXPECT_TRUE(g.animator->getBool("IsWalking"));
            continue;
        }
        EXPECT_FALSE(g.guard->shouldMove);
        EXPECT_EQ(h.punchSound->playCount(), 1);
        EXPECT_TRUE(h.partikulSistemi->isPlaying());
        EXPECT_FALSE(h.HirsizAlarm->isPlaying());
        EXPECT_FALSE(s.shown("Alert"));
        EXPECT_TRUE(s.shown("Caught"));
        // The capture halts the thief by setting his agent's speed to zero; he remains in the
        // world for a moment before he is removed.
        EXPECT_EQ(h.hirsizNavMesh->speed, 0.0f);
        const rs::ObjectRef thiefLink(s.thief);
        ASSERT_TRUE(s.w.runUntil([&] { return !thiefLink.get(); }, 1));
        EXPECT_TRUE(s.spawner.canSpawn);
        EXPECT_EQ(s.w.money(), 1000);
    }
}

TEST(BodyguardHareket, CaughtDuringTheLossDisplayTheMoneyStaysTakenAndThePanelGoesWithHim) {
    ThiefScene s;
    s.w.store().setInt("MoneyPara", 1000);
    Hirsiz& h = s.copyThief();
    const rs::ObjectRef thiefLink(s.thief);
    ASSERT_TRUE(s.w.runUntil([&] { return h.stolen(); }, 10));
    rs::GameObject* panel = s.child("Stolen");
    // Called directly, without a guard, to place the capture inside the three seconds of the loss
    // display.
    h.HirsizYakala();
    // The thief is still there 0.38 seconds after the capture and gone by 0.48, long before the
    // display would have ended by itself. The panel is his child, so its pointer must not be used
    // after the second run.
    s.w.run(0.38f);
    EXPECT_TRUE(panel->activeSelf());
    s.w.run(0.1f);
    EXPECT_EQ(s.w.money(), 850);
    EXPECT_FALSE(thiefLink.get());
    EXPECT_TRUE(s.spawner.canSpawn);
}

TEST(BodyguardHareket, ChasesTheThiefThenRestsFiveSecondsAtHisPostBeforeHeChasesAgain) {
    ThiefScene s;
    rs::GameObject& post = s.w.marker("Post", {0, 0, -8});
    rs::GameObject& face = s.w.marker("Face", {-5, 0, -8});  // due west of the post
    Guard g = addGuard(s.w, post.position(), &post, true);
    g.guard->defaultLookAt = &face;
    // With no thief in the world he stays at his post and does not walk.
    s.w.steps(2);
    EXPECT_FALSE(g.animator->getBool("IsWalking"));

    Hirsiz& first = s.copyThief({0, 0, 0});
    // The guard covers the 8 units from his post at speed 6 in under two seconds, while the thief
    // needs about eight for his route.
    s.thief->get<rs::NavAgent>()->speed = 1;  // slow enough to be caught on his way
    ASSERT_TRUE(s.w.runUntil([&] { return first.caught(); }, 10));
    // Checked at once, because `first` refers to a thief who is removed shortly after his capture.
    EXPECT_FALSE(first.stolen());
    EXPECT_FALSE(g.guard->shouldMove);

    // A second thief while he walks back and rests: he is ignored until the rest is over.
    s.w.run(0.5f);
    Hirsiz& second = s.copyThief({0, 0, 6});
    // Without waypoints the second thief stays where he is and cannot reach a theft while the
    // guard rests.
    second.waypoints.clear();
    float restedFrom = -1;
    ASSERT_TRUE(s.w.runUntil(
        [&] {
            // Records only the first frame at the post, so the five seconds are counted from his
            // arrival and exclude the walk back.
            if (restedFrom < 0 && g.guard->IsAtDefaultPosition()) restedFrom = s.w.now();
            return g.guard->shouldMove;
        },
        20));
    EXPECT_FALSE(second.caught());
    EXPECT_NEAR(s.w.now() - restedFrom, 5.0f, 0.1f);
    const rs::Vec3 facing = g.body->forward();
    // West of the post is (-1, 0, 0), so an x below -0.9 allows about 25 degrees of error. He has
    // only just resumed the chase and still faces the way he rested.
    EXPECT_LT(facing.x, -0.9f);  // turned toward defaultLookAt while resting

    ASSERT_TRUE(s.w.runUntil([&] { return second.caught(); }, 10));
}

TEST(BodyguardHareket, ATaggedObjectWithoutAThiefBehaviourIsNotCaughtButHeStillStandsDown) {
    IncidentsWorld w;
    rs::GameObject& post = w.marker("Post", {-10, 0, 0});
    rs::GameObject& decoy = w.marker("Decoy", {0, 0, 0});
    // The guard picks his target by this tag, so an object with no Hirsiz component can still draw
    // him. At 0.5 it is within reach at once.
    decoy.setTag("Hirsiz");
    Guard g = addGuard(w, {0.5f, 0, 0}, &post, false);
    w.steps(1);
    EXPECT_FALSE(g.guard->shouldMove);
    EXPECT_TRUE(decoy.activeSelf());
}

// The spawner's bag: three thief templates (plain tagged objects) that the test removes itself.
TEST(HirsizSpawner, SendsEachOfThreeTemplatesOncePerCycleOfItsBag) {
    // The order of the bag depends on the seed, so several seeds check that the rule holds for
    // more than one order.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        IncidentsWorld w(seed);
        std::vector<rs::ObjectRef> templates;
        for (const char* name : {"A", "B", "C"}) {
            rs::GameObject& t = w.marker(name, {50, 0, 0});
            t.setTag("Hirsiz");
            // Switched off so that findByTag below finds a sent copy and not one of the templates,
            // which carry the same tag.
            t.setActive(false);
            templates.push_back(&t);
        }
        auto& spawner = w.world.create("Spawner").add<HirsizSpawner>();
        spawner.vehiclePrefabs = templates;
        spawner.spawnPoints = {&w.marker("Point", {0, 0, 0})};
        std::vector<std::string> sent;
        for (int i = 0; i < 6; ++i) {
            ASSERT_TRUE(w.runUntil([&] { return w.world.findByTag("Hirsiz") != nullptr; }, 11));
            EXPECT_FALSE(spawner.canSpawn);
            rs::GameObject* copy = w.world.findByTag("Hirsiz");
            // The copy keeps its template's name, which tells which one was drawn. It has to be
            // read before the copy is removed.
            sent.push_back(copy->name());
            copy->remove();
            spawner.CanSpawnTrue();
            // Lets the removal take effect, so the next search cannot find the old copy again.
            w.steps(1);
        }
        // Sends 1 to 3 and 4 to 6 are separate cycles. B, A, C followed by C, A, B passes,
        // although C comes twice in a row; A, B, A fails because its set holds only two names.
        EXPECT_EQ(std::set<std::string>(sent.begin(), sent.begin() + 3).size(), 3u);
        EXPECT_EQ(std::set<std::string>(sent.begin() + 3, sent.end()).size(), 3u);
    }
}

TEST(HirsizSpawner, WithNoTemplatesWarnsOnceAndWaitsUntilReArmed) {
    IncidentsWorld w;
    auto& spawner = w.world.create("Spawner").add<HirsizSpawner>();
    w.run(30);
    EXPECT_EQ(rs::log::historyCount(GatedSpawner::kMissingTemplatesWarning), 1);
    // A failed attempt disarms the spawner just as a sent thief does, which is why thirty seconds
    // bring a single warning.
    EXPECT_FALSE(spawner.canSpawn);
    spawner.CanSpawnTrue();
    // One second is enough here: the re-armed spawner tries again without a long new wait.
    w.run(1);
    EXPECT_EQ(rs::log::historyCount(GatedSpawner::kMissingTemplatesWarning), 2);
}

}  // namespace
}  // namespace game::test
