// The beggar's texts, prompt, gifts and slow turn.
#include "game/incidents/Dilenci.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/KeyStore.h"
#include "game/common/LookAtPrompt.h"
#include "game/common/MoneyLabels.h"
#include "game/incidents/DilenciTexts.h"

namespace game {

namespace {
// Texts are written once in the first frame. After that, onFrame runs either the shared prompt
// step or, while closedByReply_ holds, a bare look test that leaves the canvas alone. The gift
// buttons all end in giveMoney, which takes the balance from the key store and writes it back, and
// the turn runs as a routine across frames.
void setLabel(const rs::Link<rs::Label>& label, const LanguageTexts& texts, int language) {
    if (rs::Label* l = label.get()) l->text = pickText(texts, language);
}
}  // namespace

void Dilenci::onFirstFrame() {
    kamera = rs::Camera::main(world());
    LookAtPrompt::hide(uiCanvas);
    writeTexts(store().getInt(kLanguageKey, 0));
}

void Dilenci::writeTexts(int language) {
    setLabel(d1, dilenci::kSpeaker, language);
    setLabel(d2, dilenci::kPlea, language);
    setLabel(d3, dilenci::kRefuse, language);
    setLabel(d4, dilenci::kGive10, language);
    setLabel(d5, dilenci::kGive50, language);
    setLabel(d6, dilenci::kGive100, language);
    setLabel(d7, dilenci::kSpeaker, language);
    setLabel(d8, dilenci::kThanks, language);
    setLabel(d9, dilenci::kReply1, language);
    setLabel(d10, dilenci::kReply2, language);
    if (rs::Text3D* name = d11.get()) name->text = pickText(dilenci::kWorldName, language);
}

void Dilenci::onFrame() {
    rs::GameObject* canvas = uiCanvas.get();
    // Last frame's look test left the canvas shown and it is inactive now, so something outside
    // onFrame closed it. This must be checked before the prompt step, which could show it again.
    if (shownByLook_ && canvas && !canvas->activeSelf()) closedByReply_ = true;
    if (closedByReply_) {
        const rs::Camera* cam = kamera.get();
        const auto seen = LookAtPrompt::test(cam ? &cam->object() : nullptr, obje.get(), etkilesimMesafesi);
        shownByLook_ = false;
        // Only a continued hit holds the prompt back. Any other outcome, a missing camera
        // included, drops the latch and falls through to the normal step in the same frame.
        if (seen == LookAtPrompt::Outcome::HitTarget) return;
        closedByReply_ = false;
    }
    bool looking = false;  // this prompt keeps no looking flag
    LookAtPrompt::step(kamera, obje, uiCanvas, etkilesimMesafesi, looking);
    shownByLook_ = canvas && canvas->activeSelf();
}

void Dilenci::ParaVer10() { giveMoney(10); }
void Dilenci::ParaVer50() { giveMoney(50); }
void Dilenci::ParaVer100() { giveMoney(100); }

void Dilenci::giveMoney(int amount) {
    mevcutPara = store().getInt(kMoneyKey, 0);
    // A balance equal to the gift is enough: 50 less 50 leaves 0. With 40 and a gift of 50,
    // nothing is played, stored or switched.
    if (mevcutPara < amount) return;
    if (rs::AudioSource* sound = DilenciSound.get()) sound->play();
    mevcutPara = store().getInt(kMoneyKey, 0) - amount;
    store().setInt(kMoneyKey, mevcutPara);
    MoneyLabelRefresh(store().getInt(kMoneyKey, 0), {&paraText, &paraText2});
    if (rs::GameObject* dialog = DilenciDiyalog.get()) dialog->setActive(false);
    if (rs::GameObject* thanks = DilenciThanks.get()) thanks->setActive(true);
}

void Dilenci::DilenciDon() { startRoutine(TurnToTarget()); }

rs::Routine Dilenci::TurnToTarget() {
    // Read once, so a target that moves during the turn is not followed.
    const rs::GameObject* faced = target.get();
    if (!faced) {
        warnOnce("target", "Dilenci: target yok, dilenci dönemiyor");
        co_return;
    }
    rs::Vec3 towards = faced->position() - object().position();
    // Without the height difference he turns about the vertical axis only and does not tilt.
    towards.y = 0;
    // Standing on the target leaves no direction to face: keep the current one.
    const rs::Quat goal = towards.lengthSquared() > 1e-12f ? rs::Quat::lookRotation(towards) : object().rotation();
    float t = 0;
    while (true) {
        if (t >= 1) {
            object().setRotation(goal);
            co_return;
        }
        // Each step starts from the current rotation, so t is the share of the remaining angle: at
        // t = 0.1, 40 degrees become 36. At 0.35 per second t needs about 2.9 s to reach 1, where
        // the exact goal is set; turnSpeed must be above 0 for that.
        object().setRotation(rs::Quat::slerp(object().rotation(), goal, t));
        t += time().deltaTime * turnSpeed;
        co_await rs::nextFrame();
    }
}

}  // namespace game
