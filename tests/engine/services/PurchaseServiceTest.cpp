// The purchase service: product registration and initialisation that finishes later, the
// purchase dialog and the player's answer, scripted outcomes, refused purchases, purchases that
// stay unconsumed until processed (in this run and, on the record beside the save, the next),
// and listeners or services that go away.
#include "engine/services/PurchaseService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/host/GameHost.h"
#include "engine/platform/KeyStore.h"
#include "engine/services/PurchaseRecord.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "tests/support/TestTypes.h"

namespace rs {
namespace {

// Drives the purchase service frame by frame and compares what a recording listener heard with
// what the service and the log report. A test starts the service with a listener, runs frames
// until the listener holds a controller, asks for a purchase through that controller, and settles
// it with the dialog, with Confirm or Cancel, or with a script set beforehand. The answer the
// listener gives then decides whether the purchase is consumed or kept for a later start. The
// tests on the record beside the save replace the world or open the record directly, and do not go
// through the fixture's own service.
constexpr float kFrame = 1.0f / 60.0f;

// Records every call; answers purchases with `answer`.
template <class Base>
class Recorder : public Base {
public:
    using Base::onPurchaseFailed;  // the detailed listener's other overload stays visible
    // Shared ownership, so a controller copied from here can be used after the listener, or even
    // the world, is gone.
    std::shared_ptr<StoreController> controller;
    int initialized = 0;
    // Both overloads of onInitializeFailed write here, so a report that reached the listener twice
    // would show as two entries. The short form stores no message.
    std::vector<std::pair<InitializationFailureReason, std::optional<std::string>>> initFailures;
    std::vector<std::string> purchases;  // product ids
    std::vector<std::string> transactions;
    // Kept apart from detailedFailures so that a test can tell which form of the failure callback
    // the service chose.
    std::vector<std::pair<std::string, PurchaseFailureReason>> plainFailures;
    std::vector<PurchaseFailureDescription> detailedFailures;
    // Read at each delivery, so a test may change it between two deliveries of the same purchase.
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
    std::thread::id thread;

    void onInitialized(std::shared_ptr<StoreController> c, ExtensionProvider&) override {
        controller = std::move(c);
        ++initialized;
        thread = std::this_thread::get_id();
    }
    void onInitializeFailed(InitializationFailureReason r) override { initFailures.push_back({r, std::nullopt}); }
    void onInitializeFailed(InitializationFailureReason r, const std::optional<std::string>& m) override {
        initFailures.push_back({r, m});
    }
    PurchaseProcessingResult processPurchase(const PurchaseEvent& e) override {
        purchases.push_back(e.purchasedProduct.definition.id);
        transactions.push_back(e.purchasedProduct.transactionId);
        thread = std::this_thread::get_id();
        return answer;
    }
    void onPurchaseFailed(const Product& p, PurchaseFailureReason r) override { plainFailures.push_back({p.definition.id, r}); }
};

class DetailedRecorder : public Recorder<DetailedStoreListener> {
public:
    using Recorder<DetailedStoreListener>::onPurchaseFailed;
    // Declaring this overload hides the inherited one of the same name, which is why the using
    // line above is needed. The plain form still lands in plainFailures.
    void onPurchaseFailed(const Product&, const PurchaseFailureDescription& d) override { detailedFailures.push_back(d); }
};
using PlainRecorder = Recorder<StoreListener>;

class PurchaseServiceTest : public ::testing::Test {
protected:
    // The order of these members matters: the world is built from the engine and destroyed before
    // it, and the service reference is taken from that world. Once a test resets or replaces the
    // world, the reference dangles, and the new service has to be fetched with
    // PurchaseService::of.
    Engine engine;
    std::unique_ptr<World> world = GameHost::makeWorld(engine);
    PurchaseService& service = PurchaseService::of(*world);

    // The log history is shared by the tests in the process, so it is emptied for historyContains
    // to find only lines of the current test. The world is already built at this point, so lines
    // logged while making it are dropped too.
    PurchaseServiceTest() { log::clearHistory(); }

    void run(float seconds) {
        // Adding a half rounds to the nearest whole frame, where a plain cast could lose one to
        // float error: 0.1 seconds gives 6 frames, and 0.05 gives 3. Less than half a frame runs
        // nothing.
        const int n = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < n; ++i) world->frame(kFrame);
    }
    ConfigurationBuilder products(std::initializer_list<const char*> ids) {
        // An empty list is allowed and gives a configuration without products, which the failure
        // test relies on.
        ConfigurationBuilder b = ConfigurationBuilder::instance(service.standardModule());
        for (const char* id : ids) b.addProduct(id, ProductType::Consumable);
        return b;
    }
    // Initialised with products "a", "b" and "c".
    template <class L>
    void ready(L& listener) {
        service.initialize(listener, products({"a", "b", "c"}));
        // The extra 0.05 seconds are 3 frames past the end of the wait, so the callback, and any
        // purchase delivered again with it, has come by the time this returns.
        run(service.initializeSeconds + 0.05f);
        // A fatal assertion leaves only this helper; the calling test goes on after it.
        ASSERT_TRUE(listener.controller);
    }
};

TEST_F(PurchaseServiceTest, RegistersTheConfiguredProductsAndReportsInitialisationLater) {
    DetailedRecorder listener;
    ConfigurationBuilder builder = products({"a", "b", "c"});
    // The second "b" has another type on purpose. The list checked below still has 3 entries, all
    // consumable, so the first registration wins and the repeat is only logged.
    builder.addProduct("b", ProductType::NonConsumable);
    EXPECT_TRUE(log::historyContains("the product \"b\" was added twice"));
    service.initialize(listener, builder);
    EXPECT_EQ(listener.initialized, 0);
    // Stops about 3 frames short of the end of the wait; the 6 frames run further down then cross
    // it.
    run(service.initializeSeconds - 0.05f);
    EXPECT_EQ(listener.initialized, 0);
    EXPECT_FALSE(service.isInitialized());
    run(0.1f);
    ASSERT_EQ(listener.initialized, 1);
    EXPECT_EQ(listener.thread, std::this_thread::get_id());
    ASSERT_TRUE(listener.controller);
    const auto& list = listener.controller->products();
    ASSERT_EQ(list.size(), 3u);
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Builds the expected id from the index, 0 for "a" up to 2 for "c", so the products must
        // also keep the order in which they were configured.
        EXPECT_EQ(list[i].definition.id, std::string(1, static_cast<char>('a' + i)));
        EXPECT_EQ(list[i].definition.type, ProductType::Consumable);
    }
    EXPECT_NE(listener.controller->withId("b"), nullptr);
    EXPECT_EQ(listener.controller->withId("z"), nullptr);
}

TEST_F(PurchaseServiceTest, ReportsInitialisationFailuresWithTheirReasonAndAnyMessage) {
    struct Case {
        // The first word names the reason and the rest of the line is the message:
        // "PurchasingUnavailable The store is down" gives that reason and "The store is down".
        // With a single word there is no message at all, rather than an empty one.
        const char* script;  // driver form, or nullptr for an empty configuration
        InitializationFailureReason reason;
        std::optional<std::string> message;
    };
    const Case cases[] = {
        {"AppNotKnown", InitializationFailureReason::AppNotKnown, std::nullopt},
        {"PurchasingUnavailable The store is down", InitializationFailureReason::PurchasingUnavailable, "The store is down"},
        {nullptr, InitializationFailureReason::NoProductsAvailable, "No products were added to the configuration."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script ? c.script : "empty configuration");
        DetailedRecorder listener;
        // The script has to be set before initialize, and it steers that one call. The case
        // without a script fails by itself, because its configuration is empty.
        if (c.script) service.ScriptNextInitialize(c.script);
        service.initialize(listener, c.script ? products({"a"}) : products({}));
        run(service.initializeSeconds + 0.05f);
        EXPECT_EQ(listener.initialized, 0);
        // Exactly one entry: the service must pick one of the two overloads and not call both.
        ASSERT_EQ(listener.initFailures.size(), 1u);
        EXPECT_EQ(listener.initFailures[0].first, c.reason);
        EXPECT_EQ(listener.initFailures[0].second, c.message);
        EXPECT_FALSE(service.isInitialized());
    }
    // A word that is no known reason is reported in the log at once, without an initialisation.
    service.ScriptNextInitialize("Maybe");
    EXPECT_TRUE(log::historyContains("unknown initialisation outcome \"Maybe\""));
}

TEST_F(PurchaseServiceTest, AsksThePlayerAndDeliversAConfirmedPurchaseOnce) {
    DetailedRecorder listener;
    ready(listener);
    listener.controller->initiatePurchase("b");
    ASSERT_TRUE(service.dialogOpen());
    EXPECT_EQ(service.purchaseInProgress(), "b");
    GameObject* dialog = service.dialog();
    EXPECT_EQ(dialog->findChild("Product")->get<Label>()->text, "b");
    // The dialog needs frames to be laid out before a position can be tested against it.
    run(0.1f);
    UiSystem& ui = *world->system<UiSystem>();
    // The point lies in the window's corner, so finding the dialog's canvas there shows that it
    // covers the window and not just the area around its buttons.
    Widget* top = ui.topTargetAt(5, 5);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(canvasOf(top->object())->object().name(), "PurchaseDialog") << "nothing under the dialog can be pressed";
    EXPECT_TRUE(listener.purchases.empty()) << "nothing is bought until the player answers";

    // Pressing the button closes the dialog and delivers the purchase within this call; no frame
    // runs before the checks that follow.
    EXPECT_TRUE(dialog->findChild("BuyButton")->get<Button>()->invoke());
    EXPECT_FALSE(service.dialogOpen());
    ASSERT_EQ(listener.purchases, std::vector<std::string>{"b"});
    EXPECT_FALSE(listener.transactions[0].empty());
    EXPECT_EQ(service.consumedCount(), 1);
    EXPECT_EQ(service.purchaseInProgress(), "");
    // With no dialog open and no purchase under way, a further Confirm must change nothing. The
    // half second after it gives a repeated delivery time to appear.
    service.Confirm();
    run(0.5f);
    EXPECT_EQ(listener.purchases.size(), 1u) << "a completed purchase never comes again";
}

TEST_F(PurchaseServiceTest, ReportsACancelledPurchaseInTheFormTheListenerTakes) {
    DetailedRecorder detailed;
    ready(detailed);
    detailed.controller->initiatePurchase("a");
    EXPECT_TRUE(service.dialog()->findChild("CancelButton")->get<Button>()->invoke());
    EXPECT_FALSE(service.dialogOpen());
    EXPECT_TRUE(detailed.purchases.empty());
    // A detailed listener hears of the cancellation through the detailed overload only, not
    // through both.
    EXPECT_TRUE(detailed.plainFailures.empty());
    ASSERT_EQ(detailed.detailedFailures.size(), 1u);
    EXPECT_EQ(detailed.detailedFailures[0].productId, "a");
    EXPECT_EQ(detailed.detailedFailures[0].reason, PurchaseFailureReason::UserCancelled);
    EXPECT_FALSE(detailed.detailedFailures[0].message.empty());

    PlainRecorder plain;
    // Initialising again on the same service makes this listener the current one, so the next
    // failure goes to it, in the plain form.
    ready(plain);
    plain.controller->initiatePurchase("c");
    service.Cancel();
    ASSERT_EQ(plain.plainFailures.size(), 1u);
    EXPECT_EQ(plain.plainFailures[0], std::make_pair(std::string("c"), PurchaseFailureReason::UserCancelled));
}

TEST_F(PurchaseServiceTest, SettlesScriptedPurchasesOnTheNextFrameWithoutADialog) {
    struct Case {
        const char* script;
        bool succeeds;
        PurchaseFailureReason reason;
        const char* message;
    };
    const Case cases[] = {
        {"Success", true, {}, ""},
        {"PaymentDeclined The card was declined", false, PurchaseFailureReason::PaymentDeclined, "The card was declined"},
        {"UserCancelled", false, PurchaseFailureReason::UserCancelled, ""},
        {"Unknown", false, PurchaseFailureReason::Unknown, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        DetailedRecorder listener;
        // Each case starts the service again with a listener of its own, so its counts begin at
        // zero and the previous case's destroyed listener is out of use.
        ready(listener);
        // Split like the initialisation script, into a reason and an optional message. A reason
        // alone arrives with an empty message here, whereas a cancellation through the dialog
        // carries a text.
        service.ScriptNextPurchase(c.script);
        listener.controller->initiatePurchase("a");
        EXPECT_FALSE(service.dialogOpen());
        EXPECT_TRUE(listener.purchases.empty() && listener.detailedFailures.empty()) << "never during the call";
        // One frame is enough to settle a scripted purchase, and the success and failure lists
        // together must then hold one entry.
        world->frame(kFrame);
        EXPECT_EQ(listener.purchases.size(), c.succeeds ? 1u : 0u);
        ASSERT_EQ(listener.detailedFailures.size(), c.succeeds ? 0u : 1u);
        if (!c.succeeds) {
            EXPECT_EQ(listener.detailedFailures[0].reason, c.reason);
            EXPECT_EQ(listener.detailedFailures[0].message, c.message);
        }
        EXPECT_EQ(service.purchaseInProgress(), "");
    }
    service.ScriptNextPurchase("Free");
    EXPECT_TRUE(log::historyContains("unknown purchase outcome \"Free\""));
}

TEST_F(PurchaseServiceTest, RefusesUnknownProductsAndASecondPurchaseWhileOneIsUnderWay) {
    DetailedRecorder listener;
    ready(listener);
    // An unknown product is refused without taking the place of a purchase under way, so the
    // request for "a" that follows still opens the dialog.
    listener.controller->initiatePurchase("zzz");
    EXPECT_FALSE(service.dialogOpen());
    listener.controller->initiatePurchase("a");
    // Refused because "a" is waiting for the player. Only "b" fails; the dialog for "a" stays open
    // and can still be confirmed.
    listener.controller->initiatePurchase("b");
    world->frame(kFrame);
    ASSERT_EQ(listener.detailedFailures.size(), 2u);
    EXPECT_EQ(listener.detailedFailures[0].productId, "zzz");
    EXPECT_EQ(listener.detailedFailures[0].reason, PurchaseFailureReason::ProductUnavailable);
    EXPECT_EQ(listener.detailedFailures[1].productId, "b");
    EXPECT_EQ(listener.detailedFailures[1].reason, PurchaseFailureReason::ExistingPurchasePending);
    ASSERT_TRUE(service.dialogOpen()) << "the first purchase is still waiting for the player";
    service.Confirm();
    EXPECT_EQ(listener.purchases, std::vector<std::string>{"a"});
}

TEST_F(PurchaseServiceTest, DeliversAPendingPurchaseAgainAfterTheNextInitialisation) {
    DetailedRecorder listener;
    ready(listener);
    // Pending means that the game has the purchase but has not finished with it, so the service
    // counts it as unconsumed and has to deliver it again.
    listener.answer = PurchaseProcessingResult::Pending;
    // No failure in the script means the purchase succeeds.
    service.scriptPurchase(std::nullopt);
    listener.controller->initiatePurchase("c");
    world->frame(kFrame);
    ASSERT_EQ(listener.purchases.size(), 1u);
    EXPECT_EQ(service.consumedCount(), 0);
    EXPECT_EQ(service.unconsumedCount(), 1u);

    // Has to change before ready, because the second delivery happens during the frames that ready
    // runs.
    listener.answer = PurchaseProcessingResult::Complete;
    ready(listener);
    ASSERT_EQ(listener.purchases, (std::vector<std::string>{"c", "c"}));
    EXPECT_EQ(listener.transactions[0], listener.transactions[1]) << "the same purchase, not a new one";
    EXPECT_EQ(service.consumedCount(), 1);
    EXPECT_EQ(service.unconsumedCount(), 0u);
}

TEST_F(PurchaseServiceTest, KeepsAPaidPurchaseWhoseListenerIsGoneForTheNextOne) {
    auto gone = std::make_unique<DetailedRecorder>();
    ready(*gone);
    gone->controller->initiatePurchase("a");
    // Copied before the listener goes, so that the controller itself stays alive and only the
    // listener is missing when the dialog is answered.
    std::shared_ptr<StoreController> controller = gone->controller;
    gone.reset();
    // The player has paid but nobody is there to process it. The service must not call the
    // destroyed listener, nor lose the purchase, so it stays unconsumed.
    service.Confirm();
    EXPECT_EQ(service.unconsumedCount(), 1u);
    EXPECT_TRUE(log::historyContains("kept for the next initialisation"));

    DetailedRecorder next;
    ready(next);
    EXPECT_EQ(next.purchases, std::vector<std::string>{"a"});
    EXPECT_EQ(service.unconsumedCount(), 0u);
}

TEST_F(PurchaseServiceTest, ALaterInitialisationReplacesTheListenerAndAnOldControllerOutlivesTheService) {
    DetailedRecorder first, second;
    ready(first);
    ready(second);
    // The request goes through the controller of the first listener, yet the result must reach the
    // second: delivery follows the current listener, not the controller that was used.
    first.controller->initiatePurchase("a");
    service.Confirm();
    EXPECT_TRUE(first.purchases.empty());
    EXPECT_EQ(second.purchases, std::vector<std::string>{"a"});

    std::shared_ptr<StoreController> controller = second.controller;
    // Ends the service as well, so the fixture's service reference must not be used after this
    // line. The controller outlives it and has to notice that its store is gone.
    world.reset();
    controller->initiatePurchase("a");  // logs, and nothing else
    EXPECT_TRUE(log::historyContains("a store that is gone"));
}

TEST_F(PurchaseServiceTest, RefusesAPurchaseWhileTheStoreIsStartingOver) {
    DetailedRecorder listener;
    ready(listener);
    service.initialize(listener, products({"a"}));
    // The controller from the first start is still in the listener's hands while the second start
    // is running. Its request fails as PurchasingUnavailable instead of waiting for the store.
    listener.controller->initiatePurchase("a");
    world->frame(kFrame);
    ASSERT_EQ(listener.detailedFailures.size(), 1u);
    EXPECT_EQ(listener.detailedFailures[0].reason, PurchaseFailureReason::PurchasingUnavailable);
    // With the frame already run above, this ends one frame past the wait. The refused purchase
    // must not have stopped the start, so the listener is initialised a second time.
    run(service.initializeSeconds);
    EXPECT_EQ(listener.initialized, 2) << "the fresh start still finishes";
}

// The store's own record beside the save: a confirmed purchase is on it before the listener
// hears of it, and one the game has not consumed when its world goes (a reload, or a kill) comes
// again, with its first transaction id, at the next start, until it is consumed.
TEST_F(PurchaseServiceTest, AnUnconsumedPurchaseOutlivesTheServiceOnItsRecordUntilConsumed) {
    fixture::TempAssets save;
    // The fixture's world goes before the engine gets its store, so only worlds made afterwards
    // work with this save. The fixture's service reference is dead from here on.
    world.reset();
    engine.store = KeyStore::open(save.dir());
    // Opens the record afresh on each call instead of asking the service, so it sees what has
    // really been written. An entry reads as the product id, a space and the transaction id.
    const auto onRecord = [&] {
        std::vector<std::string> ids;
        for (const auto& e : PurchaseRecord::open(save.dir())->unconsumed()) ids.push_back(e.productId + " " + e.transactionId);
        return ids;
    };
    // One scene after another over the same save, each with its own service.
    const auto startScene = [&](DetailedRecorder& listener) -> PurchaseService& {
        // The new world is built before the assignment destroys the old one, so for a moment both
        // exist on the same engine. References to the old world's service are dead afterwards.
        world = GameHost::makeWorld(engine);
        PurchaseService& s = PurchaseService::of(*world);
        s.initialize(listener, ConfigurationBuilder::instance(s.standardModule()).addProduct("a", ProductType::Consumable));
        // Half a second of frames, which has to cover the wait for initialisation and the delivery
        // of purchases left over from an earlier scene.
        for (int i = 0; i < 30; ++i) world->frame(kFrame);
        return s;
    };

    // Runs a hook at the start of the delivery, before anything is recorded, to look at the record
    // while the service is still inside the callback. The hook must be set before a purchase
    // arrives, since calling an empty std::function throws.
    struct Checking : DetailedRecorder {
        std::function<void()> during;
        PurchaseProcessingResult processPurchase(const PurchaseEvent& e) override {
            during();
            return DetailedRecorder::processPurchase(e);
        }
    } first;
    std::vector<std::string> seenDuring;
    first.during = [&] { seenDuring = onRecord(); };
    // Leaves the purchase unconsumed, so that it is still on the record when the next scene takes
    // over.
    first.answer = PurchaseProcessingResult::Pending;
    startScene(first);
    first.controller->initiatePurchase("a");
    PurchaseService::of(*world).Confirm();
    ASSERT_EQ(first.transactions.size(), 1u);
    const std::string id = first.transactions[0];
    EXPECT_EQ(seenDuring, std::vector<std::string>{"a " + id}) << "committed before the listener hears of it";

    DetailedRecorder second;
    // The second listener answers Complete by default, which consumes the purchase and takes it
    // off the record.
    PurchaseService& again = startScene(second);
    EXPECT_EQ(second.purchases, std::vector<std::string>{"a"});
    EXPECT_EQ(second.transactions, std::vector<std::string>{id}) << "the same purchase, not a new one";
    EXPECT_EQ(again.consumedCount(), 1);
    EXPECT_TRUE(onRecord().empty());

    DetailedRecorder third;
    startScene(third);
    EXPECT_TRUE(third.purchases.empty()) << "a consumed purchase never comes again";
    // The save directory is a local of this test and is destroyed before the fixture's members, so
    // the world and the store have to let go of it here.
    second.controller.reset();
    world.reset();
    engine.store.reset();
}

TEST_F(PurchaseServiceTest, ARecordThatIsNotOneIsSetAsideAndAFreshOneKeepsPurchases) {
    fixture::TempAssets save;
    {
        // The stream is a temporary, closed at the end of the statement, so the bytes are in the
        // file before the record is opened.
        std::ofstream(save.dir() / PurchaseRecord::kFileName) << "not a database at all";
    }
    // Opening a file that is no record does not fail: the file is renamed with a numbered suffix,
    // and a new record takes its place under the usual name.
    auto record = PurchaseRecord::open(save.dir());
    EXPECT_TRUE(log::historyContains("moved it aside"));
    EXPECT_TRUE(std::filesystem::exists(save.dir() / "purchases.db.corrupt-1"));
    ASSERT_EQ(record->path(), save.dir() / PurchaseRecord::kFileName);
    // Starts as false, so a true value can only come from add.
    bool durable = false;
    const std::string id = record->add("a", durable);
    EXPECT_TRUE(durable);
    // Closed before it is opened again, so the purchase must be read back from the file.
    record.reset();
    const auto kept = PurchaseRecord::open(save.dir())->unconsumed();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].transactionId, id);
    EXPECT_EQ(kept[0].productId, "a");
}

}  // namespace
}  // namespace rs
