// The local advertising network: scheduled load results, the load thread that hands
// interstitial results to the game, and the banner strip and full-screen advert panels.
#include "engine/services/AdClient.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/ServicePanels.h"
#include "engine/services/ServiceTypes.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"

namespace rs {

namespace {

// One table serves both directions: adErrorName() looks up by code and parseAdErrorCode() by name,
// so a name that is written out also parses back. A new enumerator needs a row here and a case in
// messageFor(); without them it is reported as an internal error.
constexpr std::pair<AdErrorCode, const char*> kCodeNames[] = {
    {AdErrorCode::InternalError, "InternalError"},
    {AdErrorCode::InvalidRequest, "InvalidRequest"},
    {AdErrorCode::NetworkError, "NetworkError"},
    {AdErrorCode::NoFill, "NoFill"},
};

const char* messageFor(AdErrorCode code) {
    switch (code) {
        case AdErrorCode::InternalError: return "Internal error.";
        case AdErrorCode::InvalidRequest: return "The ad request was invalid.";
        case AdErrorCode::NetworkError: return "The network could not be reached.";
        case AdErrorCode::NoFill: return "No ad to show.";
    }
    return "Internal error.";
}

// "Fill" or an error code's name; false (and a log line) for anything else.
bool parseOutcome(const std::string& outcome, std::optional<AdErrorCode>& out) {
    if (outcome == "Fill") {
        // An empty `out` stands for a fill. It is the same encoding the outcome queues use, so the
        // caller can queue the value as it is.
        out.reset();
        return true;
    }
    if (auto code = parseAdErrorCode(outcome)) {
        out = code;
        return true;
    }
    log::warn("AdClient: unknown load outcome \"" + outcome +
              "\"; expected Fill, NoFill, NetworkError, InvalidRequest or InternalError");
    return false;
}

// The keywords sit in a std::set, so the list comes out sorted and free of duplicates: adding "b",
// "a", "b" gives "a, b".
std::string keywordList(const AdRequest& request) {
    std::string out;
    for (const std::string& k : request.keywords) {
        if (!out.empty()) out += ", ";
        out += k;
    }
    return out;
}

}  // namespace

// ---- Errors and requests -------------------------------------------------------------------

const char* adErrorName(AdErrorCode code) {
    for (const auto& [c, name] : kCodeNames)
        if (c == code) return name;
    return "InternalError";
}

// The match is exact and case-sensitive: "NoFill" parses, "nofill" gives nullopt.
std::optional<AdErrorCode> parseAdErrorCode(std::string_view name) {
    for (const auto& [c, n] : kCodeNames)
        if (name == n) return c;
    return std::nullopt;
}

std::string AdError::text() const { return std::string(adErrorName(code)) + ": " + message; }

AdRequest& AdRequest::addKeyword(std::string keyword) {
    keywords.insert(std::move(keyword));
    return *this;
}

// ---- BannerView ----------------------------------------------------------------------------

BannerView::BannerView(std::weak_ptr<AdClient*> client, std::string unitId, AdSize size, AdPosition position)
    : client_(std::move(client)), unitId_(std::move(unitId)), size_(size), position_(position) {}

BannerView::~BannerView() { removeStrip(); }

// strip_ refers to the whole canvas made by makeBannerStrip(), so removing it takes the image and
// the label along. The reference is cleared first, which makes a second call, such as the
// destructor after destroy(), find nothing to remove.
void BannerView::removeStrip() {
    GameObject* strip = strip_.get();
    strip_.reset();
    // A strip whose host is already on its way out goes with it; queuing it as well would leave
    // the world a pointer to an object it is about to free.
    for (GameObject* o = strip; o; o = o->parent())
        if (o->isBeingRemoved()) return;
    if (strip) strip->remove();
}

void BannerView::loadAd(const AdRequest& request) {
    // loading_ stays set until loaded() reports back, whether the load filled or failed. After
    // that a new load is accepted, even on a banner that is already loaded.
    if (destroyed_ || loading_) return;
    auto client = client_.lock();
    // Two checks, because the client both clears the shared pointer's content and lets go of it in
    // onRemove(): the lock fails once the holder is gone, and the content is null if something
    // still keeps the holder alive.
    if (!client || !*client) return;
    request_ = request;
    loading_ = true;
    (*client)->startBannerLoad(*this);
}

// AdClient::run() calls this when the load falls due. A failed load clears loading_ so that the
// game can try again, and leaves a strip from an earlier successful load as it was.
void BannerView::loaded(bool ok) {
    loading_ = false;
    if (destroyed_ || !ok) return;
    loaded_ = true;
    if (auto client = client_.lock(); client && *client) {
        // A repeated load keeps the existing strip, so strips don't pile up on the screen.
        if (!strip_) strip_ = ObjectRef((*client)->makeBannerStrip(*this));
    }
    // Applies a hide() that came while the load was under way: the strip is made then, but stays
    // inactive until show().
    if (GameObject* o = strip_.get()) o->setActive(!hidden_);
}

void BannerView::hide() {
    if (destroyed_) return;
    hidden_ = true;
    // Before the load has finished there is no strip, and hidden_ alone carries the request to
    // loaded().
    if (GameObject* o = strip_.get()) o->setActive(false);
}

void BannerView::show() {
    if (destroyed_) return;
    hidden_ = false;
    if (GameObject* o = strip_.get()) o->setActive(true);
}

void BannerView::destroy() {
    if (destroyed_) return;
    // A load still under way is not cancelled. Its job reaches loaded(), which sees this flag and
    // returns before a strip is made.
    destroyed_ = true;
    loaded_ = false;
    removeStrip();
}

bool BannerView::isVisible() const { return loaded_ && !hidden_ && !destroyed_ && strip_.get() != nullptr; }

// ---- InterstitialAd ------------------------------------------------------------------------

InterstitialAd::InterstitialAd(std::weak_ptr<AdClient*> client, std::string unitId, std::string responseInfo)
    : client_(std::move(client)), unitId_(std::move(unitId)), responseInfo_(std::move(responseInfo)) {}

void InterstitialAd::show() {
    if (!canShowAd()) return;
    auto client = client_.lock();
    if (!client || !*client) return;
    // Set only after the client was found, so a call without a client leaves the advert in Loaded.
    // The check above and this store are separate steps, which relies on show() and destroy()
    // staying on the main thread.
    state_ = State::Shown;
    (*client)->openInterstitial(*this);
}

void InterstitialAd::destroy() { state_ = State::Destroyed; }

// ---- The load thread -----------------------------------------------------------------------

AdClient::LoadThread::LoadThread() : thread_([this] { run(); }) {}

// Blocks until a handler that is already running has returned; queued handlers are discarded
// unrun.
AdClient::LoadThread::~LoadThread() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so that the worker cannot test its wait condition, miss the change
        // and then sleep through the notification.
        stop_ = true;
        work_.clear();  // results not yet handed over are dropped
    }
    wake_.notify_all();
    thread_.join();
}

void AdClient::LoadThread::post(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        work_.push_back(std::move(work));
    }
    // Notified after the lock is released, so the woken thread need not wait for this one to let
    // go of the mutex.
    wake_.notify_one();
}

// An empty queue is not enough, since run() takes an item out before executing it; busy_ covers
// that item. Must not be called from a handler: its own item keeps busy_ at 1, so the wait would
// not end.
void AdClient::LoadThread::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return work_.empty() && busy_ == 0; });
}

std::size_t AdClient::LoadThread::backlog() const {
    std::lock_guard lock(mutex_);
    // Includes the handler being run: two queued and one running give 3.
    return work_.size() + busy_;
}

// Body of the load thread. thread_ is the last member declared, so the mutex, queue and flags this
// reads are constructed before the thread starts; keep it last.
void AdClient::LoadThread::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !work_.empty(); });
        // Stopping takes precedence over queued work.
        if (stop_) return;
        std::function<void()> work = std::move(work_.front());
        work_.pop_front();
        // Counted in the same locked section as the pop, so waitIdle() and backlog() cannot see
        // the item as neither queued nor running.
        ++busy_;
        // The handler runs unlocked, so the main thread can post or read the backlog meanwhile.
        lock.unlock();
        work();
        work = nullptr;  // the handler's captures go on this thread, before the idle signal
        lock.lock();
        --busy_;
        if (work_.empty() && busy_ == 0) idle_.notify_all();
    }
}

// ---- AdClient ------------------------------------------------------------------------------

AdClient& AdClient::of(World& world) { return services::findOrCreate<AdClient>(world, kHostName); }

// The shared holder contains a raw pointer back to this client. Banners and interstitials keep it
// weakly, so they can outlive the client and notice that it is gone.
AdClient::AdClient() : self_(std::make_shared<AdClient*>(this)) {}

// May follow an earlier onRemove(); each step there tolerates a second run.
AdClient::~AdClient() { onRemove(); }

void AdClient::onRemove() {
    // The thread goes first: its destructor joins, so no handler is running on it while the rest
    // is torn down.
    loadThread_.reset();
    jobs_.clear();
    if (self_) *self_ = nullptr;
    self_.reset();
}

double AdClient::now() const { return engine().time.unscaledTime; }

// nullopt means a fill, whether scripted or because the queue is empty, but a scripted fill uses
// up an entry. With {nullopt, NoFill} queued, the first load fills, the second fails and the third
// fills again.
std::optional<AdErrorCode> AdClient::takeOutcome(std::deque<std::optional<AdErrorCode>>& queue) {
    if (queue.empty()) return std::nullopt;
    std::optional<AdErrorCode> out = queue.front();
    queue.pop_front();
    return out;
}

void AdClient::initialize(InitializationHandler onComplete) {
    // Repeated calls are not merged: each queues its own job and gets its own callback.
    ++initializeCalls_;
    Job job;
    job.due = now() + initializeSeconds;
    job.kind = Job::Kind::Initialize;
    job.onInitialized = std::move(onComplete);
    jobs_.push_back(std::move(job));
}

AdSize AdClient::anchoredAdaptiveBannerSize(float width) const {
    float screenW = UiSystem::kReferenceWidth, screenH = UiSystem::kReferenceHeight;
    if (const UiSystem* ui = world().system<UiSystem>()) {
        // Dividing by the scale turns viewport pixels into reference pixels, the unit of AdSize.
        screenW = ui->viewportWidth() / ui->scale();
        screenH = ui->viewportHeight() / ui->scale();
    }
    const bool landscape = screenW >= screenH;
    const float w = width == AdSize::kFullWidth ? screenW : width;
    // Landscape goes by screen height and ignores the width: 720 * 0.08 = 57.6, rounded to 58.
    // Portrait goes by banner width: 320 * 0.15 = 48, raised to 50 by the clamp, while 720 gives
    // 108, cut to 90.
    const float h = landscape ? screenH * 0.08f : w * 0.15f;
    AdSize size;
    // The full-width marker is passed on instead of the measured width, so that makeBannerStrip()
    // stretches the strip.
    size.width = width == AdSize::kFullWidth ? AdSize::kFullWidth : w;
    size.height = std::clamp(std::round(h), 50.0f, 90.0f);
    return size;
}

std::shared_ptr<BannerView> AdClient::createBanner(std::string unitId, AdSize size, AdPosition position) {
    ++bannersCreated_;
    // The constructor is private, which rules out std::make_shared. The banner must be owned by a
    // shared_ptr for weak_from_this() in startBannerLoad() to work.
    return std::shared_ptr<BannerView>(new BannerView(self_, std::move(unitId), size, position));
}

void AdClient::startBannerLoad(BannerView& banner) {
    Job job;
    job.due = now() + bannerLoadSeconds;
    job.kind = Job::Kind::Banner;
    // Held weakly: a banner the game drops before its load is done simply never shows.
    job.banner = banner.weak_from_this();
    // An empty identifier is tested first, so such a load leaves the scripted outcomes for the
    // next one. Failures are delivered through the job too, after the usual delay.
    if (banner.unitId().empty()) job.error = AdError{AdErrorCode::InvalidRequest, "The ad unit identifier is empty."};
    else if (auto failure = takeOutcome(bannerOutcomes_)) job.error = AdError{*failure, messageFor(*failure)};
    jobs_.push_back(std::move(job));
}

GameObject* AdClient::makeBannerStrip(const BannerView& banner) {
    GameObject& canvas = services::makeCanvas(world(), &object(), "Banner", kBannerOrder);
    const bool top = banner.position() == AdPosition::Top;
    const AdSize size = banner.size();
    // Gives the image and the label the same box. Equal anchor and pivot put the box's own edge
    // flush against the screen edge, 0 for the top and 1 for the bottom.
    auto place = [&](Widget& w) {
        w.anchorY = w.pivotY = top ? 0.0f : 1.0f;
        w.height = size.height;
        if (size.width == AdSize::kFullWidth) w.stretchX = true;
        else w.width = size.width;
    };
    GameObject& strip = world().create("Strip", &canvas);
    Image& img = strip.add<Image>();
    place(img);
    img.color = {0.93f, 0.93f, 0.9f, 1};
    GameObject& text = world().create("Text", &canvas);
    Label& label = text.add<Label>();
    place(label);
    label.text = "Advertisement";
    // Half the strip height, at most 28: a height of 50 gives 25, and 90 gives 28.
    label.fontSize = std::min(28.0f, size.height * 0.5f);
    label.color = {0.25f, 0.25f, 0.3f, 1};
    return &canvas;
}

void AdClient::loadInterstitial(std::string unitId, const AdRequest& request, InterstitialLoadHandler onLoaded) {
    // Every request is recorded, including those that fail, and before unitId is moved into the
    // advert below.
    loads_.push_back({unitId, request});
    Job job;
    job.due = now() + interstitialLoadSeconds;
    job.kind = Job::Kind::Interstitial;
    job.onLoaded = std::move(onLoaded);
    if (unitId.empty()) {
        job.error = AdError{AdErrorCode::InvalidRequest, "The ad unit identifier is empty."};
    } else if (auto failure = takeOutcome(interstitialOutcomes_)) {
        job.error = AdError{*failure, messageFor(*failure)};
    } else {
        // Counts filled loads only, so failures leave no gaps in the response numbers.
        ++responses_;
        std::string info = "{ResponseId: local-" + std::to_string(responses_) + ", AdUnitId: " + unitId +
                           ", Keywords: [" + keywordList(request) + "]}";
        job.ad = std::make_shared<InterstitialAd>(self_, std::move(unitId), std::move(info));
    }
    jobs_.push_back(std::move(job));
}

void AdClient::scriptInterstitialLoad(std::optional<AdErrorCode> failure) { interstitialOutcomes_.push_back(failure); }
void AdClient::scriptBannerLoad(std::optional<AdErrorCode> failure) { bannerOutcomes_.push_back(failure); }

void AdClient::ScriptInterstitialLoad(const std::string& outcome) {
    std::optional<AdErrorCode> failure;
    // An unknown outcome queues nothing, so later loads keep their place in the script.
    if (parseOutcome(outcome, failure)) scriptInterstitialLoad(failure);
}

void AdClient::ScriptBannerLoad(const std::string& outcome) {
    std::optional<AdErrorCode> failure;
    if (parseOutcome(outcome, failure)) scriptBannerLoad(failure);
}

std::size_t AdClient::pendingLoads() const {
    std::size_t n = 0;
    // A pending initialisation is not a load and is left out.
    for (const Job& j : jobs_) n += j.kind == Job::Kind::Initialize ? 0 : 1;
    return n + (loadThread_ ? loadThread_->backlog() : 0);
}

void AdClient::onFrame() {
    if (jobs_.empty() || !services::takeDueJobs(jobs_, due_, now())) return;
    // Callbacks may start new loads: those are appended to jobs_, not to the list being walked
    // here.
    for (Job& job : due_) run(job);
    due_.clear();
}

void AdClient::run(Job& job) {
    switch (job.kind) {
        case Job::Kind::Initialize:
            // Set before the callback, which therefore already sees isInitialized() as true.
            initialized_ = true;
            if (job.onInitialized) job.onInitialized(AdInitializationStatus{true, "Local advertising network ready"});
            break;
        case Job::Kind::Banner:
            // The lock also keeps the banner alive until loaded() has returned.
            if (auto banner = job.banner.lock()) {
                if (job.error) log::info("AdClient: the banner for " + banner->unitId() + " did not load (" + job.error->text() + ")");
                banner->loaded(!job.error);
            }
            break;
        case Job::Kind::Interstitial: {
            // Without a handler the advert goes with its job, and no load thread is started for
            // it.
            if (!job.onLoaded) break;
            if (!loadThread_) loadThread_ = std::make_unique<LoadThread>();
            // Everything is moved out of the job, so an advert the handler doesn't keep is
            // released on the load thread. The lambda is mutable because it moves its captures on
            // into the handler.
            loadThread_->post([onLoaded = std::move(job.onLoaded), ad = std::move(job.ad), error = std::move(job.error)]() mutable {
                onLoaded(std::move(ad), std::move(error));
            });
            // Headless runs must not depend on how the threads happen to be scheduled.
            if (engine().headless) loadThread_->waitIdle();
            break;
        }
    }
}

void AdClient::openInterstitial(const InterstitialAd& ad) {
    // The panel is built on the first show and reused later. Only the body text changes, so
    // another advert shown while it is open replaces the text.
    if (!panel_) {
        GameObject& canvas = services::makeCanvas(world(), &object(), "Interstitial", kInterstitialOrder);
        services::addBackdrop(world(), canvas, {0.05f, 0.06f, 0.09f, 0.97f});
        services::addLabel(world(), canvas, "Title", "Advertisement", -120, 56, {1, 1, 1, 1});
        services::addLabel(world(), canvas, "Body", "", -20, 28, {0.8f, 0.82f, 0.86f, 1});
        // The button finds CloseAd() through this string, so renaming the method means changing it
        // here as well.
        services::addButton(world(), canvas, "CloseButton", "Close", object(), "AdClient.CloseAd", 0, 160,
                            {0.35f, 0.38f, 0.45f, 1});
        panel_ = ObjectRef(&canvas);
    }
    GameObject* panel = panel_.get();
    if (GameObject* body = panel->findChild("Body"))
        if (Label* l = body->get<Label>()) l->text = "A word from our sponsors (" + ad.unitId() + ")";
    panel->setActive(true);
    log::info("AdClient: showing an interstitial for " + ad.unitId());
}

void AdClient::CloseAd() {
    if (GameObject* panel = panel_.get(); panel && panel->activeSelf()) {
        // Hidden rather than removed, ready for the next advert. The advert itself stays in Shown
        // and cannot be shown again.
        panel->setActive(false);
        log::info("AdClient: the interstitial was closed");
    }
}

bool AdClient::interstitialOnScreen() const {
    const GameObject* panel = panel_.get();
    // Takes the parents into account, unlike the activeSelf() test in CloseAd(): a panel under an
    // inactive host is not on screen.
    return panel && panel->activeInHierarchy();
}

}  // namespace rs
