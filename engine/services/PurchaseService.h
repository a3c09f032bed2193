// The in-app purchase service: a local stand-in for an app store selling the game's products.
// The game builds a configuration of products, initialises the service with itself as the
// store listener, and later starts purchases through the store controller it is handed. A
// purchase opens the store's confirmation dialog (a full-screen panel with "Buy" and "Cancel");
// the player's choice comes back to the listener as a completed purchase or a failure with a
// reason. No real money changes hands.
//
// One service lives in each world, on a root object named kHostName that PurchaseService::of()
// makes on first use; its pump runs in that object's per-frame step. Every listener call comes
// on the main thread: from the pump (initialisation after initializeSeconds of unscaled time,
// scripted outcomes on the next frame) or from the dialog's buttons.
//
// Durability: like a real store, the service keeps every purchase on its own side, in a record
// beside the save (PurchaseRecord, purchases.db in the save store's directory; in memory when
// the save store is). A confirmed purchase is committed there before the listener hears of it
// and stays unconsumed until the listener's processPurchase returns Complete. Unconsumed
// purchases (the listener was gone, answered Pending, or the game was killed before the
// purchase was consumed) are delivered again, with their first transaction id, after the next
// successful initialisation, in this run or the next. So the listener must grant each
// transaction id once: it may see an id again that it granted just before a kill.
//
// Lifetimes: the service never keeps a listener alive; a listener gone before its result comes
// is skipped. Store controllers are shared handles; once the service is gone they do nothing.
//
// Scripted outcomes (tests, the driver): the next initialisation or purchase takes the next
// queued outcome instead of asking the player. The driver reaches them as
// "PurchaseService.ScriptNextInitialize" ("Success" or an initialisation failure's name) and
// "PurchaseService.ScriptNextPurchase" ("Success" or a purchase failure's name).
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/services/PurchaseRecord.h"

namespace rs {

class World;
class PurchaseService;

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

// A product as the store knows it.
struct Product {
    ProductDefinition definition;
    std::string title;      // what the dialog shows
    std::string priceText;  // the store's price, as shown to the player
    bool availableToPurchase = true;
    std::string transactionId;  // set on a purchased product: unique, and the same on every delivery
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};
// The service's names of the reasons ("UserCancelled"), and back.
const char* reasonName(InitializationFailureReason reason);
const char* reasonName(PurchaseFailureReason reason);
std::optional<InitializationFailureReason> parseInitializationFailureReason(std::string_view name);
std::optional<PurchaseFailureReason> parsePurchaseFailureReason(std::string_view name);

struct PurchaseFailureDescription {
    std::string productId;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    std::string message;
};

// Handed to the listener for a completed purchase; valid during the call only.
struct PurchaseEvent {
    const Product& purchasedProduct;
};

enum class PurchaseProcessingResult {
    Complete,  // granted and consumed; never delivered again
    Pending    // kept; delivered again after the next initialisation
};

// The store backend the configuration is for (here always the local store).
class PurchasingModule {
public:
    const std::string& storeName() const { return name_; }

private:
    friend class PurchaseService;
    explicit PurchasingModule(std::string name) : name_(std::move(name)) {}
    std::string name_;
};

// The products to register, in the order they are added.
class ConfigurationBuilder {
public:
    static ConfigurationBuilder instance(const PurchasingModule& module) { return ConfigurationBuilder(module); }
    // A second product with an identifier already added replaces nothing and is ignored.
    ConfigurationBuilder& addProduct(std::string id, ProductType type);
    const std::vector<ProductDefinition>& products() const { return products_; }
    const PurchasingModule& module() const { return *module_; }

private:
    explicit ConfigurationBuilder(const PurchasingModule& module) : module_(&module) {}
    const PurchasingModule* module_;
    std::vector<ProductDefinition> products_;
};

// Starts purchases. Handed to the listener by a successful initialisation; main thread only.
class StoreController {
public:
    // Opens the store's dialog for `productId` (or, with a scripted outcome queued, settles it
    // without one); the result reaches the listener later. Does nothing once the service is gone.
    void initiatePurchase(const std::string& productId);
    // The registered products, in configuration order.
    const std::vector<Product>& products() const { return products_; }
    const Product* withId(std::string_view id) const;

    StoreController(std::weak_ptr<PurchaseService*> service, std::vector<Product> products);

private:
    std::weak_ptr<PurchaseService*> service_;
    std::vector<Product> products_;
};

// Store extensions (restoring purchases and the like); the local store has none.
class ExtensionProvider {};

// What the service calls back, always on the main thread.
class StoreListener {
public:
    StoreListener() : token_(std::make_shared<StoreListener*>(this)) {}
    virtual ~StoreListener() = default;
    StoreListener(const StoreListener&) = delete;
    StoreListener& operator=(const StoreListener&) = delete;

    virtual void onInitialized(std::shared_ptr<StoreController> controller, ExtensionProvider& extensions) = 0;
    virtual void onInitializeFailed(InitializationFailureReason reason) = 0;
    // The service calls this form; `message` is empty when the store gives no details.
    virtual void onInitializeFailed(InitializationFailureReason reason, const std::optional<std::string>& message) = 0;
    virtual PurchaseProcessingResult processPurchase(const PurchaseEvent& purchase) = 0;
    // A failed purchase, for listeners that take no details.
    virtual void onPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;

private:
    friend class PurchaseService;
    std::shared_ptr<StoreListener*> token_;  // the service holds it weakly
};

// A listener that takes the failure's details; the service then calls only this form.
class DetailedStoreListener : public StoreListener {
public:
    using StoreListener::onPurchaseFailed;
    virtual void onPurchaseFailed(const Product& product, const PurchaseFailureDescription& failure) = 0;
};

class PurchaseService : public Behaviour {
    RS_COMPONENT(PurchaseService)
public:
    static constexpr const char* kHostName = "AppStore";
    static constexpr int kDialogOrder = 1000;

    // The world's service, made (with its host object) on first use.
    static PurchaseService& of(World& world);

    PurchaseService();
    ~PurchaseService() override;

    const PurchasingModule& standardModule() const { return module_; }
    // Registers the builder's products and, initializeSeconds later, calls the listener's
    // onInitialized or onInitializeFailed (NoProductsAvailable for an empty configuration).
    // A later call starts over with the new listener and products.
    void initialize(StoreListener& listener, const ConfigurationBuilder& builder);
    float initializeSeconds = 0.3f;

    // Scripted outcomes: nullopt succeeds, a reason fails with it. Queued; each takes one.
    void scriptInitialize(std::optional<InitializationFailureReason> failure,
                          std::optional<std::string> message = std::nullopt);
    void scriptPurchase(std::optional<PurchaseFailureReason> failure, std::string message = {});

    // Scene-bound: the dialog's buttons, and the driver's scripted outcomes.
    void Confirm();
    void Cancel();
    void ScriptNextInitialize(const std::string& outcome);
    void ScriptNextPurchase(const std::string& outcome);

    // What tests look at.
    bool isInitialized() const { return controller_ != nullptr; }
    bool dialogOpen() const;
    GameObject* dialog() const { return dialog_.get(); }
    // The product a purchase is under way for (dialog open or outcome not yet delivered).
    const std::string& purchaseInProgress() const { return inProgress_; }
    const std::vector<Product>& registeredProducts() const { return products_; }
    int consumedCount() const { return consumed_; }
    std::size_t unconsumedCount() const { return unconsumed_.size(); }

    void onFrame() override;
    void onRemove() override;

private:
    friend class StoreController;

    struct Job {
        double due = 0;
        enum class Kind { Initialize, Purchase } kind = Kind::Initialize;
        std::weak_ptr<StoreListener*> listener;
        std::optional<InitializationFailureReason> initFailure;
        std::optional<std::string> initMessage;
        Product product;
        std::optional<PurchaseFailureReason> purchaseFailure;
        std::string purchaseMessage;
        bool endsPurchase = false;  // clears the purchase in progress when delivered
    };

    double now() const;
    void startPurchase(const std::string& productId);
    void queueFailure(Product product, PurchaseFailureReason reason, std::string message, bool endsPurchase);
    void run(Job& job);
    void deliverPurchase(StoreListener* listener, Product product);
    void deliverFailure(StoreListener* listener, const Product& product, PurchaseFailureReason reason,
                        const std::string& message);
    PurchaseRecord& record();
    void openDialog(const Product& product);
    void closeDialog();
    StoreListener* listener() const;

    std::shared_ptr<PurchaseService*> self_;
    PurchasingModule module_{"LocalStore"};
    ExtensionProvider extensions_;
    std::weak_ptr<StoreListener*> listener_;
    std::vector<Product> products_;
    std::shared_ptr<StoreController> controller_;
    std::vector<Job> jobs_;
    std::vector<Job> due_;  // reused each pump so a quiet frame allocates nothing
    struct InitOutcome {
        std::optional<InitializationFailureReason> failure;
        std::optional<std::string> message;
    };
    std::deque<InitOutcome> initOutcomes_;
    struct PurchaseOutcome {
        std::optional<PurchaseFailureReason> failure;
        std::string message;
    };
    std::deque<PurchaseOutcome> purchaseOutcomes_;
    std::unique_ptr<PurchaseRecord> record_;  // opened at the first initialisation
    std::vector<Product> unconsumed_;
    std::string inProgress_;
    Product dialogProduct_;
    ObjectRef dialog_;
    int consumed_ = 0;
};

}  // namespace rs
