// The advertising client: initialisation and loads that finish later, interstitial results on
// the load thread, scripted failures, the full-screen advert the player closes, the banner strip
// and its size, and what happens to outstanding loads when the world goes.
#include "engine/services/AdClient.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/host/GameHost.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"

namespace rs {
namespace {

// The tests advance the world in steps of this length, so the delays of the client pass in
// simulated time and not in real seconds.
constexpr float kFrame = 1.0f / 60.0f;

// What one interstitial load handed to its handler.
struct LoadResult {
    // The handler runs on the load thread while the test reads from the main thread. Only this
    // counter is atomic; the plain fields below may be read once it is seen to be above zero.
    std::atomic<int> calls{0};
    std::shared_ptr<InterstitialAd> ad;
    std::optional<AdError> error;
    std::thread::id thread;
};

// The handler holds its own shared pointer to the result, so the record stays valid even if the
// handler outlives the variable in the test.
AdClient::InterstitialLoadHandler recordInto(const std::shared_ptr<LoadResult>& out) {
    return [out](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
        out->ad = std::move(ad);
        out->error = std::move(error);
        out->thread = std::this_thread::get_id();
        // The counter must go up last. Its atomic increment publishes the writes above it, so a
        // reader that sees 1 also sees the finished advert, error and thread id.
        ++out->calls;
    };
}

class AdClientTest : public ::testing::Test {
protected:
    Engine engine;
    // The world is built from the engine and the client belongs to the world, so the order of
    // these three members matters. The client reference is valid only as long as the world exists.
    std::unique_ptr<World> world = GameHost::makeWorld(engine);
    AdClient& client = AdClient::of(*world);

    // The log history is shared by the whole program. Without clearing it, a message from an
    // earlier test could satisfy historyContains in this one.
    AdClientTest() { log::clearHistory(); }

    // Adding 0.5 rounds to the nearest number of frames, so a float quotient just under a whole
    // number does not lose one: 0.1 seconds gives 6 frames and 1 second gives 60.
    void run(float seconds) {
        const int n = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < n; ++i) world->frame(kFrame);
    }
    // Only starts the load. The returned record stays empty until run has carried the world past
    // the load delay.
    std::shared_ptr<LoadResult> load(const std::string& unit = "unit-a", AdRequest request = {}) {
        auto out = std::make_shared<LoadResult>();
        client.loadInterstitial(unit, request, recordInto(out));
        return out;
    }
    // Taps the centre of a shown button through the event system, as a finger would.
    void tap(const Button& b) {
        // The layout is brought up to date first, because the tap position is computed from the
        // button's rectangle on the screen.
        world->system<UiSystem>()->layout();
        const float x = b.screenRect.x + b.screenRect.w / 2, y = b.screenRect.y + b.screenRect.h / 2;
        // Press and release each get a frame of their own and share the touch id 1, so they are
        // seen as one finger going down and coming up again.
        world->system<Input>()->injectTouch(1, TouchPhase::Began, x, y);
        world->frame(kFrame);
        world->system<Input>()->injectTouch(1, TouchPhase::Ended, x, y);
        world->frame(kFrame);
    }
};

TEST_F(AdClientTest, IsOneClientPerWorldOnItsOwnHostObject) {
    EXPECT_EQ(&AdClient::of(*world), &client);
    EXPECT_EQ(client.object().name(), AdClient::kHostName);
    EXPECT_EQ(client.object().parent(), nullptr);
}

// The delay is bracketed: the run stops 0.05 seconds, or 3 frames, short of it, and then 6 more
// frames carry it across. The last full second shows that the handler is not called again.
TEST_F(AdClientTest, ReportsInitialisationOnTheMainThreadAfterItsDelay) {
    int calls = 0;
    std::thread::id thread;
    client.initialize([&](const AdInitializationStatus& status) {
        ++calls;
        thread = std::this_thread::get_id();
        EXPECT_TRUE(status.ready);
    });
    EXPECT_EQ(calls, 0) << "never during the call";
    run(client.initializeSeconds - 0.05f);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(client.isInitialized());
    run(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(thread, std::this_thread::get_id());
    EXPECT_TRUE(client.isInitialized());
    run(1);
    EXPECT_EQ(calls, 1);
}

// The request is listed as soon as it is made, before a frame has run, and it counts as pending
// until it has been delivered.
TEST_F(AdClientTest, HandsALoadedInterstitialToItsHandlerOnTheLoadThread) {
    auto result = load("unit-a", AdRequest{}.addKeyword("fuel"));
    ASSERT_EQ(client.interstitialLoads().size(), 1u);
    EXPECT_EQ(client.interstitialLoads()[0].unitId, "unit-a");
    EXPECT_EQ(client.interstitialLoads()[0].request.keywords, std::set<std::string>{"fuel"});
    run(client.interstitialLoadSeconds - 0.05f);
    EXPECT_EQ(result->calls, 0);
    EXPECT_EQ(client.pendingLoads(), 1u);
    run(0.1f);
    // Because a headless frame waits for the handler, the result can be read directly after run,
    // without polling.
    ASSERT_EQ(result->calls, 1) << "headless, the frame waits for the handler";
    EXPECT_NE(result->thread, std::this_thread::get_id());
    ASSERT_TRUE(result->ad);
    EXPECT_FALSE(result->error);
    EXPECT_TRUE(result->ad->canShowAd());
    EXPECT_NE(result->ad->responseInfo().find("unit-a"), std::string::npos);
    EXPECT_NE(result->ad->responseInfo().find("fuel"), std::string::npos);
    EXPECT_EQ(client.pendingLoads(), 0u);
}

// A scripted outcome applies to one load. In each round the first load takes the scripted failure
// and the second finds the script empty and is filled. Reusing one client for all codes also shows
// that nothing is left over from the round before.
TEST_F(AdClientTest, FailsScriptedLoadsWithTheirCodeAndFillsOnceTheScriptIsUsedUp) {
    const AdErrorCode codes[] = {AdErrorCode::NoFill, AdErrorCode::NetworkError, AdErrorCode::InvalidRequest,
                                 AdErrorCode::InternalError};
    for (AdErrorCode code : codes) {
        SCOPED_TRACE(adErrorName(code));
        client.scriptInterstitialLoad(code);
        auto failed = load();
        auto filled = load();
        run(client.interstitialLoadSeconds + 0.05f);
        ASSERT_EQ(failed->calls, 1);
        EXPECT_FALSE(failed->ad);
        ASSERT_TRUE(failed->error);
        EXPECT_EQ(failed->error->code, code);
        // The error text has to begin with the name of its code, a colon and a space; the rest of
        // the wording is free.
        EXPECT_EQ(failed->error->text().rfind(std::string(adErrorName(code)) + ": ", 0), 0u) << failed->error->text();
        ASSERT_EQ(filled->calls, 1);
        EXPECT_TRUE(filled->ad);
        EXPECT_FALSE(filled->error);
    }
}

// The script is a queue: the three loads below are matched in order with NoFill, then Fill, then
// nothing, which fills by default. "Fill" therefore takes a place of its own, while "Sometimes" is
// only logged.
TEST_F(AdClientTest, TakesScriptedOutcomesByNameAndRefusesUnknownNames) {
    client.ScriptInterstitialLoad("NoFill");
    client.ScriptInterstitialLoad("Fill");
    client.ScriptInterstitialLoad("Sometimes");
    EXPECT_TRUE(log::historyContains("unknown load outcome \"Sometimes\""));
    auto first = load(), second = load(), third = load();
    run(client.interstitialLoadSeconds + 0.05f);
    ASSERT_TRUE(first->error);
    EXPECT_EQ(first->error->code, AdErrorCode::NoFill);
    EXPECT_TRUE(second->ad);
    EXPECT_TRUE(third->ad) << "the unknown name queued nothing";
}

// The refusal arrives like every other result here, through the handler and after the load delay,
// so callers need only one path for errors.
TEST_F(AdClientTest, FailsALoadWithoutAUnitIdentifierAsAnInvalidRequest) {
    auto result = load("");
    run(client.interstitialLoadSeconds + 0.05f);
    ASSERT_EQ(result->calls, 1);
    EXPECT_FALSE(result->ad);
    ASSERT_TRUE(result->error);
    EXPECT_EQ(result->error->code, AdErrorCode::InvalidRequest);
}

// The handle and the panel on the screen have separate lives: the handle can be shown once and
// then released, but the panel stays until its close button is tapped.
TEST_F(AdClientTest, ShowsAnInterstitialOnceFullScreenUntilThePlayerClosesIt) {
    auto result = load();
    run(client.interstitialLoadSeconds + 0.05f);
    ASSERT_TRUE(result->ad);
    InterstitialAd& ad = *result->ad;
    ad.show();
    EXPECT_FALSE(ad.canShowAd());
    EXPECT_EQ(ad.state(), InterstitialAd::State::Shown);
    ASSERT_TRUE(client.interstitialOnScreen());
    run(0.1f);
    UiSystem& ui = *world->system<UiSystem>();
    // The point tested lies a tenth of the way down the screen, away from the middle, so a panel
    // that covered only the centre would not be hit.
    Widget* top = ui.topTargetAt(ui.viewportWidth() / 2, ui.viewportHeight() * 0.1f);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(canvasOf(top->object())->object().name(), "Interstitial") << "it covers the whole screen";

    ad.destroy();
    EXPECT_TRUE(client.interstitialOnScreen()) << "releasing the advert leaves the panel to the player";
    // Showing a released advert has no effect: its state stays Destroyed.
    ad.show();
    EXPECT_EQ(ad.state(), InterstitialAd::State::Destroyed);

    GameObject* close = client.interstitialPanel()->findChild("CloseButton");
    ASSERT_NE(close, nullptr);
    tap(*close->get<Button>());
    EXPECT_FALSE(client.interstitialOnScreen());
}

// Follows one banner through its life: created but invisible, loaded, hidden, shown again,
// destroyed.
TEST_F(AdClientTest, ShowsABannerOnlyOnceLoadedAndHidesShowsAndDestroysIt) {
    const AdSize size = client.anchoredAdaptiveBannerSize(AdSize::kFullWidth);
    std::shared_ptr<BannerView> banner = client.createBanner("banner-a", size, AdPosition::Top);
    ASSERT_TRUE(banner);
    EXPECT_EQ(client.bannersCreated(), 1);
    EXPECT_FALSE(banner->isVisible());
    banner->loadAd(AdRequest{});
    client.initialize({});  // due sooner: the banner's load must wait through it unharmed
    // By this moment the initialisation has come due and the banner has not, so both kinds of
    // waiting work are in progress at once and must not disturb each other.
    run(client.bannerLoadSeconds - 0.05f);
    EXPECT_TRUE(client.isInitialized());
    EXPECT_FALSE(banner->isVisible());
    run(0.1f);
    ASSERT_TRUE(banner->isVisible());

    GameObject* strip = client.object().findPath("Banner/Strip");
    ASSERT_NE(strip, nullptr);
    const Rect2 r = strip->get<Image>()->screenRect;
    EXPECT_FLOAT_EQ(r.y, 0) << "at the top of the screen";
    EXPECT_FLOAT_EQ(r.w, world->system<UiSystem>()->viewportWidth()) << "at the full width";
    EXPECT_FLOAT_EQ(r.h, size.height);

    // Hiding only deactivates the strip. The same object is active again after show, which is why
    // the pointer fetched above can still be used.
    banner->hide();
    EXPECT_FALSE(banner->isVisible());
    EXPECT_FALSE(strip->activeInHierarchy());
    banner->show();
    EXPECT_TRUE(strip->activeInHierarchy());
    banner->destroy();
    banner->show();
    EXPECT_FALSE(banner->isVisible());
    // The banner's objects are gone after this frame, so the strip pointer must not be used from
    // here on.
    run(kFrame);
    EXPECT_EQ(client.object().findChild("Banner"), nullptr) << "a destroyed banner leaves the screen";
}

// A failed load leaves no "Banner" object behind, so the one found later in this test can only
// belong to the second banner.
TEST_F(AdClientTest, KeepsABannerOffTheScreenWhenItsLoadFailsOrItsHandleIsDropped) {
    client.scriptBannerLoad(AdErrorCode::NoFill);
    auto failed = client.createBanner("banner-a", AdSize{}, AdPosition::Bottom);
    failed->loadAd(AdRequest{});
    run(client.bannerLoadSeconds + 0.05f);
    EXPECT_FALSE(failed->isVisible());
    EXPECT_FALSE(failed->isLoaded());
    EXPECT_EQ(client.object().findChild("Banner"), nullptr);

    auto shown = client.createBanner("banner-b", AdSize{}, AdPosition::Bottom);
    shown->loadAd(AdRequest{});
    run(client.bannerLoadSeconds + 0.05f);
    ASSERT_NE(client.object().findChild("Banner"), nullptr);
    // This was the only handle to the banner. Letting go of it has the same effect as destroy: the
    // strip is gone after the next frame.
    shown.reset();
    run(kFrame);
    EXPECT_EQ(client.object().findChild("Banner"), nullptr) << "the last handle took the strip with it";
}

// The size follows the current viewport, so the viewport is set before each query. Of the two
// landscape screens the relatively wider one gets the lower strip, 52 against 58, and the portrait
// one gets 90.
TEST_F(AdClientTest, SizesTheAdaptiveBannerForTheScreensOrientation) {
    struct Case {
        float viewportW, viewportH, height;
    };
    const Case cases[] = {{1280, 720, 58}, {2400, 1080, 52}, {720, 1280, 90}};
    UiSystem& ui = *world->system<UiSystem>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.viewportW) + " x " + std::to_string(c.viewportH));
        ui.setViewport(c.viewportW, c.viewportH);
        const AdSize full = client.anchoredAdaptiveBannerSize(AdSize::kFullWidth);
        // The width comes back as the full-width marker itself and not as the viewport's width.
        // For a width of 320 the height must stay between 50 and 90 on each of these screens.
        EXPECT_EQ(full.width, AdSize::kFullWidth);
        EXPECT_FLOAT_EQ(full.height, c.height);
        EXPECT_GE(client.anchoredAdaptiveBannerSize(320).height, 50);
        EXPECT_LE(client.anchoredAdaptiveBannerSize(320).height, 90);
    }
}

// Runs both headless and windowed, because the two deliver results differently. An interstitial,
// an initialisation and a banner are all outstanding when the world is destroyed, and no handler
// may run afterwards.
TEST_F(AdClientTest, DropsOutstandingLoadsWhenItsWorldGoes) {
    for (bool headless : {true, false}) {
        SCOPED_TRACE(headless ? "headless" : "windowed");
        Engine e;
        e.headless = headless;
        auto w = GameHost::makeWorld(e);
        AdClient& c = AdClient::of(*w);
        auto pending = std::make_shared<LoadResult>();
        c.loadInterstitial("unit-a", AdRequest{}, recordInto(pending));
        bool initialised = false;
        c.initialize([&](const AdInitializationStatus&) { initialised = true; });
        auto banner = c.createBanner("banner-a", AdSize{}, AdPosition::Top);
        banner->loadAd(AdRequest{});
        w->frame(kFrame);
        // The client reference dies with the world. Only the banner handle, which the test owns,
        // is still used below.
        w.reset();
        EXPECT_EQ(pending->calls, 0);
        EXPECT_FALSE(initialised);
        banner->show();  // inert, and no crash
        banner->loadAd(AdRequest{});
        EXPECT_FALSE(banner->isVisible());
    }
}

TEST_F(AdClientTest, WindowedDeliversOnTheLoadThreadWithoutHoldingUpTheFrame) {
    Engine e;
    e.headless = false;
    auto w = GameHost::makeWorld(e);
    AdClient& c = AdClient::of(*w);
    // With no delay, the load is already due in the first frame.
    c.interstitialLoadSeconds = 0;
    auto result = std::make_shared<LoadResult>();
    c.loadInterstitial("unit-a", AdRequest{}, recordInto(result));
    w->frame(kFrame);
    // In a window the frame does not wait for the handler, so the test polls the counter. The
    // limit of 5 seconds is real time and turns a lost callback into a failed test instead of an
    // endless wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (result->calls == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    ASSERT_EQ(result->calls, 1);
    EXPECT_NE(result->thread, std::this_thread::get_id());
}

}  // namespace
}  // namespace rs
