// The dog button on the real dog-yard template: buying with enough or too little money,
// letting the dog go, the first-frame restore from the owned flag, and the wiring.
#include <string>
#include <vector>

#include "PetFixture.h"
#include "engine/audio/AudioSource.h"
#include "game/common/MoneyLabels.h"

namespace game::pet_test {
namespace {

// Presses the dog button and checks that one press moves everything together: the saved balance
// and owned flag, the money label, the dog, its command panel, the button's look, the sounds and
// the advert request. The path is the same throughout: startWith saves a balance and a flag, loads
// the yard and runs the first frame, which restores the dog from the flag; Dog1Buy then buys or
// lets go depending on that flag. The price is 100000, and letting go costs and refunds nothing.
constexpr rs::Color kRed{1, 0, 0, 1};
constexpr rs::Color kGreen{0.1704772f, 0.4528302f, 0, 1};
// An advert request is recognised by its refusal: this line is logged when a request finds no
// advert ready, so counting it counts the requests.
constexpr const char* kAdvertAsked = "Interstitial ad is not ready yet.";

// Gathers what a press can change behind short readers. They look the objects up at each call, so
// they stay usable after startWith has built a new world.
class HayvanKontrolTest : public PetWorld {
protected:
    HayvanKontrol& button() { return component<HayvanKontrol>("pet.yard"); }
    bool dogOn() { return object("pet.dog").activeSelf(); }
    bool panelOn() { return object("pet.commands").activeSelf(); }
    bool notEnoughOn() { return object("pet.yard/yard.notEnough").activeSelf(); }
    rs::Color buttonColor() { return component<rs::Image>("pet.yard/yard.button").color; }
    std::string buttonText() { return label("pet.yard/yard.buttonText").text; }
    bool played(const char* id) { return component<rs::AudioSource>(id).isPlaying(); }
    int advertRequests() { return rs::log::historyCount(kAdvertAsked); }
    // Both keys have to be saved before load(), because the first frame takes the balance and the
    // flag from the store.
    void startWith(int balance, int owned) {
        store().setInt("MoneyPara", balance);
        store().setInt("Dog1Buy", owned);
        load(/*dogActive=*/false, /*withYard=*/true);
        frame();
    }
};

TEST_F(HayvanKontrolTest, TheTemplatesWiredAsInTheStationLeaveNoRequiredLinkEmpty) {
    load(false, true);
    std::vector<std::string> problems;
    // The lint covers the whole scene; only lines that mention the dog are kept, so a problem
    // elsewhere does not fail this test.
    for (const std::string& line : rs::lintScene(*world))
        if (line.find("Dog") != std::string::npos) problems.push_back(line);
    EXPECT_EQ(problems, std::vector<std::string>{});
}

TEST_F(HayvanKontrolTest, APressBuysTheDogWhenTheBalanceCoversThePriceAndOtherwiseOnlyShowsThePanel) {
    struct Case {
        int balance;
        bool buys;
    };
    // 100000 and 99999 sit on either side of the price: an exact balance is enough, one coin less
    // is not.
    for (const Case c : {Case{100000, true}, Case{99999, false}, Case{250000, true}, Case{0, false}}) {
        SCOPED_TRACE(c.balance);
        startWith(c.balance, 0);
        // A refused press has to rewrite the label too, so a wrong text is planted to show that it
        // did.
        label("hud.money").text = "stale";
        // The log keeps the requests of earlier cases, so only the difference from here counts.
        const int asked = advertRequests();
        button().Dog1Buy();

        // A balance of 250000 leaves 150000; a refused press leaves the balance whole.
        const int left = c.buys ? c.balance - 100000 : c.balance;
        EXPECT_EQ(store().getInt("MoneyPara"), left);
        EXPECT_EQ(label("hud.money").text, formatMoney(left));
        EXPECT_EQ(button().mevcutPara, left);
        EXPECT_EQ(store().getInt("Dog1Buy"), c.buys ? 1 : 0);
        EXPECT_EQ(dogOn(), c.buys);
        EXPECT_EQ(panelOn(), c.buys);
        EXPECT_EQ(notEnoughOn(), !c.buys);
        EXPECT_EQ(buttonColor(), c.buys ? kRed : kGreen);
        EXPECT_EQ(buttonText(), c.buys ? "LET IT GO" : "BUY");
        EXPECT_EQ(played("pet.yard/yard.buy"), c.buys);
        // The click sound belongs to letting the dog go, so neither outcome here plays it.
        EXPECT_FALSE(played("pet.yard/yard.click"));
        EXPECT_EQ(advertRequests(), asked + (c.buys ? 1 : 0));
        world.reset();
    }
}

TEST_F(HayvanKontrolTest, LettingTheDogGoIsFreeAndBuyingItAgainCostsTheFullPrice) {
    startWith(150000, 1);
    EXPECT_TRUE(dogOn());
    // The first frame brings back the dog but not its panel, so the panel is switched on by hand
    // to show that letting go hides it.
    object("pet.commands").setActive(true);  // as the settings menu restores it
    const int asked = advertRequests();

    button().Dog1Buy();
    EXPECT_EQ(store().getInt("Dog1Buy"), 0);
    EXPECT_FALSE(dogOn());
    EXPECT_FALSE(panelOn());
    EXPECT_EQ(buttonColor(), kGreen);
    EXPECT_EQ(buttonText(), "BUY");
    EXPECT_TRUE(played("pet.yard/yard.click"));
    EXPECT_EQ(store().getInt("MoneyPara"), 150000);
    EXPECT_EQ(advertRequests(), asked);
    EXPECT_FALSE(notEnoughOn());

    // The dog is no longer owned, so this press is a purchase: 150000 - 100000 = 50000.
    button().Dog1Buy();
    EXPECT_EQ(store().getInt("MoneyPara"), 50000);
    EXPECT_TRUE(dogOn());
    EXPECT_TRUE(panelOn());
    EXPECT_EQ(advertRequests(), asked + 1);

    button().Dog1Buy();  // let go again, then too poor to buy back
    button().Dog1Buy();
    // The press before last let the dog go for free; the last one was a purchase with 50000
    // against a price of 100000, so it was refused.
    EXPECT_TRUE(notEnoughOn());
    EXPECT_FALSE(dogOn());
    EXPECT_EQ(store().getInt("MoneyPara"), 50000);
}

TEST_F(HayvanKontrolTest, TheFirstFrameRestoresTheDogAndTheButtonFromTheFlagAndLeavesThePanelAlone) {
    struct Case {
        int flag;
        bool owned;
    };
    // A flag of 7 counts as owned just as 1 does.
    for (const Case c : {Case{0, false}, Case{1, true}, Case{7, true}}) {
        SCOPED_TRACE(c.flag);
        startWith(1234, c.flag);
        EXPECT_EQ(dogOn(), c.owned);
        EXPECT_EQ(buttonColor(), c.owned ? kRed : kGreen);
        EXPECT_EQ(buttonText(), c.owned ? "LET IT GO" : "BUY");
        EXPECT_EQ(label("hud.money").text, "1,234");
        EXPECT_EQ(button().mevcutPara, 1234);
        // The panel stays off even with the dog owned; the button's first frame does not touch it.
        EXPECT_FALSE(panelOn());
        world.reset();
    }
    // An owned dog that comes back starts its own first frame: it wanders from the saved needs.
    store().setFloat("Hunger", 42);
    startWith(0, 1);
    // The frame inside startWith switches the dog on; this one gives the dog time for its own
    // first frame.
    frame();
    // The tolerance covers the little hunger lost in a frame or two, about 0.001 each.
    EXPECT_NEAR(dog().getHunger(), 42, 0.01f);
    EXPECT_TRUE(agent().hasDestination());
}

TEST_F(HayvanKontrolTest, TheDogButtonIsPressedThroughTheYardsPanel) {
    startWith(100000, 0);
    EXPECT_FALSE(object("pet.yard/yard.panel").activeSelf());
    auto& tap = component<rs::Button>("pet.yard/yard.button");
    EXPECT_TRUE(tap.invoke());
    EXPECT_TRUE(dogOn());
    // The balance was exactly the price, so nothing is left, which the refusal below relies on.
    EXPECT_EQ(store().getInt("MoneyPara"), 0);
    // The not-enough panel's own button closes it.
    button().Dog1Buy();
    // The press before this one let the dog go; this one tries to buy it back with a balance of 0
    // and is refused.
    button().Dog1Buy();
    ASSERT_TRUE(notEnoughOn());
    EXPECT_TRUE(component<rs::Button>("pet.yard/yard.notEnough.close").invoke());
    EXPECT_FALSE(notEnoughOn());
}

}  // namespace
}  // namespace game::pet_test
