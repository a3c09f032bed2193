// Removal: at the end of the frame, with the children; removal hooks; links to removed objects
// read as empty (also once the slot is reused or the world is gone) and steps using them go on.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/support/TestTypes.h"

namespace rs {
namespace {

using fixture::journal;
using fixture::TestRecorder;

constexpr float kFrame = 1.0f / 60.0f;

// Follows a linked recorder each frame; an empty link is logged once and skipped.
class Follower : public Behaviour {
    RS_COMPONENT(Follower)
public:
    Link<TestRecorder> target;
    ObjectRef targetObject;
    int followed = 0, skipped = 0;
    void onFrame() override {
        // Both links are tested because the body uses both: one for the object's position, the
        // other for the recorder's count. They are tested anew each frame, since the target can go
        // between frames.
        if (!target || !targetObject) {
            ++skipped;
            // The step comes here every frame while the link is empty; warnOnce keeps that to a
            // single log line.
            warnOnce("target", "Follower on " + object().path() + ": no target to follow");
            return;
        }
        object().setPosition(targetObject->position());
        target->count += 1;
        ++followed;
    }
};

// Removes another object from its own removal hook.
class RemovesOnRemoval : public Behaviour {
    RS_COMPONENT(RemovesOnRemoval)
public:
    ObjectRef other;
    void onRemove() override {
        // The link is read when the hook runs, because the other object may already be gone by
        // then.
        if (GameObject* o = other.get()) o->remove();
    }
};

class Removal : public ::testing::Test {
protected:
    void SetUp() override { journal().clear(); }
    Engine engine;
    World world{engine};
};

TEST_F(Removal, TakesEffectAtTheEndOfTheFrameWithTheChildrenAndRunsTheirRemovalHooks) {
    GameObject& parent = world.create("P");
    parent.add<TestRecorder>();
    GameObject& child = world.create("C", &parent);
    child.add<TestRecorder>();
    GameObject& grandchild = world.create("G", &child);
    grandchild.add<TestRecorder>();
    GameObject& other = world.create("Other");
    // The plain references above are no good once the objects are freed, so the state after the
    // removal is read through these links.
    ObjectRef p(&parent), c(&child), gc(&grandchild);
    world.frame(kFrame);
    const std::size_t before = world.objectCount();

    parent.remove();
    EXPECT_TRUE(p && c && gc) << "removal waits for the end of the frame";
    // The call marks the object and leaves the freeing to the end of the frame, so references to
    // it still hold until then.
    EXPECT_TRUE(parent.isBeingRemoved());
    journal().clear();
    world.frame(kFrame);
    EXPECT_EQ(journal().count("G:frame"), 1) << "the object still gets the steps of the frame it was removed in";
    EXPECT_FALSE(p);
    EXPECT_FALSE(c);
    EXPECT_FALSE(gc);
    // One remove() takes the parent, the child and the grandchild, so the count drops by three.
    EXPECT_EQ(world.objectCount(), before - 3);
    EXPECT_EQ(world.findByPath("P"), nullptr);
    EXPECT_EQ(world.roots().size(), 1u);
    EXPECT_EQ(world.roots()[0], &other);
    for (const char* name : {"P", "C", "G"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(journal().count(std::string(name) + ":remove"), 1);
        EXPECT_LT(journal().first(std::string(name) + ":disable"), journal().first(std::string(name) + ":remove"));
    }
    // A further frame shows that the removal was carried out once and did not stay queued.
    world.frame(kFrame);
    EXPECT_EQ(journal().count("P:remove"), 1);
}

TEST_F(Removal, AnObjectQueuedByARemovalHookAndFreedWithItsParentInTheSameBatchIsSkipped) {
    GameObject& first = world.create("First");
    GameObject& parent = world.create("Parent");
    GameObject& child = world.create("Child", &parent);
    first.add<RemovesOnRemoval>().other = ObjectRef(&child);
    world.frame(kFrame);
    // The order matters. First is handled before Parent, and its hook queues Child. Parent's
    // removal then frees Child with it, so the queue holds an entry for an object that no longer
    // exists, and that entry has to be skipped.
    first.remove();
    parent.remove();  // frees the child after the hook above has queued it
    world.frame(kFrame);
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(Removal, RemovingAChildLeavesItsParentInPlace) {
    GameObject& parent = world.create("P");
    GameObject& child = world.create("C", &parent);
    world.create("D", &parent);
    child.remove();
    world.frame(kFrame);
    ASSERT_EQ(parent.children().size(), 1u);
    // The remaining child moves up to index 0, so the list keeps no gap for the removed one.
    EXPECT_EQ(parent.children()[0]->name(), "D");
    EXPECT_EQ(world.findByPath("P/C"), nullptr);
}

TEST_F(Removal, LeavesLinksEmptyAndTheStepsUsingThemGoOnWithOneLogLine) {
    GameObject& target = world.create("Target");
    TestRecorder& r = target.add<TestRecorder>();
    Follower& f = world.create("Follower").add<Follower>();
    f.target = &r;
    f.targetObject = &target;
    target.setPosition({3, 0, 0});
    world.frame(kFrame);
    EXPECT_EQ(f.followed, 1);
    EXPECT_EQ(f.object().position(), (Vec3{3, 0, 0}));

    // Cleared so that the count at the end covers just the lines logged from here on.
    log::clearHistory();
    target.remove();
    world.frame(kFrame);
    EXPECT_EQ(f.followed, 2) << "the target lasts until the end of the frame";
    // Ten frames without a target give ten skipped steps but, as checked below, one log line.
    for (int i = 0; i < 10; ++i) world.frame(kFrame);
    EXPECT_FALSE(f.target);
    EXPECT_EQ(f.target.get(), nullptr);
    EXPECT_FALSE(f.targetObject);
    EXPECT_TRUE(f.targetObject.isSet()) << "the link was set; its object is gone";
    EXPECT_EQ(f.skipped, 10);
    EXPECT_EQ(log::historyCount("no target to follow"), 1);
}

TEST_F(Removal, KeepsOldLinksEmptyWhenANewObjectTakesTheFreedSlot) {
    GameObject& a = world.create("A");
    TestRecorder& r = a.add<TestRecorder>();
    ObjectRef old(&a);
    Link<TestRecorder> oldLink(&r);
    a.remove();
    // From here on the references to the object and its recorder must not be used; just the two
    // links may be asked.
    world.frame(kFrame);
    // Several new objects, each with a recorder, give the freed places a chance to be taken again.
    // A link that went by place alone would then find a stranger.
    for (int i = 0; i < 8; ++i) {
        GameObject& b = world.create("B" + std::to_string(i));
        b.add<TestRecorder>();
    }
    EXPECT_EQ(old.get(), nullptr);
    EXPECT_EQ(oldLink.get(), nullptr);
}

TEST_F(Removal, KeepsLinksEmptyOnceTheirWorldIsGoneEvenIfANewWorldTakesItsPlace) {
    // The optional keeps the world inside its own storage, so the second emplace() builds a world
    // at the same address. A link that compared just the world's address would take the new one
    // for its own.
    std::optional<World> w;
    w.emplace(engine);
    GameObject& a = w->create("A");
    ObjectRef link(&a);
    Link<TestRecorder> recorder(&a.add<TestRecorder>());
    // Destroys the world while the links live on. They must be able to tell that it is gone
    // without reading it.
    w.reset();
    w.emplace(engine);  // same storage, as a scene reload may well get
    w->create("B").add<TestRecorder>();
    EXPECT_EQ(link.get(), nullptr);
    EXPECT_EQ(recorder.get(), nullptr);
}

}  // namespace
}  // namespace rs
