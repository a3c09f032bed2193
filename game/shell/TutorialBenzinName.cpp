// The naming tutorial: hiding and restoring the heads-up parts, the name on the signs and in the store.
#include "game/shell/TutorialBenzinName.h"

#include "engine/core/GameObject.h"
#include "engine/platform/KeyStore.h"
#include "game/shell/ShellKeys.h"

namespace game {

// The loop goes over pointers because a braced list of the links themselves would copy them.
// Unlinked signs are skipped without a log line.
void TutorialBenzinName::writeSigns(const std::string& name) {
    for (const auto* sign : {&benzinlikText1, &benzinlikText2, &benzinlikText3})
        if (rs::Text3D* t = sign->get()) t->text = name;
}

void TutorialBenzinName::onCreate() {
    if (rs::Animation* fade = blackScreen.get()) fade->play();
    else warnOnce("blackScreen", "TutorialBenzinName: blackScreen is not linked");
    for (const rs::ObjectRef& part : disableOlacaklar)
        if (rs::GameObject* o = part.get()) o->setActive(false);
}

// Shows the saved name on the signs before any edit; the input field is not filled from it.
void TutorialBenzinName::onFirstFrame() { writeSigns(store().getText(kSavedTextKey, "")); }

void TutorialBenzinName::UpdateText() {
    rs::InputField* field = inputField.get();
    // Leaving here keeps the saved name and the signs as they were.
    if (!field) {
        warnOnce("inputField", "TutorialBenzinName: inputField is not linked");
        return;
    }
    writeSigns(field->text);
    store().setText(kSavedTextKey, field->text);
}

void TutorialBenzinName::BenzinNameOK() {
    for (const rs::ObjectRef& part : disableOlacaklar)
        if (rs::GameObject* o = part.get()) o->setActive(true);
    // Only the flag is stored here; the name was already saved by UpdateText on each edit.
    store().setInt(kTutorialFirstKey, 1);
}

}  // namespace game
