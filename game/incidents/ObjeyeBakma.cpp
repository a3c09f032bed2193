// A garbage item's prompt and pick-up.
#include "game/incidents/ObjeyeBakma.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/common/LookAtPrompt.h"

namespace game {

namespace {
// Finds the camera, the held-garbage object and the sound once, then works from those links.
// onFrame switches on the outcome itself instead of using LookAtPrompt::step, because a hit must
// also check the player's hands. CopuTut closes the circle: the held object it activates is what
// keeps other items from opening their prompts. For the sound, the path is tried from the world
// first, then below each root; the first match wins and null means none.
rs::GameObject* findSound(const rs::World& world, const std::string& path) {
    if (rs::GameObject* o = world.findByPath(path)) return o;
    for (rs::GameObject* root : world.roots())
        if (rs::GameObject* o = root->findPath(path)) return o;
    return nullptr;
}
}  // namespace

void ObjeyeBakma::onFirstFrame() {
    kamera = rs::Camera::main(world());
    LookAtPrompt::hide(uiCanvas);
    if (rs::Camera* cam = kamera.get()) CopTutKarakter = cam->object().findPath(kHeldName);
    if (!CopTutKarakter) warnOnce("CopTutKarakter", "ObjeyeBakma: kameranın altında CopTutKarakter yok");
    if (rs::GameObject* sound = findSound(world(), kTrashTakePath)) trashTakeSes = sound->get<rs::AudioSource>();
    if (!trashTakeSes) warnOnce("trashTakeSes", "ObjeyeBakma: Sesler/TrashTake ses kaynağı yok");
}

void ObjeyeBakma::onFrame() {
    rs::Camera* cam = kamera.get();
    const auto outcome = LookAtPrompt::test(cam ? &cam->object() : nullptr, obje.get(), etkilesimMesafesi);
    rs::GameObject* prompt = uiCanvas.get();
    switch (outcome) {
        case LookAtPrompt::Outcome::NoCameraOrTarget:
        // The prompt and the flag stay as the last frame left them.
        case LookAtPrompt::Outcome::NothingHit: break;
        case LookAtPrompt::Outcome::OutOfReach:
        case LookAtPrompt::Outcome::HitOther:
            if (prompt) prompt->setActive(false);
            objeyeBakiyor = false;
            break;
        case LookAtPrompt::Outcome::HitTarget: {
            // Hands full: no item offers its button.
            const rs::GameObject* held = CopTutKarakter.get();
            // Leaves the prompt untouched, neither opening nor closing it.
            if (held && held->activeSelf()) break;
            if (prompt) prompt->setActive(true);
            objeyeBakiyor = true;
            break;
        }
    }
}

void ObjeyeBakma::CopuTut() {
    // The source sits on a separate object, so removing the item does not take the sound with it.
    if (rs::AudioSource* sound = trashTakeSes.get()) sound->play();
    object().remove();
    if (rs::GameObject* held = CopTutKarakter.get()) held->setActive(true);
    else warnOnce("CopTutKarakter", "ObjeyeBakma: kameranın altında CopTutKarakter yok");
    if (tutorialmi) {
        if (rs::OffScreenMarker* marker = copKutusu.get()) marker->setEnabled(true);
        else warnOnce("copKutusu", "ObjeyeBakma: copKutusu yok, çöp kutusu işareti açılamadı");
    }
}

}  // namespace game
