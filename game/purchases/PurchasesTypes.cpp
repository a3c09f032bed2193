// The buy points, the shelf tablet and the staff page: their scene fields and scene-bound
// operations, fields in their declaration order.
#include "game/purchases/PurchasesTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/purchases/ATMBuyScript.h"
#include "game/purchases/BasketBuyScriptr.h"
#include "game/purchases/BuyScriptAlan.h"
#include "game/purchases/EmployeeKontrol.h"
#include "game/purchases/HouseBuyScript.h"
#include "game/purchases/MenuTablet.h"
#include "game/purchases/PompaBuyScript.h"
#include "game/purchases/WashingBuyScript.h"

namespace game {

namespace {

using rs::Required;

// The fields every buy point carries up to cylinderText.
template <class T>
rs::TypeBuilder<T>& commonHead(rs::TypeBuilder<T>& b) {
    // The member pointers go through T, so one helper serves six classes. PompaBuyScript, for
    // instance, declares no UrunNo of its own, and &PompaBuyScript::UrunNo still finds the
    // inherited member. A wrong pointer fails to compile, but a wrong string does not, so keep
    // each string equal to its member's name. The builder comes back by reference, which lets the
    // caller chain its own fields straight after cylinderText.
    return b.field("UrunNo", &T::UrunNo)
        .field("objectToActivate", &T::objectToActivate, Required)
        .field("paraText", &T::paraText, Required)
        .field("paraText2", &T::paraText2)
        .field("Fiyat", &T::Fiyat)
        .field("FiyatText", &T::FiyatText, Required)
        .field("BuySound", &T::BuySound)
        .field("konfeti", &T::konfeti)
        .field("UrunAlGenel", &T::UrunAlGenel, Required)
        .field("DolarText", &T::DolarText, Required)
        .field("cylinderText", &T::cylinderText, Required);
}

// Kept apart from commonHead because a class's own fields sit between the two parts. Merging them
// would put NotEnoughGame ahead of fields such as reklamScript and break the declaration order
// this file keeps.
template <class T>
rs::TypeBuilder<T>& commonTail(rs::TypeBuilder<T>& b) {
    // On a buy point NotEnough is an operation and NotEnoughGame the linked field. MenuTablet and
    // EmployeeKontrol use the name NotEnough for a field instead, so the two are not
    // interchangeable between classes.
    return b.field("NotEnoughGame", &T::NotEnoughGame, Required).op("NotEnough", &T::NotEnough);
}

}  // namespace

// Each buy point goes through the same four steps: add the class, commonHead, its own fields and
// operations, commonTail. The tablet and the staff page share neither helper and list everything
// themselves. A class has to be registered before ButtonActions::Run can find it, since Run looks
// up both the class and the operation by name in this registry.
void registerPurchasesTypes() {
    // The static flag lives as long as the program, so a second call returns before it touches the
    // registry and no class is added twice.
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = rs::TypeRegistry::instance();

    // The builder is kept in a named variable because commonHead and commonTail take a non-const
    // reference and are called in separate statements. The same holds for the five buy points
    // below.
    auto aTMBuyScript = r.add<ATMBuyScript>();
    // The operation strings are lookup keys: a button entry "ATMBuyScript.UrunBuy3" reaches the
    // method only through the string registered here. Renaming one means changing every scene
    // entry that uses it.
    commonHead(aTMBuyScript)
        .field("reklamScript", &ATMBuyScript::reklamScript, Required)
        .op("UrunBuy", &ATMBuyScript::UrunBuy)
        .op("UrunBuy2", &ATMBuyScript::UrunBuy2)
        .op("UrunBuy3", &ATMBuyScript::UrunBuy3)
        .op("UrunBuy4", &ATMBuyScript::UrunBuy4)
        .op("UrunBuy5", &ATMBuyScript::UrunBuy5);
    // Comes after the chain above so that NotEnoughGame is registered behind the class's own
    // fields.
    commonTail(aTMBuyScript);

    auto buyScriptAlan = r.add<BuyScriptAlan>();
    // ChargingAraba precedes reklamScript here, while PompaBuyScript has reklamScript first. The
    // order differs by class, so do not copy a block without checking it against the header.
    commonHead(buyScriptAlan)
        .field("ChargingAraba", &BuyScriptAlan::ChargingAraba, Required)
        .field("reklamScript", &BuyScriptAlan::reklamScript, Required)
        .op("UrunBuy", &BuyScriptAlan::UrunBuy)
        .op("UrunBuy2", &BuyScriptAlan::UrunBuy2)
        .op("UrunBuy3", &BuyScriptAlan::UrunBuy3)
        .op("UrunBuy4", &BuyScriptAlan::UrunBuy4)
        .op("UrunBuy5", &BuyScriptAlan::UrunBuy5)
        .op("UrunBuy6", &BuyScriptAlan::UrunBuy6);
    commonTail(buyScriptAlan);

    auto houseBuyScript = r.add<HouseBuyScript>();
    // This class has a single buy operation, and it is called HouseSatinAl. An entry written
    // "HouseBuyScript.UrunBuy", after the pattern of the other buy points, would find no operation
    // and only be logged by ButtonActions.
    commonHead(houseBuyScript)
        .field("EvKapi", &HouseBuyScript::EvKapi, Required)
        .field("reklamScript", &HouseBuyScript::reklamScript, Required)
        .op("HouseSatinAl", &HouseBuyScript::HouseSatinAl);
    commonTail(houseBuyScript);

    auto basketBuyScriptr = r.add<BasketBuyScriptr>();
    // The second operation is UrunBuySoccer, not UrunBuy2, so the numbered naming of the other
    // classes does not carry over. Both door colliders belong to the one class, and every instance
    // registers both as Required whichever operation its button calls.
    commonHead(basketBuyScriptr)
        .field("reklamScript", &BasketBuyScriptr::reklamScript, Required)
        .field("KapiCollider", &BasketBuyScriptr::KapiCollider, Required)
        .field("KapiColliderSoccer", &BasketBuyScriptr::KapiColliderSoccer, Required)
        .op("UrunBuy", &BasketBuyScriptr::UrunBuy)
        .op("UrunBuySoccer", &BasketBuyScriptr::UrunBuySoccer);
    commonTail(basketBuyScriptr);

    // Each operation stands for a fixed slot: UrunBuy calls buySlot(1) and UrunBuy2 calls
    // buySlot(2), whatever UrunNo says. A third pump would need a higher kSlots, a key from
    // slotKey, a case in unlock, a new method and its own op line here.
    auto pompaBuyScript = r.add<PompaBuyScript>();
    commonHead(pompaBuyScript)
        .field("reklamScript", &PompaBuyScript::reklamScript, Required)
        .field("BenzinligeGelenAraba", &PompaBuyScript::BenzinligeGelenAraba, Required)
        .field("BenzinligeGelenAraba2", &PompaBuyScript::BenzinligeGelenAraba2, Required)
        .op("UrunBuy", &PompaBuyScript::UrunBuy)
        .op("UrunBuy2", &PompaBuyScript::UrunBuy2);
    commonTail(pompaBuyScript);

    // ChargingAraba and reklamScript are not declared in WashingBuyScript itself but inherited,
    // and they are registered under the derived class all the same. The operations lead to the
    // owned keys: UrunBuy2 buys slot 2, whose key slotKey takes from kKeys[1], "WashingBuy2".
    auto washingBuyScript = r.add<WashingBuyScript>();
    commonHead(washingBuyScript)
        .field("ChargingAraba", &WashingBuyScript::ChargingAraba, Required)
        .field("reklamScript", &WashingBuyScript::reklamScript, Required)
        .op("UrunBuy", &WashingBuyScript::UrunBuy)
        .op("UrunBuy2", &WashingBuyScript::UrunBuy2);
    commonTail(washingBuyScript);

    // The tablet has no UrunNo, objectToActivate or the other buy-point fields as a group, so
    // commonHead would not compile for it. None of its fields is marked Required, unlike most
    // links of the buy points.
    auto tablet = r.add<MenuTablet>();
    tablet.field("InternetConnection", &MenuTablet::InternetConnection)
        .field("paraText", &MenuTablet::paraText)
        .field("paraText2", &MenuTablet::paraText2)
        .field("BuySes", &MenuTablet::BuySes)
        .field("BuildingSes", &MenuTablet::BuildingSes)
        .field("mevcutPara", &MenuTablet::mevcutPara)
        .field("NotEnough", &MenuTablet::NotEnough)
        .field("script", &MenuTablet::script);
    // From here each shelf adds three fields in a fixed order: the shelf, its Tick and its Target.
    // Twenty shelves make 60 fields. Each name is written twice per field, as string and as member
    // pointer, so when adding a shelf make sure both carry the same number: a mismatch such as
    // "FoodShelf7" with &MenuTablet::FoodShelf8 compiles and links the wrong member.
    tablet.field("FoodShelf1", &MenuTablet::FoodShelf1).field("FoodShelf1Tick", &MenuTablet::FoodShelf1Tick).field("FoodShelf1Target", &MenuTablet::FoodShelf1Target);
    tablet.field("FoodShelf2", &MenuTablet::FoodShelf2).field("FoodShelf2Tick", &MenuTablet::FoodShelf2Tick).field("FoodShelf2Target", &MenuTablet::FoodShelf2Target);
    tablet.field("FoodShelf3", &MenuTablet::FoodShelf3).field("FoodShelf3Tick", &MenuTablet::FoodShelf3Tick).field("FoodShelf3Target", &MenuTablet::FoodShelf3Target);
    tablet.field("FoodShelf4", &MenuTablet::FoodShelf4).field("FoodShelf4Tick", &MenuTablet::FoodShelf4Tick).field("FoodShelf4Target", &MenuTablet::FoodShelf4Target);
    tablet.field("FoodShelf5", &MenuTablet::FoodShelf5).field("FoodShelf5Tick", &MenuTablet::FoodShelf5Tick).field("FoodShelf5Target", &MenuTablet::FoodShelf5Target);
    tablet.field("FoodShelf6", &MenuTablet::FoodShelf6).field("FoodShelf6Tick", &MenuTablet::FoodShelf6Tick).field("FoodShelf6Target", &MenuTablet::FoodShelf6Target);
    tablet.field("FoodShelf7", &MenuTablet::FoodShelf7).field("FoodShelf7Tick", &MenuTablet::FoodShelf7Tick).field("FoodShelf7Target", &MenuTablet::FoodShelf7Target);
    tablet.field("FoodShelf8", &MenuTablet::FoodShelf8).field("FoodShelf8Tick", &MenuTablet::FoodShelf8Tick).field("FoodShelf8Target", &MenuTablet::FoodShelf8Target);
    tablet.field("FoodShelf9", &MenuTablet::FoodShelf9).field("FoodShelf9Tick", &MenuTablet::FoodShelf9Tick).field("FoodShelf9Target", &MenuTablet::FoodShelf9Target);
    tablet.field("FoodShelf10", &MenuTablet::FoodShelf10).field("FoodShelf10Tick", &MenuTablet::FoodShelf10Tick).field("FoodShelf10Target", &MenuTablet::FoodShelf10Target);
    tablet.field("FoodShelf11", &MenuTablet::FoodShelf11).field("FoodShelf11Tick", &MenuTablet::FoodShelf11Tick).field("FoodShelf11Target", &MenuTablet::FoodShelf11Target);
    tablet.field("FoodShelf12", &MenuTablet::FoodShelf12).field("FoodShelf12Tick", &MenuTablet::FoodShelf12Tick).field("FoodShelf12Target", &MenuTablet::FoodShelf12Target);
    tablet.field("FoodShelf13", &MenuTablet::FoodShelf13).field("FoodShelf13Tick", &MenuTablet::FoodShelf13Tick).field("FoodShelf13Target", &MenuTablet::FoodShelf13Target);
    tablet.field("FoodShelf14", &MenuTablet::FoodShelf14).field("FoodShelf14Tick", &MenuTablet::FoodShelf14Tick).field("FoodShelf14Target", &MenuTablet::FoodShelf14Target);
    tablet.field("FoodShelf15", &MenuTablet::FoodShelf15).field("FoodShelf15Tick", &MenuTablet::FoodShelf15Tick).field("FoodShelf15Target", &MenuTablet::FoodShelf15Target);
    tablet.field("FoodShelf16", &MenuTablet::FoodShelf16).field("FoodShelf16Tick", &MenuTablet::FoodShelf16Tick).field("FoodShelf16Target", &MenuTablet::FoodShelf16Target);
    tablet.field("FoodShelf17", &MenuTablet::FoodShelf17).field("FoodShelf17Tick", &MenuTablet::FoodShelf17Tick).field("FoodShelf17Target", &MenuTablet::FoodShelf17Target);
    tablet.field("FoodShelf18", &MenuTablet::FoodShelf18).field("FoodShelf18Tick", &MenuTablet::FoodShelf18Tick).field("FoodShelf18Target", &MenuTablet::FoodShelf18Target);
    tablet.field("FoodShelf19", &MenuTablet::FoodShelf19).field("FoodShelf19Tick", &MenuTablet::FoodShelf19Tick).field("FoodShelf19Target", &MenuTablet::FoodShelf19Target);
    tablet.field("FoodShelf20", &MenuTablet::FoodShelf20).field("FoodShelf20Tick", &MenuTablet::FoodShelf20Tick).field("FoodShelf20Target", &MenuTablet::FoodShelf20Target);
    // NotEnoughCoins is the operation, and the NotEnough registered above is a field. A button has
    // to name the former.
    tablet.op("TabletAcc", &MenuTablet::TabletAcc).op("NotEnoughCoins", &MenuTablet::NotEnoughCoins);
    // One operation per shelf, with the number in the name, because ButtonActions passes an empty
    // argument and so cannot say which shelf is meant. Shelf 12 is bought through
    // "MenuTablet.FoodShelf12Buy".
    tablet.op("FoodShelf1Buy", &MenuTablet::FoodShelf1Buy);
    tablet.op("FoodShelf2Buy", &MenuTablet::FoodShelf2Buy);
    tablet.op("FoodShelf3Buy", &MenuTablet::FoodShelf3Buy);
    tablet.op("FoodShelf4Buy", &MenuTablet::FoodShelf4Buy);
    tablet.op("FoodShelf5Buy", &MenuTablet::FoodShelf5Buy);
    tablet.op("FoodShelf6Buy", &MenuTablet::FoodShelf6Buy);
    tablet.op("FoodShelf7Buy", &MenuTablet::FoodShelf7Buy);
    tablet.op("FoodShelf8Buy", &MenuTablet::FoodShelf8Buy);
    tablet.op("FoodShelf9Buy", &MenuTablet::FoodShelf9Buy);
    tablet.op("FoodShelf10Buy", &MenuTablet::FoodShelf10Buy);
    tablet.op("FoodShelf11Buy", &MenuTablet::FoodShelf11Buy);
    tablet.op("FoodShelf12Buy", &MenuTablet::FoodShelf12Buy);
    tablet.op("FoodShelf13Buy", &MenuTablet::FoodShelf13Buy);
    tablet.op("FoodShelf14Buy", &MenuTablet::FoodShelf14Buy);
    tablet.op("FoodShelf15Buy", &MenuTablet::FoodShelf15Buy);
    tablet.op("FoodShelf16Buy", &MenuTablet::FoodShelf16Buy);
    tablet.op("FoodShelf17Buy", &MenuTablet::FoodShelf17Buy);
    tablet.op("FoodShelf18Buy", &MenuTablet::FoodShelf18Buy);
    tablet.op("FoodShelf19Buy", &MenuTablet::FoodShelf19Buy);
    tablet.op("FoodShelf20Buy", &MenuTablet::FoodShelf20Buy);

    // No helper is called for this class, so the whole registration is one chain and needs no
    // named builder. Only reklamScript is marked Required. The strings repeat the members' own
    // mixed spelling, kasiyer beside KasiyerButton, and the matching operation is CasierHire, so
    // copy names from the header instead of deriving them from one another.
    r.add<EmployeeKontrol>()
        .field("kasiyer", &EmployeeKontrol::kasiyer)
        .field("KasiyerButton", &EmployeeKontrol::KasiyerButton)
        .field("KasiyerButtonText", &EmployeeKontrol::KasiyerButtonText)
        .field("bodyguard1", &EmployeeKontrol::bodyguard1)
        .field("bodyguard1Button", &EmployeeKontrol::bodyguard1Button)
        .field("bodyguard1ButtonText", &EmployeeKontrol::bodyguard1ButtonText)
        .field("bodyguard2", &EmployeeKontrol::bodyguard2)
        .field("bodyguard2Button", &EmployeeKontrol::bodyguard2Button)
        .field("bodyguard2ButtonText", &EmployeeKontrol::bodyguard2ButtonText)
        .field("Cleaner", &EmployeeKontrol::Cleaner)
        .field("CleanerButton", &EmployeeKontrol::CleanerButton)
        .field("CleanerButtonText", &EmployeeKontrol::CleanerButtonText)
        .field("paraText", &EmployeeKontrol::paraText)
        .field("paraText2", &EmployeeKontrol::paraText2)
        .field("clickSes", &EmployeeKontrol::clickSes)
        .field("BuySes", &EmployeeKontrol::BuySes)
        .field("mevcutPara", &EmployeeKontrol::mevcutPara)
        .field("NotEnough", &EmployeeKontrol::NotEnough)
        .field("reklamScript", &EmployeeKontrol::reklamScript, Required)
        .op("CasierHire", &EmployeeKontrol::CasierHire)
        .op("Bodyguard1Hire", &EmployeeKontrol::Bodyguard1Hire)
        .op("Bodyguard2Hire", &EmployeeKontrol::Bodyguard2Hire)
        .op("CleanerHire", &EmployeeKontrol::CleanerHire)
        .op("NotEnoughCoins", &EmployeeKontrol::NotEnoughCoins)
        .op("ParaKes", &EmployeeKontrol::ParaKes);
}

}  // namespace game
