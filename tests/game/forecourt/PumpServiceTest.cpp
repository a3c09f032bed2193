// The player's work at a pump: taking the nozzle readies the filler of the nearest car, the
// insert (only with a nozzle in hand) and the filling time, the hang-up and the payment.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/platform/KeyStore.h"
#include "engine/ui/Widgets.h"
#include "game/common/MoneyLabels.h"
#include "game/forecourt/PompayiCek.h"
#include "game/forecourt/PompayiTak.h"
#include "tests/game/forecourt/ForecourtFixture.h"

namespace game::test {
namespace {

// Drives the pump prompts by calling their handlers directly, then reads the objects those calls
// should have changed. Taking the nozzle readies a filler, the insert starts a timed filling, and
// the end of the filling swaps the insert prompt for the hang-up prompt, which pays and later
// sends the car off. The stages share the nozzle, whose parent shows where it is, the status text
// and the stored balance, so they must run in that order. Timed steps move only when the test
// world is run, so waits are checked just before and just after they are due.
rs::BoxCollider* boxOf(const rs::GameObject* o) { return o->get<rs::BoxCollider>(); }

TEST(PompayaBak, TakingTheNozzleReadiesTheFillerOfTheCarNearestThatPumpOnly) {
    GameWorld w;
    Pump left = addPump(w, {-6, 0, 0}, "Left");
    Pump right = addPump(w, {6, 0, 0}, "Right");
    // Each car stands beside its own pump; the right-hand car was copied first.
    Car rightCar = addCar(w, {8, 0, 0}, {}, right.prompt, {}, "RightCar");
    // Added second on purpose: code that took the first filler found would ready the right-hand
    // car. Measured from the left pump at x = -6, this car is placed 2 m away and the other 14 m.
    Car leftCar = addCar(w, {-4, 0, 0}, {}, left.prompt, {}, "LeftCar");
    w.steps(1);

    left.prompt->PompayiTut();
    EXPECT_TRUE(leftCar.fillerBox()->enabled());
    EXPECT_FALSE(rightCar.fillerBox()->enabled());
    // The rest of the take.
    EXPECT_TRUE(left.carried->activeSelf());
    EXPECT_EQ(left.liftSound->playCount(), 1);
    EXPECT_FALSE(boxOf(left.body)->enabled());
    EXPECT_EQ(left.nozzle->parent(), left.hold);
    EXPECT_LT(rs::distance(left.nozzle->position(), left.holdPose->position()), 1e-4f);
    EXPECT_EQ(left.nozzle->localScale(), left.holdPose->localScale());
    EXPECT_FALSE(left.canvas->activeSelf());
    EXPECT_TRUE(left.prompt->PompaOK);
    EXPECT_FALSE(right.prompt->PompaOK);
    EXPECT_TRUE(boxOf(right.body)->enabled());

    // Without this second take, the right-hand filler staying off above could also mean that it
    // was wired wrongly and could never come on.
    right.prompt->PompayiTut();
    EXPECT_TRUE(rightCar.fillerBox()->enabled());
}

TEST(PompayaBak, OfTwoFillersExactlyAsNearTheFirstFoundGetsItsCollider) {
    // Both orders are tried so that a pass cannot come from a preference for one side: the winner
    // has to change with the order of creation.
    for (const bool eastFirst : {true, false}) {
        SCOPED_TRACE(eastFirst ? "east filler tagged first" : "west filler tagged first");
        GameWorld w;
        Pump pump = addPump(w, {0, 0, 0});
        auto filler = [&](const char* name, rs::Vec3 at) -> rs::GameObject& {
            rs::GameObject& f = w.marker(name, at);
            f.setTag("PompaAlani");
            f.add<rs::BoxCollider>().setEnabled(false);
            return f;
        };
        rs::GameObject& first = filler(eastFirst ? "East" : "West", {eastFirst ? 2.0f : -2.0f, 1, 0});
        rs::GameObject& second = filler(eastFirst ? "West" : "East", {eastFirst ? -2.0f : 2.0f, 1, 0});
        // Compared exactly, not within a tolerance, because the slightest difference would turn
        // the tie into an ordinary nearest-filler case. Mirroring x (2 and -2) at equal height
        // keeps the two distances identical.
        ASSERT_EQ(rs::distance(pump.body->position(), first.position()),
                  rs::distance(pump.body->position(), second.position()));
        // The expected winner rests on the tag search returning objects in creation order, so that
        // is established before the take.
        ASSERT_EQ(w.world.findAllByTag("PompaAlani").front(), &first);
        pump.prompt->PompayiTut();
        EXPECT_TRUE(boxOf(&first)->enabled());
        EXPECT_FALSE(boxOf(&second)->enabled());
    }
}

TEST(PompayaBak, WithNoFillerOrABoxlessNearestOneItWarnsAndStillHandsOverTheNozzle) {
    struct Case {
        const char* what;
        const char* warning;
    };
    const Case cases[] = {{"only a switched-off filler", PompayaBak::kNoFillerWarning},
                          {"the nearest filler has no box", PompayaBak::kNoBoxWarning}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameWorld w;
        Pump pump = addPump(w, {0, 0, 0});
        // About 1.4 m from the pump against 5.1 m for the other, and left without a box. The far
        // filler has one, so it would be switched on if the search skipped fillers without a
        // collider; it must stay off.
        rs::GameObject& near = w.marker("Near", {1, 1, 0});
        near.setTag("PompaAlani");
        rs::GameObject& far = w.marker("Far", {5, 1, 0});
        far.setTag("PompaAlani");
        far.add<rs::BoxCollider>().setEnabled(false);
        // This compares addresses, not characters, so the table has to name the constant itself; a
        // retyped copy of the text need not match.
        if (c.warning == PompayaBak::kNoFillerWarning) {
            near.setActive(false);
            far.setActive(false);
        }
        pump.prompt->PompayiTut();
        EXPECT_EQ(rs::log::historyCount(c.warning), 1);
        EXPECT_FALSE(boxOf(&far)->enabled());
        EXPECT_TRUE(pump.prompt->PompaOK);
        EXPECT_TRUE(pump.carried->activeSelf());
        EXPECT_EQ(pump.nozzle->parent(), pump.hold);
    }
}

// The insert and hang-up prompts of a car at a pump, wired as the car template wires them.
struct Service {
    // The world must stay declared ahead of the pump: members are initialised in declaration
    // order, and the pump's initialiser already builds into the world.
    GameWorld w;
    Pump pump = addPump(w, {0, 0, 0});
    Car car;
    // Insert prompt.
    PompayiTak* tak = nullptr;
    rs::GameObject* insert = nullptr;
    rs::GameObject* insertButton = nullptr;
    rs::AudioSource* insertSound = nullptr;
    rs::AudioSource* flow = nullptr;
    rs::GameObject* slot = nullptr;
    rs::GameObject* slotPose = nullptr;
    rs::Text3D* status = nullptr;
    // Hang-up prompt.
    PompayiCek* cek = nullptr;
    rs::GameObject* hangUp = nullptr;
    rs::GameObject* hangButton = nullptr;
    rs::AudioSource* hangSound = nullptr;
    std::vector<rs::AudioSource*> thanks;
    rs::AudioSource* earnSound = nullptr;
    rs::GameObject* popup = nullptr;
    rs::Animation* popupAnim = nullptr;
    rs::Label* popupText = nullptr;
    rs::Label* money = nullptr;
    rs::Animation* moneyAnim = nullptr;
    rs::GameObject* smile = nullptr;
    rs::GameObject* restPose = nullptr;

    // `withCamera`: the player's eye stands two metres in front of the filler, facing it.
    explicit Service(std::uint64_t seed = 7, bool withCamera = false) : w(seed) {
        w.ground({0, 0, 0}, 16, 16);
        w.bake();
        pump.prompt->setEnabled(true);
        car = addCar(w, {2, 0, 0}, {}, pump.prompt);
        status = car.status->get<rs::Text3D>();
        // Sits exactly where the holster is and under it, giving the hang-up a known spot to bring
        // the nozzle back to.
        restPose = &w.marker("RestPose", pump.holster->position(), pump.holster);

        insert = &w.marker("InsertPrompt", car.body->position(), car.body);
        insertSound = &insert->add<rs::AudioSource>();
        // A second source on the same object, so both are kept by pointer; a lookup by type could
        // not tell the insert sound from the flow.
        flow = &insert->add<rs::AudioSource>();
        // A looping sound does not run out by itself, so when it is found silent after the
        // filling, something has stopped it.
        flow->loop = true;
        rs::GameObject& insertCanvas = w.marker("InsertCanvas", {}, insert);
        insertButton = &w.marker("InsertButton", {}, &insertCanvas);
        slot = &w.marker("FillerSlot", car.filler->position(), car.body);
        // Offset by 0.15 m from the slot it hangs under. The check on the inserted nozzle allows
        // 0.0001 m, so a nozzle left at the slot's own origin would fail.
        slotPose = &w.marker("FillerPose", car.filler->position() + rs::Vec3{-0.15f, 0, 0}, slot);
        hangUp = &w.marker("HangUpPrompt", car.body->position(), car.body);
        // Starts switched off because the end of the filling is what turns it on; fill() waits for
        // exactly that change.
        hangUp->setActive(false);

        tak = &insert->add<PompayiTak>();
        tak->obje = car.filler;
        tak->uiCanvas = &insertCanvas;
        tak->PompayiAlUI = insertButton;
        tak->ses = insertSound;
        tak->GazDolmaSesi = flow;
        tak->DurumTexti = status;
        tak->PompayiCekObject = hangUp;
        tak->objectToTeleport = pump.nozzle;
        tak->targetObject = slot;
        tak->BurayaTeleport = slotPose;

        hangSound = &hangUp->add<rs::AudioSource>();
        rs::GameObject& voices = w.marker("Thanks", {}, car.body);
        for (int i = 0; i < 3; ++i) thanks.push_back(&voices.add<rs::AudioSource>());
        rs::GameObject& hud = w.marker("HUD", {});
        rs::GameObject& moneyObject = w.marker("Money", {}, &hud);
        money = &moneyObject.add<rs::Label>();
        moneyAnim = &moneyObject.add<rs::Animation>();
        earnSound = &w.marker("EarnSound", {}, &hud).add<rs::AudioSource>();
        popup = &w.marker("Earned", {}, &hud);
        popupAnim = &popup->add<rs::Animation>();
        popupText = &w.marker("EarnedText", {}, popup).add<rs::Label>();
        popup->setActive(false);
        smile = &w.marker("Smile", {}, car.body);
        smile->setActive(false);
        rs::GameObject& hangCanvas = w.marker("HangUpCanvas", {}, hangUp);
        hangButton = &w.marker("HangUpButton", {}, &hangCanvas);

        cek = &hangUp->add<PompayiCek>();
        cek->obje = hangUp;
        cek->uiCanvas = &hangCanvas;
        cek->PompayiAlUI = hangButton;
        cek->ses = hangSound;
        cek->ArabaSesi = car.engineSound;
        cek->DurumTexti = status;
        cek->script = car.leaving;
        cek->objectToTeleport = pump.nozzle;
        cek->targetObject = pump.holster;
        cek->BurayaTeleport = restPose;
        for (rs::AudioSource* t : thanks) cek->ThanksSesler.emplace_back(t);
        cek->MoneyEarn = earnSound;
        cek->MoneyKazanObject = popup;
        cek->MoneyKazanAnim = popupAnim;
        cek->MoneyKazanText = popupText;
        cek->AllMoneyAnim = moneyAnim;
        cek->paraText = money;
        cek->SmileEmoji = smile;
        // The same box that taking the nozzle switches off. The hang-up needs this link to switch
        // it on again.
        cek->pompaBakBoxCollider = boxOf(pump.body);
        if (withCamera) w.camera(car.filler->position() + rs::Vec3{0, 0.65f, -2}, car.filler->position());
        w.steps(1);  // first-frame steps
    }
    // Reads the store afresh at each call and gives 0 if no balance was ever written, as in the
    // tests that set none.
    int balance() const { return w.engine.store->getInt(kMoneyKey, 0); }
};

TEST(PompayiTak, InsertingWithoutANozzleInHandDoesNothingAndWithOneStartsTheFilling) {
    Service s;
    ASSERT_EQ(s.status->text, "Waiting ...");
    s.tak->PompayiTak2();
    EXPECT_FALSE(s.tak->PompaOK);
    EXPECT_EQ(s.insertSound->playCount(), 0);
    EXPECT_EQ(s.pump.nozzle->parent(), s.pump.holster);
    EXPECT_TRUE(s.insertButton->activeSelf());
    EXPECT_EQ(s.w.world.routineCount(), 0u);
    // Longer than the one-second pause that precedes the flow, so a filling that began late would
    // also have changed the text by now.
    s.w.run(2);
    EXPECT_EQ(s.status->text, "Waiting ...");

    s.pump.prompt->PompayiTut();
    ASSERT_TRUE(s.pump.carried->activeSelf());
    s.tak->PompayiTak2();
    EXPECT_FALSE(s.pump.carried->activeSelf());
    EXPECT_EQ(s.insertSound->playCount(), 1);
    EXPECT_EQ(s.pump.nozzle->parent(), s.slot);
    EXPECT_LT(rs::distance(s.pump.nozzle->position(), s.slotPose->position()), 1e-4f);
    EXPECT_FALSE(s.insertButton->activeSelf());
    EXPECT_TRUE(s.tak->PompaOK);
    EXPECT_EQ(s.status->text, "Filling ...");
    EXPECT_EQ(s.status->color, PompayiTak::kFillingColor);
}

TEST(PompayiTak, AnotherPumpsNozzleInHandNeitherShowsTheInsertPromptNorGoesIn) {
    // The camera is asked for because this test watches the insert canvas, which depends on where
    // the player looks.
    Service s(7, true);
    // A second pump whose nozzle goes into the same hand, as at the station.
    Pump other = addPump(s.w, {-6, 0, 0}, "Other");
    other.prompt->targetObject = s.pump.hold;
    other.prompt->BurayaTeleport = s.pump.holdPose;
    // Both pumps now switch the same carried object, so its being active says only that some
    // nozzle is in hand. The insert has to find out whose it is.
    other.prompt->PumpCollider = s.pump.carried;
    other.prompt->setEnabled(true);
    rs::GameObject* canvas = s.tak->uiCanvas.get();

    other.prompt->PompayiTut();  // readies this car's filler, the only one about
    // With the filler's collider on and the eye facing it, a hidden canvas cannot be put down to
    // having nothing to look at.
    ASSERT_TRUE(s.car.fillerBox()->enabled());
    s.w.steps(3);
    EXPECT_FALSE(canvas->activeSelf()) << "the insert prompt shows for another pump's nozzle";
    s.tak->PompayiTak2();
    EXPECT_FALSE(s.tak->PompaOK);
    EXPECT_EQ(s.pump.nozzle->parent(), s.pump.holster);
    EXPECT_EQ(other.nozzle->parent(), s.pump.hold);
    EXPECT_TRUE(s.pump.carried->activeSelf()) << "the carried nozzle was taken from the hand";
    EXPECT_EQ(s.w.world.routineCount(), 0u);

    // Hung back on its own pump, and this pump's nozzle taken instead: the prompt shows.
    other.nozzle->setParent(other.holster);
    // Cleared by hand, since no hang-up ran for the other pump. The take that follows must switch
    // it on itself.
    s.pump.carried->setActive(false);
    s.pump.prompt->PompayiTut();
    s.w.steps(3);
    EXPECT_TRUE(canvas->activeSelf());
    s.tak->PompayiTak2();
    EXPECT_EQ(s.pump.nozzle->parent(), s.slot);
    EXPECT_TRUE(s.tak->PompaOK);
}

TEST(PompayiTak, TheTankIsFullOneSecondPlusTenToThirtySecondsAfterTheInsert) {
    std::vector<float> fillTimes;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        Service s(seed);
        s.pump.prompt->PompayiTut();
        s.tak->PompayiTak2();
        const float insertedAt = s.w.now();
        // 0.98 s and then 0.04 s more bracket the one-second mark: the flow must be silent at 0.98
        // s and playing at 1.02 s.
        s.w.run(0.98f);
        EXPECT_EQ(s.flow->playCount(), 0);
        s.w.run(0.04f);
        EXPECT_TRUE(s.flow->isPlaying());
        ASSERT_TRUE(s.w.runUntil([&] { return s.status->text == "DONE!"; }, 31));
        const float filled = s.w.now() - insertedAt;
        // The pause of 1 s plus a draw of 10 to 30 s gives 11 to 31 s. The upper bound below adds
        // one step, because the end is noticed only on a frame.
        EXPECT_GE(filled, 11.0f - 1e-3f);
        EXPECT_LE(filled, 31.0f + kStep + 1e-3f);
        fillTimes.push_back(filled);
        EXPECT_EQ(s.status->color, PompayiTak::kDoneColor);
        EXPECT_FALSE(s.flow->isPlaying());
        EXPECT_FALSE(s.insert->activeSelf());
        EXPECT_TRUE(s.hangUp->activeSelf());
        EXPECT_EQ(s.flow->playCount(), 1);
    }
    // The draw spans the whole range, not a part of it.
    EXPECT_LT(*std::min_element(fillTimes.begin(), fillTimes.end()), 15.0f);
    // The limits 15 and 27 cut off the lowest and highest fifth of the span from 11 to 31. If
    // draws are even, 40 of them miss a given fifth about once in 7,500 sets, and the fixed seeds
    // make every run repeat the same draws.
    EXPECT_GT(*std::max_element(fillTimes.begin(), fillTimes.end()), 27.0f);
}

// Serves the car up to a full tank, ready for the hang-up.
void fill(Service& s) {
    s.pump.prompt->PompayiTut();
    s.tak->PompayiTak2();
    // The limit of 32 s covers the longest filling, 31 s. A failed ASSERT returns from this helper
    // only, which is also why it has to return void.
    ASSERT_TRUE(s.w.runUntil([&] { return s.hangUp->activeInHierarchy(); }, 32));
    s.w.steps(1);
}

TEST(PompayiCek, ThePaymentAddsFiftyToOneFiftyToTheBalanceAsItStandsAndKeepsMoneyEarnedMeanwhile) {
    Service s;
    // Chosen so that the total passes a million: 999,950 + 300 = 1,000,250 before the payment, and
    // 1,000,300 to 1,000,400 after it. The label then needs two separators.
    s.w.engine.store->setInt(kMoneyKey, 999'950);
    fill(s);
    // Changed after the filling and before the payment, so a balance remembered from an earlier
    // stage would lose these 300.
    s.w.engine.store->setInt(kMoneyKey, s.balance() + 300);  // earned elsewhere while filling
    s.cek->PompayiCek2();
    const int paid = s.cek->eklenenPara;
    EXPECT_GE(paid, 50);
    EXPECT_LE(paid, 150);
    EXPECT_EQ(s.balance(), 1'000'250 + paid);
    EXPECT_EQ(s.money->text, formatMoney(1'000'250 + paid));
    EXPECT_EQ(s.money->text.substr(0, 6), "1,000,");
    EXPECT_EQ(s.popupText->text, std::to_string(paid));

    s.w.run(0.5f);
    // Lands between the payment and the popup. The rest of the hang-up still has to run, and
    // writing back a total worked out earlier would wipe out the 700.
    s.w.engine.store->setInt(kMoneyKey, s.balance() + 700);  // earned while the customer thanks
    s.w.run(4);
    EXPECT_EQ(s.balance(), 1'000'950 + paid);
}

TEST(PompayiCek, AmountsRangeOverFiftyToOneFiftyBothIncluded) {
    Service s;
    fill(s);
    // Both starting values lie outside 50 to 150, so the first amount replaces them and neither
    // can pass for a drawn one.
    int low = 1000, high = 0;
    // No frame runs between the calls, so the amount must be stored within the call itself. With
    // 101 possible amounts, 3,000 even draws are all but certain to include both ends.
    for (int i = 0; i < 3000; ++i) {
        const int before = s.balance();
        s.cek->PompayiCek2();
        ASSERT_EQ(s.balance() - before, s.cek->eklenenPara);
        low = std::min(low, s.cek->eklenenPara);
        high = std::max(high, s.cek->eklenenPara);
    }
    EXPECT_EQ(low, 50);
    EXPECT_EQ(high, 150);
}

TEST(PompayiCek, TheHangUpThanksAndPaysAndTheCarLeavesOneSecondLaterAsThePopupComesForTwoPointThreeFiveSeconds) {
    Service s;
    fill(s);
    // Confirmed here so that the same flag being false after the car leaves shows a real change.
    ASSERT_TRUE(s.pump.prompt->PompaOK);
    s.car.engineSound->setEnabled(false);  // as the car's stop at the pump left it
    s.cek->PompayiCek2();
    EXPECT_EQ(s.hangSound->playCount(), 1);
    EXPECT_TRUE(boxOf(s.pump.body)->enabled());
    EXPECT_EQ(s.pump.nozzle->parent(), s.pump.holster);
    EXPECT_LT(rs::distance(s.pump.nozzle->position(), s.restPose->position()), 1e-4f);
    EXPECT_FALSE(s.status->enabled());
    EXPECT_FALSE(s.hangButton->activeSelf());
    EXPECT_TRUE(s.cek->PompaOK);
    // Which of the three voices speaks is left open, so their play counts are added up: exactly
    // one must have played.
    int voices = 0;
    for (rs::AudioSource* t : s.thanks) voices += t->playCount();
    EXPECT_EQ(voices, 1);
    EXPECT_TRUE(s.smile->activeSelf());

    s.w.run(0.98f);
    EXPECT_FALSE(s.car.leaving->enabled());
    EXPECT_EQ(s.earnSound->playCount(), 0);
    EXPECT_FALSE(s.popup->activeSelf());
    s.w.run(0.04f);
    EXPECT_TRUE(s.car.engineSound->enabled());
    EXPECT_TRUE(s.car.leaving->enabled());
    EXPECT_FALSE(s.pump.prompt->PompaOK);  // StartON freed the pump
    EXPECT_FALSE(s.pump.prompt->enabled());
    EXPECT_EQ(s.earnSound->playCount(), 1);
    EXPECT_TRUE(s.popup->activeSelf());
    EXPECT_EQ(s.popupAnim->playCount(), 1);

    // The popup came at 1 s and is due to go at 3.35 s. This run ends at 3.32 s and the next at
    // 3.38 s, on either side of it.
    s.w.run(2.3f);
    EXPECT_TRUE(s.popup->activeSelf());
    // The balance's animation must wait for the popup to go, so it has not played yet.
    EXPECT_EQ(s.moneyAnim->playCount(), 0);
    s.w.run(0.06f);
    EXPECT_FALSE(s.popup->activeSelf());
    EXPECT_FALSE(s.smile->activeSelf());
    EXPECT_EQ(s.moneyAnim->playCount(), 1);
}

}  // namespace
}  // namespace game::test
