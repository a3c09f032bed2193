// The player's look and needs behaviour classes and their scene fields and operations.
#include "game/player/PlayerTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/player/CameraLook.h"
#include "game/player/PromptZone.h"
#include "game/player/TouchLookSpeed.h"
#include "game/player/YatakBak.h"
#include "game/player/YorgunlukController.h"

namespace game {

using rs::Required;

// Describes the look, bed, needs and prompt classes to the engine's type registry, pairing scene
// names with members and operation names with methods. Some CameraLook members named here are
// private, and that class declares this function a friend, so its name and signature must match
// that declaration.
void registerPlayerTypes() {
    auto& r = rs::TypeRegistry::instance();

    // The casts pick the setter, since Sensitivity_X and Sensitivity_Y are each overloaded with a
    // getter of the same name. SetMode only stores the mode; the touch test changes when
    // OnChangeSettings runs, so a binding that switches modes needs both, in that order.
    r.add<CameraLook>()
        .field("m_BottomClamp", &CameraLook::m_BottomClamp)
        .field("m_TopClamp", &CameraLook::m_TopClamp)
        .field("m_InvertX", &CameraLook::m_InvertX)
        .field("m_InvertY", &CameraLook::m_InvertY)
        .field("m_TouchLimit", &CameraLook::m_TouchLimit)
        .field("m_Sensitivity", &CameraLook::m_Sensitivity)
        .field("m_TouchDetectMode", &CameraLook::m_TouchDetectMode)
        .field("TouchingPanel", &CameraLook::TouchingPanel)
        .op("Sensitivity_X", static_cast<void (CameraLook::*)(float)>(&CameraLook::Sensitivity_X))
        .op("Sensitivity_Y", static_cast<void (CameraLook::*)(float)>(&CameraLook::Sensitivity_Y))
        .op("OnChangeSettings", &CameraLook::OnChangeSettings)
        .op("SetMode", &CameraLook::SetMode);

    // While its look is linked, this class rewrites both sensitivities on every frame with time in
    // it, so values from m_Sensitivity or the setter operations last only until its next step. At
    // 180 degrees, 1000 pixels and 0.02 s the yaw sensitivity becomes 180 / (1000 x 0.02) = 9.
    r.add<TouchLookSpeed>()
        .field("look", &TouchLookSpeed::look, Required)
        .field("degreesPerScreenWidth", &TouchLookSpeed::degreesPerScreenWidth)
        .field("degreesPerScreenHeight", &TouchLookSpeed::degreesPerScreenHeight);

    // Of the three needs values only yorgunlukDegeri, the fatigue, is a scene field.
    r.add<YorgunlukController>()
        .field("yorgunlukSlider", &YorgunlukController::yorgunlukSlider, Required)
        .field("yorgunlukImage", &YorgunlukController::yorgunlukImage, Required)
        .field("HungrySlider", &YorgunlukController::HungrySlider, Required)
        .field("HungryImage", &YorgunlukController::HungryImage)
        .field("SusuzlukSlider", &YorgunlukController::SusuzlukSlider, Required)
        .field("SusuzlukImage", &YorgunlukController::SusuzlukImage)
        .field("yorgunlukDegeri", &YorgunlukController::yorgunlukDegeri)
        .field("EsnemeSes", &YorgunlukController::EsnemeSes, Required)
        .field("GozKapanma", &YorgunlukController::GozKapanma, Required)
        .field("GozKapanmaAnim", &YorgunlukController::GozKapanmaAnim, Required)
        .field("scriptYatak", &YorgunlukController::scriptYatak, Required);

    // The three Required fields are the ones the sleep routine uses. script2 leads from the bed to
    // the bars, while scriptYatak above leads from the bars back to a bed.
    r.add<YatakBak>()
        .field("HangiYatak", &YatakBak::HangiYatak)
        .field("karakter", &YatakBak::karakter)
        .field("DefSpawnPoint", &YatakBak::DefSpawnPoint)
        .field("SpawnPoint2", &YatakBak::SpawnPoint2)
        .field("obje", &YatakBak::obje)
        .field("uiCanvas", &YatakBak::uiCanvas)
        .field("etkilesimMesafesi", &YatakBak::etkilesimMesafesi)
        .field("script", &YatakBak::script)
        .field("YatakUyari", &YatakBak::YatakUyari)
        .field("UyuGameobject", &YatakBak::UyuGameobject, Required)
        .field("SleepSound", &YatakBak::SleepSound, Required)
        .field("script2", &YatakBak::script2, Required)
        .op("Uyu", &YatakBak::Uyu);

    r.add<PromptZone>().field("prompt", &PromptZone::prompt, Required);
}

}  // namespace game
