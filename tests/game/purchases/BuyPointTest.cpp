// The buy points: the buy rule at and below the price, every slot's key and unlock, the
// restore at load, the zone protocol and missing links.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/TypeRegistry.h"
#include "game/purchases/BuyPoint.h"
#include "tests/game/purchases/PurchasesFixture.h"

namespace game::test {
namespace {

// One buy point with every common link set and two unlockable objects, made while the world
// loads so that its creation step runs after the fields are set (as at a scene load).
struct BuyZone : PurchaseWorld {
    // These pointers refer to objects held by the fixture's world, so they are good only as long
    // as the fixture itself.
    BuyPoint* point = nullptr;
    rs::GameObject *zone = nullptr, *panel = nullptr, *group = nullptr, *dollar = nullptr, *cylinder = nullptr,
                   *notEnough = nullptr;
    rs::GameObject *thingA = nullptr, *thingB = nullptr;  // what slot 1 / slot 2 unlock
    rs::Label* price = nullptr;
    rs::AudioSource* buySound = nullptr;
    rs::ParticleEffect* confetti = nullptr;
    std::string cls;

    // `unlockOn`: whether the class switches its objects on (bays, pumps, house) or off (gates).
    BuyZone(const std::string& className, int urunNo, int fiyat, bool unlockOn = true, bool linkAll = true)
        : cls(className) {
        // Loading stays open when the constructor returns. A test can therefore still set the
        // balance or saved keys before load() or finishLoading() lets the creation step run.
        w.world.beginLoading();
        zone = &on("Zone");
        // The cast is unchecked, so the class name must be that of a registered type derived from
        // BuyPoint.
        point = static_cast<BuyPoint*>(rs::TypeRegistry::instance().create(className, *zone));
        point->UrunNo = urunNo;
        point->Fiyat = fiyat;
        panel = &off("Panel");
        group = &on("BuyGroup");
        dollar = &on("DolarText");
        cylinder = &on("Cylinder");
        notEnough = &off("NotEnough");
        price = &on("Price").add<rs::Label>();
        buySound = &sound("BuySound");
        confetti = &on("Confetti").add<rs::ParticleEffect>();
        confetti->loop = false;
        // Both objects start in the state opposite to the unlocked one, so an unlock shows as a
        // change: a bay starts off and is switched on, a gate starts on and is switched off.
        thingA = unlockOn ? &off("ThingA") : &on("ThingA");
        thingB = unlockOn ? &off("ThingB") : &on("ThingB");
        // Without this block the references stay unset, which is the case the missing link test
        // needs.
        if (linkAll) {
            point->objectToActivate = panel;
            point->paraText = money;
            point->paraText2 = money2;
            point->FiyatText = price;
            point->BuySound = buySound;
            point->konfeti = confetti;
            point->UrunAlGenel = group;
            point->DolarText = dollar;
            point->cylinderText = cylinder;
            point->reklamScript = reklam;
            point->NotEnoughGame = notEnough;
            // The classes name their unlock field differently. Names the class lacks give null and
            // are skipped, so one list serves all the classes; those found here get the object of
            // slot 1.
            for (const char* f : {"ChargingAraba", "EvKapi", "KapiCollider", "BenzinligeGelenAraba"})
                if (rs::ObjectRef* ref = objectField(f)) *ref = thingA;
            // The fields for a second, separate object. Classes without them leave ThingB
            // unlinked, and it must then never change.
            for (const char* f : {"KapiColliderSoccer", "BenzinligeGelenAraba2"})
                if (rs::ObjectRef* ref = objectField(f)) *ref = thingB;
        }
    }

    // Finds the field through the type registry and returns a pointer into the live component, so
    // assigning through it sets the link. Null means that the class has no field of that name.
    rs::ObjectRef* objectField(const std::string& name) {
        const rs::FieldInfo* f = rs::TypeRegistry::instance().find(cls)->field(name);
        return f ? static_cast<rs::ObjectRef*>(f->ptr(*point)) : nullptr;
    }
    // Ends the loading, which runs the creation step, then runs one step for the first frame. The
    // log is cleared last, so a test counts only what is logged after loading.
    void load() {
        w.world.finishLoading();
        w.steps(1);
        rs::log::clearHistory();
    }
    // Calls a buy method by its registered name. The assertion leaves only this helper when the
    // name is unknown; the calling test goes on to its own checks.
    void call(const std::string& op) {
        const rs::OperationInfo* info = rs::TypeRegistry::instance().find(cls)->operation(op);
        ASSERT_NE(info, nullptr) << cls << "." << op;
        info->call(*point, "");
    }
};

// One row per buy method: the class, the method, the slot number that UrunNo would hold, the saved
// key, and what the purchase unlocks.
struct SlotCase {
    const char* cls;
    const char* method;
    int slot;
    const char* key;
    int unlocked;  // 0: nothing, 1: ThingA, 2: ThingB
    bool unlockOn;
};

// Several tests walk this table, so a new row is covered by all of them. The ATM rows unlock
// neither object, the BuyScriptAlan rows all unlock ThingA, and the pump and gate classes have a
// different object for each of their two slots.
const std::vector<SlotCase> kSlots = {
    {"ATMBuyScript", "UrunBuy", 1, "ATMBuy1", 0, true},
    {"ATMBuyScript", "UrunBuy2", 2, "ATMBuy2", 0, true},
    {"ATMBuyScript", "UrunBuy3", 3, "ATMBuy3", 0, true},
    {"ATMBuyScript", "UrunBuy4", 4, "ATMBuy4", 0, true},
    {"ATMBuyScript", "UrunBuy5", 5, "ATMBuy5", 0, true},
    {"BuyScriptAlan", "UrunBuy", 1, "ChargingBuy1", 1, true},
    {"BuyScriptAlan", "UrunBuy2", 2, "ChargingBuy2", 1, true},
    {"BuyScriptAlan", "UrunBuy3", 3, "ChargingBuy3", 1, true},
    {"BuyScriptAlan", "UrunBuy4", 4, "ChargingBuy4", 1, true},
    {"BuyScriptAlan", "UrunBuy5", 5, "ChargingBuy5", 1, true},
    {"BuyScriptAlan", "UrunBuy6", 6, "ChargingBuy6", 1, true},
    {"HouseBuyScript", "HouseSatinAl", 1, "HouseBuy1", 1, true},
    {"BasketBuyScriptr", "UrunBuy", 1, "Basketball1", 1, false},
    {"BasketBuyScriptr", "UrunBuySoccer", 2, "Soccer1", 2, false},
    {"PompaBuyScript", "UrunBuy", 1, "PompaBuy1", 1, true},
    {"PompaBuyScript", "UrunBuy2", 2, "PompaBuy2", 2, true},
    {"WashingBuyScript", "UrunBuy", 1, "WashingBuy1", 1, true},
    {"WashingBuyScript", "UrunBuy2", 2, "WashingBuy2", 1, true},
};

std::string name(const SlotCase& c) { return std::string(c.cls) + "." + c.method; }

TEST(BuyPoint, EverySlotBuysAtExactlyItsPriceWritesItsOwnKeyAndUnlocksItsObject) {
    for (const SlotCase& c : kSlots) {
        SCOPED_TRACE(name(c));
        // UrunNo deliberately names another slot: a buy method does not read it.
        BuyZone z(c.cls, 0, 1500, c.unlockOn);
        z.load();
        // Set after the first frame has run, so the purchase must read the balance anew rather
        // than use what was known at load.
        z.setBalance(1500);
        z.call(c.method);

        EXPECT_EQ(z.store().getInt(c.key, 0), 1);
        EXPECT_EQ(z.balance(), 0);
        // The point's own figure, the saved balance and both labels have to agree after the
        // purchase.
        EXPECT_EQ(z.point->mevcutPara(), 0);
        EXPECT_EQ(z.money->text, "0");
        EXPECT_EQ(z.money2->text, "0");
        EXPECT_EQ(z.buySound->playCount(), 1);
        EXPECT_TRUE(z.confetti->isPlaying());
        EXPECT_FALSE(z.group->activeSelf());
        EXPECT_FALSE(z.dollar->activeSelf());
        EXPECT_FALSE(z.cylinder->activeSelf());
        EXPECT_FALSE(z.notEnough->activeSelf());
        // An object the slot does not unlock must keep its starting state, which is the opposite
        // of unlockOn. For an ATM row that holds for both objects.
        EXPECT_EQ(z.thingA->activeSelf(), c.unlocked == 1 ? c.unlockOn : !c.unlockOn);
        EXPECT_EQ(z.thingB->activeSelf(), c.unlocked == 2 ? c.unlockOn : !c.unlockOn);
        EXPECT_EQ(z.adverts(), 1);
        // No other slot's key was written.
        for (const SlotCase& other : kSlots) {
            // This compares pointers, not text. It works because both rows come from the same
            // table: a row meets its own pointer, and keys with different text have different
            // addresses.
            if (other.key != c.key) {
                EXPECT_FALSE(z.store().peek(other.key).has_value()) << other.key;
            }
        }
    }
}

TEST(BuyPoint, OneCoinShortShowsTheNotEnoughPanelAndChangesNothingElse) {
    for (const SlotCase& c : kSlots) {
        SCOPED_TRACE(name(c));
        BuyZone z(c.cls, c.slot, 1500, c.unlockOn);
        // One below the price of 1500. Together with the purchase at exactly 1500 above, this pins
        // the rule to balance >= price.
        z.setBalance(1499);
        z.load();
        z.call(c.method);

        EXPECT_TRUE(z.notEnough->activeSelf());
        // peek() tells a key that was never written from one written as 0, which getInt() with its
        // fallback of 0 would not.
        EXPECT_FALSE(z.store().peek(c.key).has_value());
        EXPECT_EQ(z.balance(), 1499);
        EXPECT_EQ(z.money->text, "1,499");
        EXPECT_EQ(z.buySound->playCount(), 0);
        EXPECT_FALSE(z.confetti->isPlaying());
        EXPECT_TRUE(z.group->activeSelf());
        EXPECT_TRUE(z.dollar->activeSelf());
        EXPECT_EQ(z.thingA->activeSelf(), !c.unlockOn);
        EXPECT_EQ(z.adverts(), 0);
    }
}

TEST(BuyPoint, CoinsPaidWhileTheZoneIsOpenCountForTheNextBuyAndStayAfterIt) {
    BuyZone z("WashingBuyScript", 1, 500);
    // Less than the price of 500. A purchase judged by this first balance would be refused, while
    // the later 650 allows it and leaves 150.
    z.setBalance(100);
    z.load();
    EXPECT_EQ(z.money->text, "100");
    z.setBalance(650);  // a wash customer paid meanwhile
    z.call("UrunBuy");
    EXPECT_EQ(z.balance(), 150);
    EXPECT_EQ(z.money->text, "150");
    EXPECT_TRUE(z.thingA->activeSelf());
}

TEST(BuyPoint, TheCreationStepRestoresOnlyTheOwnedSlotThatUrunNoNames) {
    for (const SlotCase& c : kSlots) {
        SCOPED_TRACE(name(c));
        BuyZone z(c.cls, c.slot, 1500, c.unlockOn);
        // The key must be saved before loading ends, because the creation step reads it then.
        z.store().setInt(c.key, 1);
        // Called directly instead of load(), which would also run a step and hide an unlock that
        // came a frame late.
        z.w.world.finishLoading();
        // Before any frame: the unlock is in place from the creation step on.
        EXPECT_FALSE(z.dollar->activeSelf());
        EXPECT_FALSE(z.cylinder->activeSelf());
        EXPECT_TRUE(z.group->activeSelf()) << "the buy group stays as the scene has it";
        EXPECT_EQ(z.thingA->activeSelf(), c.unlocked == 1 ? c.unlockOn : !c.unlockOn);
        EXPECT_EQ(z.thingB->activeSelf(), c.unlocked == 2 ? c.unlockOn : !c.unlockOn);
        // A restore is not a purchase, so it must neither play the sound nor ask for an advert.
        EXPECT_EQ(z.buySound->playCount(), 0);
        EXPECT_EQ(z.adverts(), 0);
    }
}

TEST(BuyPoint, TheCreationStepRestoresNothingForAKeyOtherThanOneOrASlotTheClassLacks) {
    struct Case {
        const char* cls;
        int urunNo;
        const char* key;
        int value;
    };
    // Each row saves a key that must not count for the given UrunNo, either because of its value,
    // because it belongs to another slot, or because the class has no such slot.
    const Case cases[] = {
        {"PompaBuyScript", 2, "PompaBuy2", 2},   // owned means exactly 1
        {"PompaBuyScript", 1, "PompaBuy2", 1},   // another slot's key
        {"PompaBuyScript", 0, "PompaBuy1", 1},   // no slot 0
        {"PompaBuyScript", 3, "PompaBuy1", 1},   // beyond the class's slots
        {"HouseBuyScript", 2, "HouseBuy1", 1},
        {"ATMBuyScript", 6, "ATMBuy5", 1},
        {"BasketBuyScriptr", -1, "Basketball1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " UrunNo " + std::to_string(c.urunNo));
        BuyZone z(c.cls, c.urunNo, 100, true);
        z.store().setInt(c.key, c.value);
        z.load();
        EXPECT_TRUE(z.dollar->activeSelf());
        EXPECT_TRUE(z.cylinder->activeSelf());
        EXPECT_FALSE(z.thingA->activeSelf());
        EXPECT_FALSE(z.thingB->activeSelf());
    }
    // An instance with a slot number of no slot still buys through its buttons.
    BuyZone z("PompaBuyScript", 0, 100);
    z.load();
    z.setBalance(100);
    // The method itself decides the slot: UrunNo is 0 here, yet the second key is written and the
    // second object unlocked.
    z.call("UrunBuy2");
    EXPECT_EQ(z.store().getInt("PompaBuy2", 0), 1);
    EXPECT_TRUE(z.thingB->activeSelf());
}

TEST(BuyPoint, TheFirstFrameWritesTheBalanceAndTheGroupedPrice) {
    BuyZone z("HouseBuyScript", 1, 125000);
    // Seven digits need two separators, so the grouping is checked beyond the first one.
    z.setBalance(1234567);
    z.load();
    EXPECT_EQ(z.price->text, "125,000");
    EXPECT_EQ(z.money->text, "1,234,567");
    EXPECT_EQ(z.money2->text, "1,234,567");
}

TEST(BuyPoint, ThePanelFollowsThePlayerInAndOutOfTheZoneAndIgnoresOtherColliders) {
    BuyZone z("ATMBuyScript", 1, 100);
    rs::BoxCollider& trigger = z.zone->add<rs::BoxCollider>();
    trigger.isTrigger = true;
    // With its centre at height 1 the trigger reaches 2 units to each side and from 0 to 2 in
    // height, so the starting places at x = 10 and x = -10 lie well outside.
    trigger.size = {4, 2, 4};
    trigger.center = {0, 1, 0};
    rs::GameObject& player = z.on("Player");
    player.setTag("Player");
    player.setPosition({10, 0, 0});
    player.add<rs::CapsuleCollider>().center = {0, 0.9f, 0};
    rs::GameObject& car = z.on("Car");
    car.setTag("BotAraba");
    car.setPosition({-10, 0, 0});
    car.add<rs::BoxCollider>().size = {1, 1, 1};
    z.load();

    // Raised by half its height, the car's unit box stands on the ground inside the trigger.
    car.setPosition({0, 0.5f, 0});
    z.w.steps(3);
    EXPECT_FALSE(z.panel->activeSelf()) << "a car in the zone opens nothing";

    z.setBalance(777);  // earned since the first frame: the entry shows it
    player.setPosition({0, 0, 0});
    z.w.steps(3);
    EXPECT_TRUE(z.panel->activeSelf());
    EXPECT_EQ(z.money->text, "777");
    EXPECT_EQ(z.money2->text, "777");

    // Below the price of 100, so the press is refused and opens the panel whose state is checked
    // at the end.
    z.setBalance(10);
    z.call("UrunBuy");  // short: the not-enough panel opens
    // The car leaves while the player is still inside; an exit that ignored the tag would close
    // his panel.
    car.setPosition({-10, 0, 0});
    z.w.steps(3);
    EXPECT_TRUE(z.panel->activeSelf()) << "a car leaving closes nothing";

    player.setPosition({10, 0, 0});
    z.w.steps(3);
    EXPECT_FALSE(z.panel->activeSelf());
    EXPECT_TRUE(z.notEnough->activeSelf()) << "leaving the zone does not close the not-enough panel";
}

TEST(BuyPoint, WithEveryLinkMissingAPurchaseStillKeepsTheKeyAndTheBalanceTogether) {
    BuyZone z("BuyScriptAlan", 3, 300, true, /*linkAll=*/false);
    // Marks slot 3 as owned before loading, so the restore too has to cope with empty links.
    z.store().setInt("ChargingBuy3", 1);
    z.setBalance(1000);
    z.load();  // the restore and the first frame run without links
    z.call("UrunBuy3");
    // Owning the slot does not block the method, so both presses pay: 1000 - 300 - 300 = 400.
    z.call("UrunBuy3");  // a second press after a reload-less rebuy: pays again
    EXPECT_EQ(z.balance(), 400);
    EXPECT_EQ(z.store().getInt("ChargingBuy3", 0), 1);
    // An empty balance sends the next press down the refusal path, where the link to the
    // not-enough panel is missing as well.
    z.setBalance(0);
    z.call("UrunBuy");
    EXPECT_FALSE(z.store().peek("ChargingBuy1").has_value());
    EXPECT_EQ(z.balance(), 0);
    // Two presses got as far as the missing sound, but one message is expected. As load() cleared
    // the log, the message must also come from a press and not from the restore.
    EXPECT_EQ(rs::log::historyCount("BuyScriptAlan: BuySound bağlı değil"), 1) << "logged once, not per press";
    EXPECT_TRUE(rs::log::historyContains("BuyScriptAlan: NotEnoughGame bağlı değil"));
}

}  // namespace
}  // namespace game::test
