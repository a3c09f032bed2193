/*
 * Pays one customer's amount into the stored balance and shows it, all before the routine's single
 * wait; only hiding the marker comes after. An unset link skips its own step, and the payment
 * still counts.
 */
#include "game/forecourt/ServicePayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/KeyStore.h"
#include "game/common/MoneyLabels.h"
#include "game/forecourt/ServiceBayCar.h"

namespace game {

rs::Routine ServicePayout(ServiceBayCar& car) {
    // The upper bound of range is exclusive, hence the + 1: a car that pays 30 to 79 draws from
    // range(30, 80).
    car.eklenenPara = car.random().range(car.payLow(), car.payHigh() + 1);
    if (rs::Text3D* text = car.VerilenParaText.get()) text->text = "$" + formatMoney(car.eklenenPara);
    else car.warnOnce("VerilenParaText", std::string(car.typeName()) + ": VerilenParaText is not set");
    if (rs::GameObject* marker = car.VerilenParaUI.get()) marker->setActive(true);
    else car.warnOnce("VerilenParaUI", std::string(car.typeName()) + ": VerilenParaUI is not set");
    earnMoney(car.store(), car.eklenenPara);
    // The labels are given the stored balance, so earnMoney has to come first.
    MoneyLabelRefresh(car.store().getInt(kMoneyKey, 0), {&car.paraText});
    MoneyLabelRefresh(car.store().getInt(kMoneyKey, 0), {&car.paraText2});
    if (rs::AudioSource* sound = car.buySound.get()) sound->play();
    co_await rs::waitSeconds(ServiceBayCar::kMarkerSeconds);

    if (rs::GameObject* marker = car.VerilenParaUI.get()) marker->setActive(false);
}

}  // namespace game
