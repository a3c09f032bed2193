// The thank-and-pay sequence of a served customer, run as a routine on the paying behaviour.
// The owner carries the fields ThanksSesler, SmileEmoji, eklenenPara, MoneyKazanText,
// MoneyKazanObject, MoneyKazanAnim, MoneyEarn, AllMoneyAnim and paraText.
//   1. a random thanks voice, the smile, the amount drawn from [low, high] and shown, the balance
//      raised by it and the money label refreshed; wait 1 s
//   2. the hook; the money sound, popup and its animation; wait 2.35 s
//   3. the smile goes, the total's animation plays, the popup goes
#pragma once

#include <functional>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/platform/KeyStore.h"
#include "game/common/MoneyLabels.h"

namespace game {

template <class Owner>
rs::Routine PaymentFeedback(Owner& self, int low, int high, std::function<void()> hook) {
    const int voices = static_cast<int>(self.ThanksSesler.size());
    const int i = self.random().range(0, voices);
    if (i >= 0 && i < voices)
        if (rs::AudioSource* voice = self.ThanksSesler[static_cast<std::size_t>(i)].get()) voice->play();
    if (rs::GameObject* smile = self.SmileEmoji.get()) smile->setActive(true);
    self.eklenenPara = self.random().range(low, high + 1);
    if (rs::Label* popup = self.MoneyKazanText.get()) popup->text = formatMoney(self.eklenenPara);
    earnMoney(self.store(), self.eklenenPara);
    MoneyLabelRefresh(self.store().getInt(kMoneyKey, 0), {&self.paraText});
    co_await rs::waitSeconds(1.0f);

    if (hook) hook();
    if (rs::AudioSource* earn = self.MoneyEarn.get()) earn->play();
    if (rs::GameObject* popupObject = self.MoneyKazanObject.get()) popupObject->setActive(true);
    if (rs::Animation* anim = self.MoneyKazanAnim.get()) anim->play();
    co_await rs::waitSeconds(2.35f);

    if (rs::GameObject* smile = self.SmileEmoji.get()) smile->setActive(false);
    if (rs::Animation* total = self.AllMoneyAnim.get()) total->play();
    if (rs::GameObject* popupObject = self.MoneyKazanObject.get()) popupObject->setActive(false);
}

}  // namespace game
