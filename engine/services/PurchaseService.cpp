// The local app store: product registration, scheduled initialisation, the purchase dialog
// and the delivery of purchases and failures to the store listener.
#include "engine/services/PurchaseService.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/KillPoint.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/KeyStore.h"
#include "engine/services/ServicePanels.h"
#include "engine/services/ServiceTypes.h"
#include "engine/ui/Widgets.h"

namespace rs {

namespace {

constexpr std::pair<InitializationFailureReason, const char*> kInitNames[] = {
    {InitializationFailureReason::PurchasingUnavailable, "PurchasingUnavailable"},
    {InitializationFailureReason::NoProductsAvailable, "NoProductsAvailable"},
    {InitializationFailureReason::AppNotKnown, "AppNotKnown"},
};

constexpr std::pair<PurchaseFailureReason, const char*> kPurchaseNames[] = {
    {PurchaseFailureReason::PurchasingUnavailable, "PurchasingUnavailable"},
    {PurchaseFailureReason::ExistingPurchasePending, "ExistingPurchasePending"},
    {PurchaseFailureReason::ProductUnavailable, "ProductUnavailable"},
    {PurchaseFailureReason::SignatureInvalid, "SignatureInvalid"},
    {PurchaseFailureReason::UserCancelled, "UserCancelled"},
    {PurchaseFailureReason::PaymentDeclined, "PaymentDeclined"},
    {PurchaseFailureReason::DuplicateTransaction, "DuplicateTransaction"},
    {PurchaseFailureReason::Unknown, "Unknown"},
};

// "Name" or "Name details...": the name and, after the first blank, the rest.
std::pair<std::string, std::optional<std::string>> splitOutcome(const std::string& outcome) {
    std::size_t blank = outcome.find(' ');
    if (blank == std::string::npos) return {outcome, std::nullopt};
    return {outcome.substr(0, blank), outcome.substr(blank + 1)};
}

}  // namespace

const char* reasonName(InitializationFailureReason reason) {
    for (const auto& [r, name] : kInitNames)
        if (r == reason) return name;
    return "PurchasingUnavailable";
}

const char* reasonName(PurchaseFailureReason reason) {
    for (const auto& [r, name] : kPurchaseNames)
        if (r == reason) return name;
    return "Unknown";
}

std::optional<InitializationFailureReason> parseInitializationFailureReason(std::string_view name) {
    for (const auto& [r, n] : kInitNames)
        if (name == n) return r;
    return std::nullopt;
}

std::optional<PurchaseFailureReason> parsePurchaseFailureReason(std::string_view name) {
    for (const auto& [r, n] : kPurchaseNames)
        if (name == n) return r;
    return std::nullopt;
}

// ---- Configuration and controller ----------------------------------------------------------

ConfigurationBuilder& ConfigurationBuilder::addProduct(std::string id, ProductType type) {
    const bool known = std::any_of(products_.begin(), products_.end(), [&](const ProductDefinition& p) { return p.id == id; });
    if (known) log::warn("PurchaseService: the product \"" + id + "\" was added twice; the second is ignored");
    else products_.push_back({std::move(id), type});
    return *this;
}

StoreController::StoreController(std::weak_ptr<PurchaseService*> service, std::vector<Product> products)
    : service_(std::move(service)), products_(std::move(products)) {}

void StoreController::initiatePurchase(const std::string& productId) {
    auto service = service_.lock();
    if (!service || !*service) {
        log::warn("PurchaseService: a purchase of \"" + productId + "\" was asked of a store that is gone");
        return;
    }
    (*service)->startPurchase(productId);
}

const Product* StoreController::withId(std::string_view id) const {
    for (const Product& p : products_)
        if (p.definition.id == id) return &p;
    return nullptr;
}

// ---- PurchaseService -----------------------------------------------------------------------

PurchaseService& PurchaseService::of(World& world) { return services::findOrCreate<PurchaseService>(world, kHostName); }

PurchaseService::PurchaseService() : self_(std::make_shared<PurchaseService*>(this)) {}

PurchaseService::~PurchaseService() { onRemove(); }

void PurchaseService::onRemove() {
    jobs_.clear();
    controller_.reset();
    if (self_) *self_ = nullptr;
    self_.reset();
}

double PurchaseService::now() const { return engine().time.unscaledTime; }

StoreListener* PurchaseService::listener() const {
    auto token = listener_.lock();
    return token ? *token : nullptr;
}

PurchaseRecord& PurchaseService::record() {
    if (record_) return *record_;
    const std::filesystem::path save = engine().store ? engine().store->path() : std::filesystem::path();
    record_ = save.empty() ? PurchaseRecord::inMemory() : PurchaseRecord::open(save.parent_path());
    // What an earlier run (or an earlier scene) paid for and never consumed is owed still.
    for (PurchaseRecord::Entry& e : record_->unconsumed()) {
        Product p;
        p.definition.id = std::move(e.productId);
        p.title = p.definition.id;
        p.transactionId = std::move(e.transactionId);
        unconsumed_.push_back(std::move(p));
    }
    if (!unconsumed_.empty())
        log::info("PurchaseService: purchases not yet consumed: " + std::to_string(unconsumed_.size()) +
                  "; they are delivered again at initialisation");
    return *record_;
}

void PurchaseService::initialize(StoreListener& listener, const ConfigurationBuilder& builder) {
    record();
    listener_ = listener.token_;
    controller_.reset();
    products_.clear();
    for (const ProductDefinition& d : builder.products()) {
        Product p;
        p.definition = d;
        p.title = d.id;
        p.priceText = "Free";
        products_.push_back(std::move(p));
    }
    Job job;
    job.due = now() + initializeSeconds;
    job.kind = Job::Kind::Initialize;
    job.listener = listener.token_;
    if (!initOutcomes_.empty()) {
        job.initFailure = initOutcomes_.front().failure;
        job.initMessage = initOutcomes_.front().message;
        initOutcomes_.pop_front();
    } else if (products_.empty()) {
        job.initFailure = InitializationFailureReason::NoProductsAvailable;
        job.initMessage = "No products were added to the configuration.";
    }
    jobs_.push_back(std::move(job));
}

void PurchaseService::scriptInitialize(std::optional<InitializationFailureReason> failure, std::optional<std::string> message) {
    initOutcomes_.push_back({failure, std::move(message)});
}

void PurchaseService::scriptPurchase(std::optional<PurchaseFailureReason> failure, std::string message) {
    purchaseOutcomes_.push_back({failure, std::move(message)});
}

void PurchaseService::ScriptNextInitialize(const std::string& outcome) {
    auto [name, message] = splitOutcome(outcome);
    if (name == "Success") {
        scriptInitialize(std::nullopt);
    } else if (auto reason = parseInitializationFailureReason(name)) {
        scriptInitialize(reason, std::move(message));
    } else {
        log::warn("PurchaseService: unknown initialisation outcome \"" + outcome +
                  "\"; expected Success, PurchasingUnavailable, NoProductsAvailable or AppNotKnown");
    }
}

void PurchaseService::ScriptNextPurchase(const std::string& outcome) {
    auto [name, message] = splitOutcome(outcome);
    if (name == "Success") {
        scriptPurchase(std::nullopt);
    } else if (auto reason = parsePurchaseFailureReason(name)) {
        scriptPurchase(reason, message.value_or(""));
    } else {
        log::warn("PurchaseService: unknown purchase outcome \"" + outcome + "\"; expected Success or a failure reason");
    }
}

void PurchaseService::queueFailure(Product product, PurchaseFailureReason reason, std::string message, bool endsPurchase) {
    Job job;
    job.due = now();
    job.kind = Job::Kind::Purchase;
    job.listener = listener_;
    job.product = std::move(product);
    job.purchaseFailure = reason;
    job.purchaseMessage = std::move(message);
    job.endsPurchase = endsPurchase;
    jobs_.push_back(std::move(job));
}

void PurchaseService::startPurchase(const std::string& productId) {
    auto found = std::find_if(products_.begin(), products_.end(), [&](const Product& p) { return p.definition.id == productId; });
    Product product;
    if (found != products_.end()) product = *found;
    else product.definition.id = productId;

    if (!controller_) {
        queueFailure(product, PurchaseFailureReason::PurchasingUnavailable, "The store is not initialised.", false);
        return;
    }
    if (found == products_.end() || !found->availableToPurchase) {
        queueFailure(product, PurchaseFailureReason::ProductUnavailable, "No product \"" + productId + "\" is on sale.", false);
        return;
    }
    if (!inProgress_.empty()) {
        queueFailure(product, PurchaseFailureReason::ExistingPurchasePending,
                     "A purchase of \"" + inProgress_ + "\" is already under way.", false);
        return;
    }
    inProgress_ = productId;
    if (!purchaseOutcomes_.empty()) {
        PurchaseOutcome outcome = std::move(purchaseOutcomes_.front());
        purchaseOutcomes_.pop_front();
        Job job;
        job.due = now();
        job.kind = Job::Kind::Purchase;
        job.listener = listener_;
        job.product = std::move(product);
        job.purchaseFailure = outcome.failure;
        job.purchaseMessage = std::move(outcome.message);
        job.endsPurchase = true;
        jobs_.push_back(std::move(job));
        return;
    }
    openDialog(product);
}

void PurchaseService::onFrame() {
    if (jobs_.empty() || !services::takeDueJobs(jobs_, due_, now())) return;
    for (Job& job : due_) run(job);
    due_.clear();
}

void PurchaseService::run(Job& job) {
    auto token = job.listener.lock();
    StoreListener* target = token ? *token : nullptr;
    if (job.kind == Job::Kind::Initialize) {
        if (!target) return;
        if (job.initFailure) {
            target->onInitializeFailed(*job.initFailure, job.initMessage);
            return;
        }
        controller_ = std::make_shared<StoreController>(self_, products_);
        target->onInitialized(controller_, extensions_);
        // Purchases paid for but never processed come again now.
        std::vector<Product> owed;
        owed.swap(unconsumed_);
        for (Product& p : owed) deliverPurchase(target, std::move(p));
        return;
    }
    if (job.endsPurchase) inProgress_.clear();
    if (job.purchaseFailure) deliverFailure(target, job.product, *job.purchaseFailure, job.purchaseMessage);
    else deliverPurchase(target, std::move(job.product));
}

void PurchaseService::deliverPurchase(StoreListener* target, Product product) {
    // A new purchase is on the store's books before anyone hears of it.
    if (product.transactionId.empty()) {
        bool durable = false;
        product.transactionId = record().add(product.definition.id, durable);
    }
    if (!target) {
        log::warn("PurchaseService: the purchase of \"" + product.definition.id +
                  "\" finished with no listener; it is kept for the next initialisation");
        unconsumed_.push_back(std::move(product));
        return;
    }
    const PurchaseProcessingResult result = target->processPurchase(PurchaseEvent{product});
    if (result != PurchaseProcessingResult::Complete) {
        unconsumed_.push_back(std::move(product));
        return;
    }
    killPoint("purchase-granted");
    // A consume that storage refused leaves the purchase unconsumed on storage; the next start
    // delivers it again, and the listener knows its transaction id.
    record().consume(product.transactionId);
    ++consumed_;
}

void PurchaseService::deliverFailure(StoreListener* target, const Product& product, PurchaseFailureReason reason,
                                     const std::string& message) {
    if (!target) return;
    if (auto* detailed = dynamic_cast<DetailedStoreListener*>(target)) {
        detailed->onPurchaseFailed(product, PurchaseFailureDescription{product.definition.id, reason, message});
    } else {
        target->onPurchaseFailed(product, reason);
    }
}

// ---- The purchase dialog -------------------------------------------------------------------

void PurchaseService::openDialog(const Product& product) {
    if (!dialog_) {
        GameObject& canvas = services::makeCanvas(world(), &object(), "PurchaseDialog", kDialogOrder);
        services::addBackdrop(world(), canvas, {0, 0, 0, 0.6f});
        services::addPanel(world(), canvas, "Panel", 0, 0, 660, 380, {0.12f, 0.14f, 0.2f, 1});
        services::addLabel(world(), canvas, "Title", "Confirm purchase", -130, 40, {1, 1, 1, 1});
        services::addLabel(world(), canvas, "Product", "", -55, 32, {1, 0.86f, 0.2f, 1});
        services::addLabel(world(), canvas, "Price", "", 0, 24, {0.8f, 0.82f, 0.86f, 1});
        services::addLabel(world(), canvas, "Note", "Test purchase: no money is charged.", 45, 22, {0.6f, 0.63f, 0.7f, 1});
        services::addButton(world(), canvas, "BuyButton", "Buy", object(), "PurchaseService.Confirm", -130, 125,
                            {0.16f, 0.62f, 0.3f, 1});
        services::addButton(world(), canvas, "CancelButton", "Cancel", object(), "PurchaseService.Cancel", 130, 125,
                            {0.35f, 0.38f, 0.45f, 1});
        dialog_ = ObjectRef(&canvas);
    }
    dialogProduct_ = product;
    GameObject* d = dialog_.get();
    if (GameObject* o = d->findChild("Product"))
        if (Label* l = o->get<Label>()) l->text = product.title;
    if (GameObject* o = d->findChild("Price"))
        if (Label* l = o->get<Label>()) l->text = product.priceText;
    d->setActive(true);
}

void PurchaseService::closeDialog() {
    if (GameObject* d = dialog_.get()) d->setActive(false);
}

bool PurchaseService::dialogOpen() const {
    const GameObject* d = dialog_.get();
    return d && d->activeSelf();
}

void PurchaseService::Confirm() {
    if (!dialogOpen()) return;
    closeDialog();
    inProgress_.clear();
    deliverPurchase(listener(), dialogProduct_);
}

void PurchaseService::Cancel() {
    if (!dialogOpen()) return;
    closeDialog();
    inProgress_.clear();
    deliverFailure(listener(), dialogProduct_, PurchaseFailureReason::UserCancelled, "The player cancelled the purchase.");
}

}  // namespace rs
