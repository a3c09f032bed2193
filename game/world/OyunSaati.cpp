// The game clock: minutes, hours and days, the clock and day labels, and the ambience and
// day-night bands.
#include "game/world/OyunSaati.h"

#include <cstdio>
#include <limits>

#include "engine/core/Time.h"
#include "engine/platform/KeyStore.h"

namespace game {

void OyunSaati::onFirstFrame() {
    gun = store().getInt(kDayKey, 1);
    writeDayLabel();
    aktifSes = nullptr;
}

void OyunSaati::writeDayLabel() {
    if (rs::Label* l = dayText.get()) l->text = DayYazi + std::to_string(gun);
    else warnOnce("dayText", "OyunSaati: dayText is not linked");
}

void OyunSaati::onFrame() {
    gecenZaman += time().deltaTime;
    if (gecenZaman >= zamanGecikmesi) {
        dakika += 1;
        if (dakika >= 60) {
            saat += 1;
            dakika = 0;
            if (saat >= 24) {
                saat = 0;
                // The counter stops at the largest day it can hold rather than wrap negative.
                if (gun < std::numeric_limits<int>::max()) gun += 1;
                store().setInt(kDayKey, gun);
                store().flush();
                writeDayLabel();
            }
        }
        // What is left beyond one minute is dropped: at most one game minute per frame.
        gecenZaman = 0;
    }

    if (rs::Label* l = saatText.get()) {
        char buf[16];
        const int n = std::snprintf(buf, sizeof buf, "%02d:%02d", saat, dakika);
        l->text.assign(buf, static_cast<std::size_t>(n));
    } else {
        warnOnce("saatText", "OyunSaati: saatText is not linked");
    }

    KontrolAmbiansSesi();
}

void OyunSaati::KontrolAmbiansSesi() {
    if (saat >= 9 && saat <= 11) {
        if (!hasTriggered) {
            AmbiansSesiCal(sabahSesi);
            setLook(false);
            hasTriggered = true;
        }
    } else if (saat >= 12 && saat <= 17) {
        if (!hasTriggered2) {
            AmbiansSesiCal(oglenSesi);
            hasTriggered2 = true;
        }
    } else if (!hasTriggered3) {
        AmbiansSesiCal(geceSesi);
        setLook(true);
        hasTriggered3 = true;
    }
}

void OyunSaati::AmbiansSesiCal(const rs::Link<rs::AudioSource>& yeniSes) {
    rs::AudioSource* yeni = yeniSes.get();
    if (!yeni) warnOnce("ambience", "OyunSaati: an ambience source is not linked");
    if (yeni == aktifSes.get()) return;
    if (rs::AudioSource* eski = aktifSes.get()) eski->stop();
    aktifSes = yeni;
    if (yeni) yeni->play();
}

void OyunSaati::setLook(bool night) {
    if (DayNightLook* look = dayNightScript.get()) {
        look->isNight = night;
        look->Apply();
    } else {
        warnOnce("dayNightScript", "OyunSaati: dayNightScript is not linked");
    }
}

}  // namespace game
