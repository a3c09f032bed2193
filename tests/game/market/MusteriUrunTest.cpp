// A market customer's answers and payment: Yes sends it out and pays 15 to 79 through the
// thank-and-pay sequence, No sends it out for nothing, an answered customer ignores further
// answers, and the hired cashier serves by itself 2 s after the arrival. Also the status text
// in the chosen language.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/common/MoneyLabels.h"
#include "game/shell/UiLanguage.h"
#include "tests/game/market/MarketFixture.h"

namespace game::test {
namespace {

TEST(MusteriUrun, YesSendsTheCustomerOutAndPaysWithThanksSmilePopupAndTheTotalsAnimation) {
    MarketWorld w;
    w.setKey(kMoneyKey, 1000);
    Customer c = w.addCustomer();
    ASSERT_TRUE(w.untilAtTill(c));
    c.in->IlgilenMusteri();

    c.urun->UrunYES();
    EXPECT_FALSE(c.in->enabled());
    EXPECT_TRUE(c.out->enabled());
    EXPECT_TRUE(c.walking());
    // At once: one voice, the smile, the amount added, shown and written into the label.
    const int paid = c.urun->eklenenPara;
    EXPECT_GE(paid, MusteriUrun::kPaymentLow);
    EXPECT_LE(paid, MusteriUrun::kPaymentHigh);
    EXPECT_EQ(w.balance(), 1000 + paid);
    EXPECT_EQ(w.money->text, formatMoney(1000 + paid));
    EXPECT_EQ(w.popupText->text, formatMoney(paid));
    int voices = 0;
    for (rs::AudioSource* t : c.thanks) voices += t->playCount();
    EXPECT_EQ(voices, 1);
    EXPECT_TRUE(c.smile->activeSelf());
    EXPECT_FALSE(w.popup->activeSelf());
    // A second later the money sound and popup; 2.35 s after that all of it goes.
    w.run(1.02f);
    EXPECT_EQ(w.earnSound->playCount(), 1);
    EXPECT_TRUE(w.popup->activeSelf());
    EXPECT_EQ(w.popupAnim->playCount(), 1);
    EXPECT_EQ(w.moneyAnim->playCount(), 0);
    w.run(2.36f);
    EXPECT_FALSE(c.smile->activeSelf());
    EXPECT_FALSE(w.popup->activeSelf());
    EXPECT_EQ(w.moneyAnim->playCount(), 1);
    EXPECT_EQ(w.balance(), 1000 + paid);
}

TEST(MusteriUrun, NoSendsTheCustomerOutWithoutPaying) {
    MarketWorld w;
    w.setKey(kMoneyKey, 500);
    Customer c = w.addCustomer();
    ASSERT_TRUE(w.untilAtTill(c));
    c.urun->UrunNO();
    EXPECT_TRUE(c.out->enabled());
    EXPECT_TRUE(c.walking());
    w.run(4);
    EXPECT_EQ(w.balance(), 500);
    EXPECT_EQ(c.urun->eklenenPara, 0);
    EXPECT_EQ(w.earnSound->playCount(), 0);
    EXPECT_FALSE(c.smile->activeSelf());
}

TEST(MusteriUrun, AnsweredOnceItIgnoresFurtherAnswersAndTheCashiersTurn) {
    MarketWorld w;
    Customer c = w.addCustomer();
    ASSERT_TRUE(w.untilAtTill(c));
    c.urun->UrunYES();
    const int paid = w.balance();
    w.run(1.5f);
    c.urun->UrunYES();
    c.urun->UrunNO();
    c.urun->CasierUrunVer();
    w.run(4);
    EXPECT_EQ(w.balance(), paid);
    EXPECT_EQ(w.earnSound->playCount(), 1);
    EXPECT_TRUE(c.out->enabled());
    EXPECT_FALSE(c.in->enabled());
}

TEST(MusteriUrun, PaysAWholeAmountFrom15To79BothIncluded) {
    MarketWorld w;
    Customer c = w.addCustomer({.entryRoute = false, .exitRoute = false});
    int low = 1000, high = 0, total = 0;
    for (int i = 0; i < 400; ++i) {
        MusteriUrun& payer = c.root->add<MusteriUrun>();  // a fresh, unanswered customer each time
        payer.paraText = w.money;
        payer.UrunYES();
        low = std::min(low, payer.eklenenPara);
        high = std::max(high, payer.eklenenPara);
        total += payer.eklenenPara;
    }
    EXPECT_EQ(low, 15);
    EXPECT_EQ(high, 79);
    EXPECT_EQ(w.balance(), total);
}

TEST(MusteriUrun, TheCashierArmsTheSpawnerAtOnceAndTwoSecondsLaterServesAsYesWouldWithoutThePanel) {
    MarketWorld w;
    w.setKey(kCashierKey, 1);
    w.setKey(kMoneyKey, 100);
    Customer c = w.addCustomer();
    ASSERT_TRUE(w.untilAtTill(c));
    const float arrived = w.now();
    EXPECT_TRUE(w.spawner->canSpawn);
    EXPECT_FALSE(c.out->enabled());

    ASSERT_TRUE(w.runUntil([&] { return c.out->enabled(); }, 3));
    EXPECT_NEAR(w.now() - arrived, 2.0f, 0.03f);
    EXPECT_FALSE(c.in->enabled());
    EXPECT_TRUE(c.walking());
    EXPECT_GE(w.balance(), 115);
    EXPECT_LE(w.balance(), 179);
    EXPECT_TRUE(c.smile->activeSelf());
    EXPECT_FALSE(c.panel->activeSelf());
    EXPECT_FALSE(c.status->activeSelf());
    // The payment ends 5.35 s after the arrival.
    ASSERT_TRUE(w.runUntil([&] { return !c.smile->activeSelf(); }, 4));
    EXPECT_NEAR(w.now() - arrived, 5.35f, 0.03f);
}

TEST(MusteriUrun, WritesTheWaitingTextInTheSavedLanguageAndEnglishForAnyOtherValue) {
    const int languages[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1, 42};
    for (int language : languages) {
        SCOPED_TRACE(language);
        MarketWorld w;
        w.setKey(kLanguageKey, language);
        Customer c = w.addCustomer({.entryRoute = false});
        w.steps(1);
        const int expected = language >= 0 && language <= 8 ? language : 0;
        EXPECT_EQ(c.statusText->text, WaitingStatusTexts[static_cast<std::size_t>(expected)]);
    }
}

}  // namespace
}  // namespace game::test
