// AdsGenel: a third advert behaviour whose scene-bound operations do nothing, so a button bound
// to them has no effect.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class AdsGenel : public rs::Behaviour {
    RS_COMPONENT(AdsGenel)
public:
    void hideAd() {}
    void ShowAd() {}
    void DestroyAd() {}
};

}  // namespace game
