// The beggar's conversation at the real station, tapped as a player taps it: the refusal and
// both thank-you replies end the conversation, which opens again only after the player has
// looked away and back.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/ui/Widgets.h"
#include "game/incidents/Dilenci.h"
#include "tests/support/SceneLookups.h"
#include "tests/support/Station.h"

namespace {

struct Case {
    const char* reply;  // the button's path
    bool giftFirst;     // the replies to the thanks need a gift first
};

TEST(BeggarConversation, EachReplyEndsItAndItOpensAgainOnlyAfterALookAwayAndBack) {
    for (const Case& c : {Case{"Dialog/Refuse", false}, Case{"Thanks/Reply1", true}, Case{"Thanks/Reply2", true}}) {
        SCOPED_TRACE(c.reply);
        support::Station station(false);
        rs::World& world = station.world();
        rs::GameObject& beggar = support::byId(world, "beggar");
        auto& dilenci = support::component<game::Dilenci>(world, "beggar");
        rs::GameObject* canvas = dilenci.uiCanvas.get();
        ASSERT_NE(canvas, nullptr);
        const rs::Vec3 chest = beggar.position() + rs::Vec3{0, 1.2f, 0};
        const rs::Vec3 front = beggar.position() + beggar.forward() * 2.0f;
        auto button = [&](const std::string& path) -> rs::Button& {
            rs::GameObject* o = world.findByPath("World/Beggar/DialogCanvas/" + path);
            if (!o || !o->get<rs::Button>()) throw std::runtime_error("no button " + path);
            return *o->get<rs::Button>();
        };
        auto lookAtHim = [&] { station.stand(front, chest); };
        auto lookAway = [&] { station.stand(front, front + (front - chest) * 3.0f); };

        lookAtHim();
        station.run(0.2f);
        ASSERT_TRUE(canvas->activeInHierarchy()) << "his dialog does not open while looked at";
        if (c.giftFirst) {
            ASSERT_TRUE(station.tap(button("Dialog/Give10")));
            ASSERT_TRUE(dilenci.DilenciThanks.get()->activeInHierarchy());
        }
        ASSERT_TRUE(station.tap(button(c.reply))) << "the reply cannot be tapped";
        station.run(1.0f);
        EXPECT_FALSE(canvas->activeInHierarchy()) << "the conversation came back while he is still looked at";

        lookAway();
        station.run(0.2f);
        EXPECT_FALSE(canvas->activeInHierarchy());
        lookAtHim();
        station.run(0.2f);
        EXPECT_TRUE(canvas->activeInHierarchy()) << "looked away and back, the conversation does not open";
        EXPECT_TRUE(dilenci.DilenciDiyalog.get()->activeInHierarchy()) << "it opens on his plea";
    }
}

}  // namespace
