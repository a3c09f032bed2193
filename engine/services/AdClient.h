// The advertising client: one top-or-bottom banner and full-screen interstitial adverts, served
// by a local stand-in for a mobile advertising network. Loads are asynchronous: a banner shows
// once its load has finished, and an interstitial's load result is handed to the game's handler
// on the client's own load thread, as a real network client may do. Adverts are drawn as plain
// screen panels of the ui module; the player closes an interstitial with its close button.
//
// One client lives in each world, on a root object named kHostName that AdClient::of() makes
// on first use (its pump runs in that object's per-frame step). It goes with its world: loads
// still outstanding then are dropped without a call, and handles the game still holds turn
// inert (a show or a destroy does nothing).
//
// Timing: every delay is in unscaled seconds (the network does not stop when the game pauses).
// In a headless engine the main thread waits, at the frame the result is due, until the load
// thread has run the handler, so headless runs stay frame-exact; windowed, it does not wait.
//
// Scripted outcomes (tests, the driver): each load takes the next queued outcome; with none
// queued it fills. The driver reaches them as "AdClient.ScriptInterstitialLoad" and
// "AdClient.ScriptBannerLoad" with "Fill", "NoFill", "NetworkError", "InvalidRequest" or
// "InternalError".
//
// Threads: everything here is main-thread only except InterstitialSlot and
// InterstitialAd::canShowAd (any thread) and the interstitial load handler, which runs on the
// load thread and must touch nothing but its own shared state (a slot) and the log.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace rs {

class World;
class AdClient;

// Why a load failed.
enum class AdErrorCode { InternalError, InvalidRequest, NetworkError, NoFill };
// The code's name ("NoFill"), and back (nullopt for an unknown name).
const char* adErrorName(AdErrorCode code);
std::optional<AdErrorCode> parseAdErrorCode(std::string_view name);

struct AdError {
    AdErrorCode code = AdErrorCode::InternalError;
    std::string message;
    // The line the game logs: "<code name>: <message>".
    std::string text() const;
};

// What an advert is asked for with. The banner goes with an empty request.
struct AdRequest {
    std::set<std::string> keywords;
    AdRequest& addKeyword(std::string keyword);
};

// A banner size in reference pixels of the ui module's 1280 x 720 layout.
struct AdSize {
    // The client's "full width of the screen" value for a width.
    static constexpr float kFullWidth = -1;
    float width = 320;  // kFullWidth spans the whole screen
    float height = 50;
};

enum class AdPosition { Top, Bottom };

// What initialisation reports; the game may ignore it.
struct AdInitializationStatus {
    bool ready = true;
    std::string description;
};

// A banner made by AdClient::createBanner. Owned by whoever holds the handle (the game's
// field); when the last handle goes, the banner leaves the screen. Main thread only.
class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    // Starts loading; the banner appears when the load has finished (unless hidden by then).
    // A second load while one is under way is ignored.
    void loadAd(const AdRequest& request);
    void hide();
    void show();
    // Takes the banner off the screen for good; later calls do nothing.
    void destroy();

    bool isLoaded() const { return loaded_; }
    bool isDestroyed() const { return destroyed_; }
    // On screen now: loaded, not hidden, not destroyed.
    bool isVisible() const;
    const std::string& unitId() const { return unitId_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    // The keyword set of the last load request.
    const AdRequest& lastRequest() const { return request_; }

private:
    friend class AdClient;
    BannerView(std::weak_ptr<AdClient*> client, std::string unitId, AdSize size, AdPosition position);
    void loaded(bool ok);
    void removeStrip();

    std::weak_ptr<AdClient*> client_;
    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    AdRequest request_;
    ObjectRef strip_;  // the drawn strip, made when the load finishes
    bool loading_ = false, loaded_ = false, hidden_ = false, destroyed_ = false;
};

// A loaded interstitial advert, handed to the load handler. It can be shown once.
// canShowAd() may be asked from any thread; show() and destroy() are main-thread only.
class InterstitialAd {
public:
    enum class State { Loaded, Shown, Destroyed };

    // True while loaded and not yet shown or destroyed.
    bool canShowAd() const { return state_.load() == State::Loaded; }
    // Puts the advert on the screen full-size and returns at once; the player closes it.
    // Does nothing unless canShowAd().
    void show();
    // Releases the advert. A panel already on the screen stays until the player closes it.
    void destroy();
    State state() const { return state_.load(); }
    // The network's description of the response, for the log.
    const std::string& responseInfo() const { return responseInfo_; }
    const std::string& unitId() const { return unitId_; }

    InterstitialAd(std::weak_ptr<AdClient*> client, std::string unitId, std::string responseInfo);

private:
    std::weak_ptr<AdClient*> client_;
    std::string unitId_;
    std::string responseInfo_;
    std::atomic<State> state_{State::Loaded};
};

// Where a game keeps its loaded interstitial: one handle, read and written as a whole from any
// thread (the load handler stores into it on the load thread while the main thread reads it).
// The handle a store replaces is released after the lock, so an advert never dies under it.
class InterstitialSlot {
public:
    std::shared_ptr<InterstitialAd> load() const {
        std::lock_guard lock(mutex_);
        return ad_;
    }
    void store(std::shared_ptr<InterstitialAd> ad) { exchange(std::move(ad)); }
    std::shared_ptr<InterstitialAd> exchange(std::shared_ptr<InterstitialAd> ad) {
        std::lock_guard lock(mutex_);
        ad_.swap(ad);
        return ad;
    }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<InterstitialAd> ad_;
};

class AdClient : public Behaviour {
    RS_COMPONENT(AdClient)
public:
    static constexpr const char* kHostName = "AdNetwork";
    // Screen-canvas orders: the banner lies under the heads-up display, an interstitial over
    // everything.
    static constexpr int kBannerOrder = 5;
    static constexpr int kInterstitialOrder = 1000;

    using InitializationHandler = std::function<void(const AdInitializationStatus&)>;
    // Called once per load with the advert and no error, or with no advert and an error.
    using InterstitialLoadHandler = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;

    // The world's client, made (with its host object) on first use.
    static AdClient& of(World& world);

    AdClient();
    ~AdClient() override;

    // Starts the client; `onComplete` runs on the main thread initializeSeconds later. Banners
    // and interstitials may be requested before that: they load all the same.
    void initialize(InitializationHandler onComplete);
    bool isInitialized() const { return initialized_; }

    // The anchored adaptive banner size for the current screen orientation at `width`
    // (kFullWidth: the whole screen): 50 to 90 reference pixels high.
    AdSize anchoredAdaptiveBannerSize(float width) const;
    // A banner for `unitId`, not yet loaded. Never null.
    std::shared_ptr<BannerView> createBanner(std::string unitId, AdSize size, AdPosition position);

    // Loads an interstitial; `onLoaded` runs on the load thread interstitialLoadSeconds later.
    // An empty unit identifier fails with InvalidRequest.
    void loadInterstitial(std::string unitId, const AdRequest& request, InterstitialLoadHandler onLoaded);

    // Delays of the stand-in network, in unscaled seconds.
    float initializeSeconds = 0.3f;
    float bannerLoadSeconds = 0.5f;
    float interstitialLoadSeconds = 1.0f;

    // Scripted outcomes: nullopt fills, a code fails with it. Queued; each load takes one.
    void scriptInterstitialLoad(std::optional<AdErrorCode> failure);
    void scriptBannerLoad(std::optional<AdErrorCode> failure);

    // Scene-bound (the driver, the panels' buttons).
    void ScriptInterstitialLoad(const std::string& outcome);
    void ScriptBannerLoad(const std::string& outcome);
    void CloseAd();  // closes the interstitial panel

    // What tests look at.
    bool interstitialOnScreen() const;
    GameObject* interstitialPanel() const { return panel_.get(); }
    struct LoadRecord {
        std::string unitId;
        AdRequest request;
    };
    const std::vector<LoadRecord>& interstitialLoads() const { return loads_; }
    int initializeCalls() const { return initializeCalls_; }
    int bannersCreated() const { return bannersCreated_; }
    // Loads whose result is not yet due (main thread) or not yet handed over (load thread).
    std::size_t pendingLoads() const;

    void onFrame() override;
    void onRemove() override;

private:
    friend class BannerView;
    friend class InterstitialAd;

    struct Job {
        double due = 0;
        enum class Kind { Initialize, Banner, Interstitial } kind = Kind::Initialize;
        InitializationHandler onInitialized;
        std::weak_ptr<BannerView> banner;
        InterstitialLoadHandler onLoaded;
        std::shared_ptr<InterstitialAd> ad;  // set when the load fills
        std::optional<AdError> error;
    };

    // The load thread: runs handed-over handlers in order.
    class LoadThread {
    public:
        LoadThread();
        ~LoadThread();
        void post(std::function<void()> work);
        void waitIdle();
        std::size_t backlog() const;

    private:
        void run();
        mutable std::mutex mutex_;
        std::condition_variable wake_, idle_;
        std::deque<std::function<void()>> work_;
        std::size_t busy_ = 0;
        bool stop_ = false;
        std::thread thread_;
    };

    double now() const;
    std::optional<AdErrorCode> takeOutcome(std::deque<std::optional<AdErrorCode>>& queue);
    void startBannerLoad(BannerView& banner);
    GameObject* makeBannerStrip(const BannerView& banner);
    void openInterstitial(const InterstitialAd& ad);
    void run(Job& job);

    std::shared_ptr<AdClient*> self_;  // handles hold it weakly; empty once the client is gone
    std::vector<Job> jobs_;
    std::vector<Job> due_;  // reused each pump so a quiet frame allocates nothing
    std::deque<std::optional<AdErrorCode>> interstitialOutcomes_, bannerOutcomes_;
    std::unique_ptr<LoadThread> loadThread_;
    std::vector<LoadRecord> loads_;
    ObjectRef panel_;
    bool initialized_ = false;
    int initializeCalls_ = 0;
    int bannersCreated_ = 0;
    int responses_ = 0;
};

}  // namespace rs
