// The banner and the interstitial adverts on the real adverts template: the banner at creation
// and its three operations, the interstitial loaded at the first frame, shown on request and
// reloaded 2 seconds later, failed loads, the every-third-press counter, the no-ads key read at
// every operation, and loads that land on the client's own thread.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "game/monetization/BannerAdsNew.h"
#include "game/monetization/Reklam.h"
#include "tests/game/monetization/MonetizationFixture.h"

namespace game::monetization_test {
namespace {

// Drives the adverts frame by frame and judges them from three sides: the log lines written, what
// the advert slot and the banner handle hold, and what the advert client recorded. A test sets
// saved keys first, then calls load(), then scripts the outcome of a load, and only then runs
// frames, because the first interstitial request goes out in the first frame. The log history
// outlives load(), so counts add up over reloads within one test unless the test clears them. Time
// moves only through frame() and run(), in steps of 1/60 second.
constexpr const char* kLoading = "Loading the interstitial ad.";
constexpr const char* kLoaded = "Interstitial ad loaded with response : ";
constexpr const char* kFailed = "interstitial ad failed to load an ad with error : ";
constexpr const char* kNotReady = "Interstitial ad is not ready yet.";
constexpr const char* kShowing = "Showing interstitial ad.";

// Looks its objects up afresh at each call, since load() replaces the world and a reference kept
// from before would dangle.
class ReklamTest : public MonetizationWorld {
protected:
    Reklam& reklam() { return the<Reklam>(); }
    BannerAdsNew& banner() { return the<BannerAdsNew>(); }
    // Loads the scene and runs until the first interstitial is in the slot.
    void loadWithAdvert() {
        load();
        run(ads().interstitialLoadSeconds + 0.1f);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(reklam().slotContent()) << "the first load fills";
    }
    // Log lines of the advert code (the shop logs its own).
    static int advertLines() {
        // The first letter is left off so that lines with "Interstitial" and "interstitial" both
        // count. The sum is only compared with zero or with an earlier sum, so a line matching
        // both words and counted twice would do no harm.
        return rs::log::historyCount("nterstitial") + rs::log::historyCount("AdClient");
    }
};

TEST_F(ReklamTest, LoadsAnInterstitialAtTheFirstFrameWithTheSettingsUnitAndKeyword) {
    load();
    EXPECT_EQ(rs::log::historyCount(kLoading), 0) << "not before the first frame";
    frame();
    EXPECT_EQ(rs::log::historyCount(kLoading), 1);
    // The client is initialised once, and the first load request goes out in the same frame.
    EXPECT_EQ(ads().initializeCalls(), 1);
    ASSERT_EQ(ads().interstitialLoads().size(), 1u);
    EXPECT_EQ(ads().interstitialLoads()[0].unitId, "test-interstitial");
    EXPECT_EQ(ads().interstitialLoads()[0].request.keywords, std::set<std::string>{"test-keyword"});
    EXPECT_FALSE(reklam().slotContent());
    // The load has been under way since the frame above; the extra 0.05 seconds, three frames,
    // absorbs rounding of the wait.
    run(ads().interstitialLoadSeconds + 0.05f);
    ASSERT_TRUE(reklam().slotContent());
    EXPECT_TRUE(reklam().slotContent()->canShowAd());
    EXPECT_EQ(rs::log::historyCount(kLoaded), 1);
    EXPECT_TRUE(rs::log::historyContains(std::string(kLoaded) + reklam().slotContent()->responseInfo()));
    EXPECT_FALSE(ads().interstitialOnScreen()) << "loading shows nothing";
}

TEST_F(ReklamTest, ShowsTheLoadedAdvertAndLoadsTheNextTwoSecondsOfGameTimeLater) {
    loadWithAdvert();
    // Holding a share of the pointer keeps the first advert alive after the slot drops it, so its
    // state can still be read after the reload.
    std::shared_ptr<rs::InterstitialAd> first = reklam().slotContent();
    reklam().showInterstitialAd();
    EXPECT_EQ(rs::log::historyCount(kShowing), 1);
    EXPECT_TRUE(ads().interstitialOnScreen());
    EXPECT_EQ(reklam().slotContent(), first) << "the shown advert stays in the slot";

    // A second purchase within the 2 seconds finds the shown advert, which cannot show again.
    run(1);
    reklam().showInterstitialAd();
    EXPECT_EQ(rs::log::historyCount(kNotReady), 1);
    EXPECT_EQ(rs::log::historyCount(kLoading), 1) << "a refused request starts no load";

    // Paused game time holds the reload back.
    engine.time.timeScale = 0;
    run(3);
    EXPECT_EQ(rs::log::historyCount(kLoading), 1);
    engine.time.timeScale = 1;
    // Only unpaused time counts: 60 frames before the pause and 63 here make 2.05 seconds, just
    // past the 2 second delay. The 180 paused frames add nothing.
    run(1.05f);
    EXPECT_EQ(rs::log::historyCount(kLoading), 2);
    EXPECT_EQ(first->state(), rs::InterstitialAd::State::Destroyed);
    EXPECT_FALSE(reklam().slotContent()) << "empty while the next load is under way";
    EXPECT_TRUE(ads().interstitialOnScreen()) << "the reload does not wait for the player to close the advert";
    run(ads().interstitialLoadSeconds + 0.05f);
    ASSERT_TRUE(reklam().slotContent());
    // A different object shows that the slot was refilled and not merely made ready again.
    EXPECT_NE(reklam().slotContent(), first);
    reklam().showInterstitialAd();
    EXPECT_EQ(rs::log::historyCount(kShowing), 2);
}

TEST_F(ReklamTest, AFailedLoadLogsOneErrorAndLeavesTheSlotEmptyUntilTheSceneLoadsAgain) {
    load();
    // Has to come after load(), because the client belongs to the world, and before the first
    // frame, which sends the request.
    ads().scriptInterstitialLoad(rs::AdErrorCode::NoFill);
    run(ads().interstitialLoadSeconds + 0.1f);
    EXPECT_EQ(rs::log::historyCount(kFailed), 1);
    EXPECT_TRUE(rs::log::historyContains(std::string(kFailed) + "NoFill: No ad to show."));
    EXPECT_EQ(rs::log::historyCount(kLoaded), 0);
    EXPECT_FALSE(reklam().slotContent());
    reklam().showInterstitialAd();
    EXPECT_EQ(rs::log::historyCount(kNotReady), 1);
    run(10);
    // Still the one request of the first frame: neither the failure, nor the refused show, nor ten
    // seconds of waiting starts another.
    EXPECT_EQ(rs::log::historyCount(kLoading), 1) << "nothing retries";
    EXPECT_EQ(rs::log::historyCount(kFailed), 1);

    load();  // a language change or the end of sleep
    run(ads().interstitialLoadSeconds + 0.1f);
    // Two in all, one for each load of the scene, as the history was not cleared in between. The
    // scripted failure does not carry over.
    EXPECT_EQ(rs::log::historyCount(kLoading), 2);
    EXPECT_TRUE(reklam().slotContent());
}

TEST_F(ReklamTest, WithAdvertsOffAtLoadNothingIsRequestedAndEveryOperationIsSilent) {
    // Set before load() because the banner reads the key at creation, ahead of any frame.
    store().setInt("NoAdsZelkOldu", 1);
    load();
    run(3);
    // Looks for the client's host object by name among the roots, without going through ads().
    EXPECT_FALSE(hasRoot(rs::AdClient::kHostName)) << "no banner, no initialisation, no load";
    EXPECT_FALSE(banner().bannerView);
    banner().hideAd();
    banner().ShowAd();
    banner().DestroyAd();
    reklam().LoadInterstitialAd();
    reklam().showInterstitialAd();
    // Counting goes on with adverts off: the third press brings the counter back to 0, and only
    // the advert request behind it is silent.
    for (int i = 0; i < 3; ++i) reklam().ReklamSayiSay();
    run(3);
    EXPECT_EQ(advertLines(), 0);
    EXPECT_FALSE(hasRoot(rs::AdClient::kHostName));
    EXPECT_EQ(reklam().reklamSayi, 0) << "the counter still counted its three presses";
}

TEST_F(ReklamTest, AdvertsSwitchedOffDuringARunLeaveTheBannerButStopEverythingElse) {
    loadWithAdvert();
    ASSERT_TRUE(banner().bannerView);
    EXPECT_TRUE(banner().bannerView->isVisible());
    reklam().showInterstitialAd();  // schedules the reload
    // Taken after the show, so the lines of the first load and of that show are already in the sum
    // and any later line would raise it.
    const int before = advertLines();
    store().setInt("NoAdsZelkOldu", 1);
    // Both calls find the key set and do nothing, which is why the banner is still visible below.
    banner().hideAd();
    banner().DestroyAd();
    EXPECT_TRUE(banner().bannerView->isVisible()) << "the banner stays until the scene is next loaded";
    reklam().showInterstitialAd();
    // Three seconds carry the game past the reload due 2 seconds after the show; it finds the key
    // set and requests nothing.
    run(3);
    EXPECT_EQ(advertLines(), before) << "the reload already scheduled loads nothing";
    EXPECT_EQ(ads().interstitialLoads().size(), 1u);

    load();
    run(1);
    EXPECT_FALSE(banner().bannerView) << "gone at the next load";
}

// A press adds one, and a counter that lands exactly on 3 asks for an advert and returns to 0.
// From 1, two presses give 2, then 3, so one request and 0. From 3, six presses run from 4 to 9
// and never land on 3, so nothing is asked and 9 stays.
TEST_F(ReklamTest, EveryThirdPressAsksForAnAdvertAndTheCounterStartsOver) {
    struct Case {
        int start;
        int presses;
        bool advertLoaded;
        int shows, refusals, counter;
    };
    const Case cases[] = {
        {0, 2, true, 0, 0, 2},  {0, 3, true, 1, 0, 0},   {0, 3, false, 0, 1, 0}, {0, 6, false, 0, 2, 0},
        {1, 2, true, 1, 0, 0},  {3, 6, true, 0, 0, 9},   {7, 1, true, 0, 0, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("start " + std::to_string(c.start) + ", " + std::to_string(c.presses) + " presses" +
                     (c.advertLoaded ? "" : ", no advert"));
        // Without this the counts of earlier cases would be added to this one, as load() keeps the
        // history.
        rs::log::clearHistory();
        load();
        // With the load failed the slot is empty, so a request shows up as a refusal line instead
        // of a show.
        if (!c.advertLoaded) ads().scriptInterstitialLoad(rs::AdErrorCode::NetworkError);
        run(ads().interstitialLoadSeconds + 0.1f);
        // Set after the frames have run, so the presses start from exactly this value.
        reklam().reklamSayi = c.start;
        for (int i = 0; i < c.presses; ++i) reklam().ReklamSayiSay();
        EXPECT_EQ(rs::log::historyCount(kShowing), c.shows);
        EXPECT_EQ(rs::log::historyCount(kNotReady), c.refusals);
        EXPECT_EQ(reklam().reklamSayi, c.counter);
    }
}

TEST_F(ReklamTest, RequestsOneTopFullWidthBannerWithTheSettingsUnitAtCreation) {
    load();
    ASSERT_TRUE(banner().bannerView) << "requested in the creation step, before any frame";
    // The reference stays valid to the end of the test because DestroyAd keeps the handle and no
    // scene load follows.
    rs::BannerView& view = *banner().bannerView;
    EXPECT_EQ(view.unitId(), "test-banner");
    EXPECT_EQ(view.position(), rs::AdPosition::Top);
    EXPECT_EQ(view.size().width, rs::AdSize::kFullWidth);
    EXPECT_TRUE(view.lastRequest().keywords.empty()) << "the banner request carries no keyword";
    // The view exists from creation but appears only once its own load has landed,
    // bannerLoadSeconds later.
    EXPECT_FALSE(view.isVisible());
    run(ads().bannerLoadSeconds + 0.1f);
    EXPECT_TRUE(view.isVisible());
    EXPECT_EQ(ads().bannersCreated(), 1);

    banner().hideAd();
    EXPECT_FALSE(view.isVisible());
    banner().ShowAd();
    EXPECT_TRUE(view.isVisible());
    banner().DestroyAd();
    EXPECT_FALSE(view.isVisible());
    EXPECT_TRUE(view.isDestroyed());
    ASSERT_TRUE(banner().bannerView) << "the handle is kept";
    // Showing a destroyed banner has no effect, and it does not create a new one either.
    banner().ShowAd();
    EXPECT_FALSE(view.isVisible());
    run(5);
    EXPECT_EQ(ads().bannersCreated(), 1) << "nothing requests a second banner";
}

TEST_F(ReklamTest, ALoadThatLandsAfterTheAdvertBehaviourIsGoneDoesNoHarm) {
    load();
    // This frame sends the request, so the load is already on its way when the behaviour's object
    // is removed.
    frame();
    byId("adverts").remove();
    run(ads().interstitialLoadSeconds + 0.1f);
    EXPECT_EQ(rs::log::historyCount(kLoaded), 1) << "the handler still ran and logged";
}

TEST_F(ReklamTest, TheSlotTakesLoadsLandingOnTheClientsOwnThreadWhileTheGameReadsIt) {
    engine.headless = false;  // results land whenever the load thread gets to them
    load();
    // Results may now land as soon as they are requested, so the slot can be written while the
    // loop below reads it.
    ads().interstitialLoadSeconds = 0;
    // A wall-clock limit, so a load that never lands ends in a failed count below and not in an
    // endless loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // After a show the next load waits 2 seconds of game time, about 120 passes, and the requests
    // made meanwhile are refused. Three shows therefore take the slot through several fills and
    // clearings while it is being read.
    while (rs::log::historyCount(kShowing) < 3 && std::chrono::steady_clock::now() < deadline) {
        reklam().showInterstitialAd();  // reads the slot every frame, as purchases may
        frame();
        std::this_thread::yield();
    }
    EXPECT_EQ(rs::log::historyCount(kShowing), 3);
    EXPECT_EQ(rs::log::historyCount(kFailed), 0);
    // A show uses up its advert, so three shows need at least three finished loads.
    EXPECT_GE(rs::log::historyCount(kLoaded), 3);
}

}  // namespace
}  // namespace game::monetization_test
