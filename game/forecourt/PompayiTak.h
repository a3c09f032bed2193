// PompayiTak: the car's insert-nozzle prompt and the filling. It writes the car's status text in
// the chosen language: waiting when the car appears, filling (yellow) and done (green) later.
// Only this car's own pump's nozzle goes in: while the player carries another pump's nozzle (or
// none) the prompt stays hidden and the insert does nothing, so no nozzle is left in his hand.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/render/Text3D.h"
#include "game/shell/UiLanguage.h"

namespace game {

class PompayiTak : public rs::Behaviour {
    RS_COMPONENT(PompayiTak)
public:
    rs::ObjectRef obje;                 // the car's filler area
    rs::ObjectRef uiCanvas;             // the insert-nozzle prompt
    float etkilesimMesafesi = 3;
    rs::ObjectRef PompayiAlUI;          // the insert button's object
    bool PompaOK = false;               // suppresses the look test from the insert on
    rs::Link<rs::AudioSource> ses;      // insert sound
    rs::Link<rs::AudioSource> GazDolmaSesi;  // fuel-flow sound
    rs::Link<rs::Text3D> DurumTexti;    // the car's status text
    rs::ObjectRef PompayiCekObject;     // the hang-up point, switched on when the tank is full
    rs::ObjectRef objectToTeleport;     // the pump's nozzle
    rs::ObjectRef targetObject;         // the nozzle's carrier at the car
    rs::ObjectRef BurayaTeleport;       // the nozzle's pose in the filler

    void onFirstFrame() override;
    void onFrame() override;
    // Scene-bound: insert the carried nozzle and start filling.
    void PompayiTak2();
    void DoluyorTextLang();
    void BittiTextLang();

    static constexpr LanguageTexts kFillingTexts = {"Filling ...", "Doluyor ...", "A Encher ...", "Füllung ...",
                                                    "Mengisi ...", "Remplissage ...", "Rellenando ...", "Se Umple ...",
                                                    "Заполнение ..."};
    static constexpr LanguageTexts kDoneTexts = {"DONE!", "BİTTİ!", "FEITO!", "FERTIG!", "SELESAI!",
                                                 "TERMINÉ!", "HECHO!", "GATA!", "ГОТОВО!"};
    static constexpr rs::Color kFillingColor{1, 0.92156863f, 0.015686275f, 1};
    static constexpr rs::Color kDoneColor{0, 1, 0, 1};

private:
    rs::Routine GazDoluyo();
    void setStatus(const LanguageTexts& texts);
    // The carried-nozzle marker when the nozzle it stands for is this pump's, else nullptr.
    rs::GameObject* carriedOwnNozzle() const;

    rs::Link<rs::Camera> kamera;
    bool objeyeBakiyor = false;
    rs::ObjectRef PumpCollider;  // the carried-nozzle marker, found by its tag at the insert
};

}  // namespace game
