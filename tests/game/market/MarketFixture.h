// Market customers made in code the way the customer template lays them out: a walker tagged
// "Yaya" with its capsule, navigation agent, animation controller and walking sound, the walk
// in, the look-at prompt, the walk out (switched off) and the answers; its status text, smile,
// attend prompt and request panel. Beside it the station objects it links to: the till
// with its entry and exit routes, the look-at point, the heads-up money label and popup, the
// first-customer guide marker and the customer spawner.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/platform/KeyStore.h"
#include "engine/render/Text3D.h"
#include "engine/ui/OffScreenMarker.h"
#include "engine/ui/Widgets.h"
#include "game/common/MoneyLabels.h"
#include "game/market/MarketTypes.h"
#include "game/market/MarketWalkers.h"
#include "game/market/MusteriBak.h"
#include "game/market/MusteriTextRandom.h"
#include "game/market/MusteriUrun.h"
#include "game/market/YayaSpawner1.h"
#include "game/market/YuruMusteri.h"
#include "game/market/YuruMusteriGeri.h"
#include "tests/game/common/GameFixture.h"

namespace game::test {

struct CustomerOptions {
    bool agent = true;     // false: made without its navigation agent
    bool animator = true;  // false: made without its animation controller
    bool entryRoute = true;
    bool exitRoute = true;
    bool asTemplate = false;  // left switched off, to be copied by the spawner
    rs::Vec3 at{0, 0, -8};
};

struct Customer {
    rs::GameObject* root = nullptr;  // tagged "Yaya"
    rs::NavAgent* agent = nullptr;
    rs::Animator* animator = nullptr;
    rs::AudioSource* steps = nullptr;
    YuruMusteri* in = nullptr;
    MusteriBak* prompt = nullptr;
    YuruMusteriGeri* out = nullptr;  // switched off, as in the template
    MusteriUrun* urun = nullptr;
    MusteriTextRandom* request = nullptr;
    rs::GameObject* status = nullptr;  // the status text object, off
    rs::Text3D* statusText = nullptr;
    rs::GameObject* smile = nullptr;
    rs::GameObject* attendCanvas = nullptr;
    rs::GameObject* panel = nullptr;  // the request panel, off
    rs::Label* header = nullptr;
    rs::Label* line = nullptr;
    rs::Label* noLabel = nullptr;
    rs::Label* yesLabel = nullptr;
    std::vector<rs::AudioSource*> thanks;

    bool walking() const { return animator && animator->getBool(kWalkingFlag); }
    bool gone() const { return !root || root->isBeingRemoved(); }
};

class MarketWorld : public GameWorld {
public:
    // Ground around the origin; the till at (4, 0, 6), faced towards (4, 0, 9); the entry route
    // comes up from the south, the exit route leaves to the west.
    rs::GameObject* tillLook = nullptr;
    rs::GameObject* player = nullptr;  // what an attended customer turns to
    std::vector<rs::GameObject*> entry, exit;
    rs::Label* money = nullptr;
    rs::Animation* moneyAnim = nullptr;
    rs::GameObject* popup = nullptr;
    rs::Animation* popupAnim = nullptr;
    rs::Label* popupText = nullptr;
    rs::AudioSource* earnSound = nullptr;
    rs::OffScreenMarker* guide = nullptr;  // disabled, its object switched off
    YayaSpawner1* spawner = nullptr;  // switched off and disarmed: the tests read its flag

    explicit MarketWorld(std::uint64_t seed = 7) : GameWorld(seed) {
        registerMarketTypes();
        ground({0, 0, 0}, 40, 40);
        bake();
        entry = {&marker("In0", {0, 0, 0}), &marker("In1", {0, 0, 4}), &marker("Till", {4, 0, 6})};
        exit = {&marker("Out0", {0, 0, 4}), &marker("Out1", {-8, 0, 4})};
        tillLook = &marker("TillLook", {4, 0, 9});
        player = &marker("PlayerBody", {4, 0, 8});
        rs::GameObject& hud = marker("HUD", {});
        rs::GameObject& moneyObject = marker("Money", {}, &hud);
        money = &moneyObject.add<rs::Label>();
        moneyAnim = &moneyObject.add<rs::Animation>();
        earnSound = &marker("EarnSound", {}, &hud).add<rs::AudioSource>();
        popup = &marker("Earned", {}, &hud);
        popupAnim = &popup->add<rs::Animation>();
        popupText = &marker("EarnedText", {}, popup).add<rs::Label>();
        popup->setActive(false);
        guide = &marker("Guide", {4, 0, 8}).add<rs::OffScreenMarker>();
        guide->setEnabled(false);
        guide->object().setActive(false);
        spawner = &world.create("Spawner").add<YayaSpawner1>();
        spawner->setEnabled(false);
        spawner->canSpawn = false;
    }

    int balance() const { return engine.store->getInt(kMoneyKey, 0); }
    void setKey(const char* key, int value) { engine.store->setInt(key, value); }

    Customer addCustomer(CustomerOptions o = {}, const std::string& name = "Customer") {
        Customer c;
        c.root = &world.create(name);
        c.root->setActive(false);
        c.root->setTag("Yaya");
        c.root->setPosition(o.at);
        auto& capsule = c.root->add<rs::CapsuleCollider>();
        capsule.center = {0, 0.9f, 0};
        capsule.radius = 0.3f;
        capsule.height = 1.8f;
        if (o.agent) {
            c.agent = &c.root->add<rs::NavAgent>();
            c.agent->speed = 1.8f;
            c.agent->angularSpeed = 360;
            c.agent->radius = 0.3f;
        }
        if (o.animator) c.animator = &c.root->add<rs::Animator>();
        c.steps = &c.root->add<rs::AudioSource>();
        c.steps->loop = true;

        c.status = &marker(name + "Status", {}, c.root);
        c.status->setLocalPosition({0, 2.5f, 0});
        c.statusText = &c.status->add<rs::Text3D>();
        c.status->setActive(false);
        c.smile = &marker(name + "Smile", {}, c.root);
        c.smile->setActive(false);
        rs::GameObject& voices = marker(name + "Thanks", {}, c.root);
        for (int i = 0; i < 3; ++i) c.thanks.push_back(&voices.add<rs::AudioSource>());
        c.attendCanvas = &marker(name + "AttendCanvas", {}, c.root);
        c.attendCanvas->setLocalPosition({0, 2.1f, 0});

        c.panel = &marker(name + "Panel", {}, c.root);
        c.request = &c.panel->add<MusteriTextRandom>();
        c.header = &marker(name + "Header", {}, c.panel).add<rs::Label>();
        c.line = &marker(name + "Line", {}, c.panel).add<rs::Label>();
        c.noLabel = &marker(name + "NoLabel", {}, c.panel).add<rs::Label>();
        c.yesLabel = &marker(name + "YesLabel", {}, c.panel).add<rs::Label>();
        c.request->musteriText = c.line;
        c.request->MusteriYazi = c.header;
        c.request->MusteriNoYazi = c.noLabel;
        c.request->MusteriYesYazi = c.yesLabel;
        c.panel->setActive(false);

        c.in = &c.root->add<YuruMusteri>();
        if (o.entryRoute)
            for (rs::GameObject* p : entry) c.in->waypoints.emplace_back(p);
        c.in->lookAtTarget = tillLook;
        c.in->MusteriUrun = c.panel;
        c.in->StatusText = c.status;
        c.in->TutorialTarget = guide;
        c.in->target = player;

        c.prompt = &c.root->add<MusteriBak>();
        c.prompt->obje = c.root;
        c.prompt->uiCanvas = c.attendCanvas;

        c.out = &c.root->add<YuruMusteriGeri>();
        c.out->setEnabled(false);
        if (o.exitRoute)
            for (rs::GameObject* p : exit) c.out->waypoints.emplace_back(p);

        c.urun = &c.root->add<MusteriUrun>();
        for (rs::AudioSource* t : c.thanks) c.urun->ThanksSesler.emplace_back(t);
        c.urun->SmileEmoji = c.smile;
        c.urun->paraText = money;
        c.urun->MoneyKazanObject = popup;
        c.urun->MoneyKazanAnim = popupAnim;
        c.urun->MoneyKazanText = popupText;
        c.urun->MoneyEarn = earnSound;
        c.urun->AllMoneyAnim = moneyAnim;
        c.urun->scriptOld = c.in;
        c.urun->script = c.out;
        c.urun->MusteriDurumText = c.statusText;
        c.urun->yayaSpawnScript = spawner;
        c.in->casierScript = c.urun;

        if (o.asTemplate) c.root->setTemplate(true);
        else c.root->setActive(true);
        return c;
    }

    // Runs until the customer waits at the till (its walk in has stopped its agent).
    bool untilAtTill(const Customer& c, float seconds = 30) {
        return runUntil([&] { return c.agent && c.agent->isStopped(); }, seconds);
    }
};

}  // namespace game::test
