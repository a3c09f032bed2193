// The market's sliding door: its zone counts the let-through walkers (player, customers and
// pedestrians, thief, dog); the first one in opens both leaves, the last one out shuts them,
// each change playing both leaves' sounds; cars and untagged things change nothing.
#include "game/market/MarketKapiCollider.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "game/market/MarketTypes.h"
#include "tests/game/common/GameFixture.h"

namespace game::test {
namespace {

using Door = MarketKapiCollider;

// Where the leaves stand, in their parent's space: open and shut differ only in x.
constexpr rs::Vec3 kLeaf1Open{4.676f, -25.57294f, -6.517f};
constexpr rs::Vec3 kLeaf2Open{2.186f, -25.57294f, -6.53f};
constexpr rs::Vec3 kLeaf1Shut{3.468f, -25.57294f, -6.517f};
constexpr rs::Vec3 kLeaf2Shut{3.436f, -25.57294f, -6.53f};

struct DoorScene {
    GameWorld w;
    rs::GameObject& door = w.marker("Door", {0, 0, 0});
    rs::GameObject& frame = w.marker("Leaves", {-3.452f, 26.87294f, 6.4235f}, &door);
    rs::GameObject& leaf1 = w.marker("Door1", {}, &frame);
    rs::GameObject& leaf2 = w.marker("Door2", {}, &frame);
    rs::AudioSource& sound1 = leaf1.add<rs::AudioSource>();
    rs::AudioSource& sound2 = leaf2.add<rs::AudioSource>();
    Door* kapi = nullptr;

    DoorScene() {
        registerMarketTypes();
        sound1.clip = sound2.clip = "door";
        auto& zone = door.add<rs::BoxCollider>();
        zone.isTrigger = true;
        zone.center = {0, 1.25f, 0};
        zone.size = {2.5f, 2.3f, 6.0f};
        leaf1.setLocalPosition(kLeaf1Shut);
        leaf2.setLocalPosition(kLeaf2Shut);
        kapi = &door.add<Door>();
        kapi->door1 = &leaf1;
        kapi->door2 = &leaf2;
        kapi->door1AudioSource = &sound1;
        kapi->door2AudioSource = &sound2;
        w.steps(1);
    }
    // Something with a solid capsule, standing well outside the zone.
    rs::GameObject& walker(const std::string& tag) {
        rs::GameObject& o = w.marker(tag.empty() ? "Thing" : tag, {0, 0, -10});
        o.setTag(tag);
        auto& capsule = o.add<rs::CapsuleCollider>();
        capsule.center = {0, 0.9f, 0};
        capsule.radius = 0.3f;
        capsule.height = 1.8f;
        return o;
    }
    void enter(rs::GameObject& o) {
        o.setPosition({0, 0, -1});
        w.steps(1);
    }
    void leave(rs::GameObject& o) {
        o.setPosition({0, 0, -10});
        w.steps(1);
    }
    bool shut() const { return leaf1.localPosition() == kLeaf1Shut && leaf2.localPosition() == kLeaf2Shut; }
    bool open() const { return leaf1.localPosition() == kLeaf1Open && leaf2.localPosition() == kLeaf2Open; }
    int plays() const { return sound1.playCount() + sound2.playCount(); }
};

TEST(MarketKapiCollider, LetsThroughExactlyThePlayerCustomersThiefAndDog) {
    for (const char* tag : {"Player", "Yaya", "Hirsiz", "Dog"}) EXPECT_TRUE(Door::IsValidTag(tag)) << tag;
    for (const char* tag : {"player", "YAYA", "Yaya ", "BotAraba", "PompaAlani", ""}) EXPECT_FALSE(Door::IsValidTag(tag)) << tag;
}

TEST(MarketKapiCollider, OpensForTheFirstWalkerInAndShutsAfterTheLastOneOut) {
    DoorScene s;
    rs::GameObject& player = s.walker("Player");
    rs::GameObject& customer = s.walker("Yaya");

    s.enter(player);
    EXPECT_EQ(s.kapi->inside(), 1);
    EXPECT_EQ(s.sound1.playCount(), 1);
    EXPECT_EQ(s.sound2.playCount(), 1);
    // Both leaves slide at 2 m/s: the first 1.208 m towards +x, the second 1.25 m towards -x.
    s.w.run(0.3f);
    EXPECT_NEAR(s.leaf1.localPosition().x, kLeaf1Shut.x + 0.62f, 0.02f);
    EXPECT_NEAR(s.leaf2.localPosition().x, kLeaf2Shut.x - 0.62f, 0.02f);
    s.w.run(0.36f);
    EXPECT_TRUE(s.open());

    // A second walker only counts.
    s.enter(customer);
    EXPECT_EQ(s.kapi->inside(), 2);
    EXPECT_EQ(s.plays(), 2);
    s.leave(player);
    s.w.run(1);
    EXPECT_TRUE(s.open());
    EXPECT_EQ(s.plays(), 2);

    s.leave(customer);
    EXPECT_EQ(s.kapi->inside(), 0);
    EXPECT_EQ(s.sound1.playCount(), 2);
    EXPECT_EQ(s.sound2.playCount(), 2);
    s.w.run(0.7f);
    EXPECT_TRUE(s.shut());
}

TEST(MarketKapiCollider, CarsAndUntaggedThingsComingAndGoingNeitherOpenItNorShutIt) {
    DoorScene s;
    rs::GameObject& car = s.walker("BotAraba");
    rs::GameObject& thing = s.walker("");
    s.enter(car);
    s.enter(thing);
    s.w.run(1);
    EXPECT_TRUE(s.shut());
    EXPECT_EQ(s.plays(), 0);
    s.leave(car);
    s.leave(thing);
    EXPECT_EQ(s.kapi->inside(), 0);
    EXPECT_EQ(s.plays(), 0);

    // With the dog inside, a car and a thing passing through leave the door open.
    rs::GameObject& dog = s.walker("Dog");
    s.enter(dog);
    s.w.run(1);
    ASSERT_TRUE(s.open());
    const int plays = s.plays();
    s.enter(car);
    s.enter(thing);
    s.leave(car);
    s.leave(thing);
    s.w.run(1);
    EXPECT_TRUE(s.open());
    EXPECT_EQ(s.kapi->inside(), 1);
    EXPECT_EQ(s.plays(), plays);

    // And one left standing in the zone does not keep it open once the dog is out.
    s.enter(car);
    s.leave(dog);
    s.w.run(1);
    EXPECT_TRUE(s.shut());
    EXPECT_EQ(s.kapi->inside(), 0);
}

TEST(MarketKapiCollider, AWalkerArrivingWhileTheLeavesSlideShutSendsThemBackFromWhereTheyAre) {
    DoorScene s;
    rs::GameObject& thief = s.walker("Hirsiz");
    s.enter(thief);
    s.w.run(1);
    s.leave(thief);
    s.w.run(0.2f);
    const float halfway = s.leaf1.localPosition().x;
    EXPECT_LT(halfway, kLeaf1Open.x - 0.3f);
    EXPECT_GT(halfway, kLeaf1Shut.x + 0.3f);
    s.enter(thief);
    EXPECT_GT(s.leaf1.localPosition().x, halfway);
    s.w.run(0.3f);
    EXPECT_TRUE(s.open());
}

// Every clip lasts 0.1 s while one of these lives (the audio module normally tells lengths).
struct ShortClips {
    float (*const real)(const std::string&) = rs::AudioSource::clipLength;
    ShortClips() { rs::AudioSource::clipLength = [](const std::string&) { return 0.1f; }; }
    ~ShortClips() { rs::AudioSource::clipLength = real; }
};

TEST(MarketKapiCollider, RestartsAShortSoundWhileALeafMovesAndStartsNoneAtRest) {
    DoorScene s;
    ShortClips shortClips;
    rs::GameObject& player = s.walker("Player");
    s.enter(player);
    s.w.run(0.7f);
    ASSERT_TRUE(s.open());
    // 0.6 s of travel with a 0.1 s clip: played at the opening and again each time it ended.
    EXPECT_GE(s.sound1.playCount(), 5);
    EXPECT_LE(s.sound1.playCount(), 8);
    const int atRest = s.plays();
    s.w.run(2);
    EXPECT_EQ(s.plays(), atRest);
}

TEST(MarketKapiCollider, SlidesShutAtTheStartFromWhereverTheLeavesWerePlaced) {
    DoorScene s;
    s.leaf1.setLocalPosition(kLeaf1Open);
    s.leaf2.setLocalPosition(kLeaf2Open);
    s.w.run(0.7f);
    EXPECT_TRUE(s.shut());
    EXPECT_GE(s.sound1.playCount(), 1);
}

TEST(MarketKapiCollider, AWalkerRemovedInsideTheZoneCountsAsGone) {
    DoorScene s;
    rs::GameObject& customer = s.walker("Yaya");
    s.enter(customer);
    s.w.run(1);
    customer.remove();
    s.w.steps(1);
    EXPECT_EQ(s.kapi->inside(), 0);
    s.w.run(0.7f);
    EXPECT_TRUE(s.shut());
}

}  // namespace
}  // namespace game::test
