// OyunSaati: the game clock. Every scene load starts it at 09:00 on the day stored under "Day";
// it shows the time on the heads-up display, counts one game minute per `zamanGecikmesi`
// seconds of scaled time (at most one per frame), stores and flushes the day at each midnight,
// and, once per load for each band of hours, switches the ambient loop (morning 9-11, noon
// 12-17, night 18-8) and puts the city's day look on in the morning band and its night look on
// in the night band.
#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Widgets.h"
#include "game/world/DayNightLook.h"

namespace game {

class OyunSaati : public rs::Behaviour {
    RS_COMPONENT(OyunSaati)
public:
    rs::Link<rs::Label> saatText;  // the clock label
    rs::Link<rs::Label> dayText;   // the day label
    std::string DayYazi;           // put in front of the day number
    float zamanGecikmesi = 60;     // seconds of scaled game time per game minute
    rs::Link<rs::AudioSource> sabahSesi;  // morning ambience
    rs::Link<rs::AudioSource> oglenSesi;  // noon ambience
    rs::Link<rs::AudioSource> geceSesi;   // night ambience
    rs::Link<DayNightLook> dayNightScript;

    static constexpr const char* kDayKey = "Day";

    void onFirstFrame() override;
    void onFrame() override;

    // Read-only views of the clock (tests, the driver).
    int hour() const { return saat; }
    int minute() const { return dakika; }
    int day() const { return gun; }
    const rs::AudioSource* activeAmbience() const { return aktifSes.get(); }

private:
    void KontrolAmbiansSesi();
    void AmbiansSesiCal(const rs::Link<rs::AudioSource>& yeniSes);
    void setLook(bool night);
    void writeDayLabel();

    float gecenZaman = 0;
    int saat = 9;
    int dakika = 0;
    int gun = 0;
    rs::Link<rs::AudioSource> aktifSes;
    bool hasTriggered = false;
    bool hasTriggered2 = false;
    bool hasTriggered3 = false;
};

}  // namespace game
