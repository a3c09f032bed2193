// The footstep sequence.
#include "game/world/YayaSesleri.h"

#include "game/world/WorldPropsLinks.h"

namespace game {

void YayaSesleri::onFirstFrame() { startRoutine(AdimSesi()); }

rs::Routine YayaSesleri::AdimSesi() {
    for (;;) {
        if (rs::AudioSource* s = linked(*this, audioSource, "audioSource")) s->play();
        // The wait lies outside the link check, so an empty link still pauses each pass and the
        // loop cannot spin without yielding.
        co_await rs::waitSeconds(kStepSeconds);
    }
}

}  // namespace game
