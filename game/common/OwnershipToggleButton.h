// OwnershipToggleButton: one button that stands for one ownable thing (an employee, the dog).
// It buys or hires the thing while it is not owned and releases or fires it for free while it
// is. The state is an owned flag in the save-key store (any non-zero value reads as owned; the
// button writes only 1 and 0), and the thing's scene object is on exactly while it is owned.
// Owned shows red with "FIRE !" (staff) or "LET IT GO" (dog); not owned shows green with "HIRE"
// or "BUY". The labels are English whatever the chosen language.
//
// The button holds references into its owner's scene fields, so it lives no longer than the
// behaviour that made it (make one on the stack for a press or a first-frame step).
#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Widgets.h"

namespace rs {
class Behaviour;
class KeyStore;
}  // namespace rs

namespace game {

class OwnershipToggleButton {
public:
    struct Texts {
        const char* owned;
        const char* notOwned;
    };
    static constexpr Texts kStaffTexts{"FIRE !", "HIRE"};
    static constexpr Texts kDogTexts{"LET IT GO", "BUY"};
    static constexpr rs::Color kOwnedColor{1, 0, 0, 1};
    static constexpr rs::Color kNotOwnedColor{0.1704772f, 0.4528302f, 0, 1};

    // The scene links and their field names (for the owner's log lines).
    struct Links {
        rs::ObjectRef& thing;
        std::string_view thingName;
        rs::Link<rs::Image>& image;
        std::string_view imageName;
        rs::Link<rs::Label>& label;
        std::string_view labelName;
    };

    OwnershipToggleButton(const char* ownedKey, int fee, Texts texts, Links links)
        : ownedKey_(ownedKey), fee_(fee), texts_(texts), links_(links) {}

    const char* ownedKey() const { return ownedKey_; }
    int fee() const { return fee_; }

    bool owned(const rs::KeyStore& store) const;
    // Writes 1 (owned) or 0 under the owned key.
    void setOwned(rs::KeyStore& store, bool owned) const;
    // The thing's object on or off, the image's colour and the label's text for `owned`, in
    // that order. Missing links are logged once on `holder` and skipped.
    void show(rs::Behaviour& holder, bool owned) const;

private:
    const char* ownedKey_;
    int fee_;
    Texts texts_;
    Links links_;
};

}  // namespace game
