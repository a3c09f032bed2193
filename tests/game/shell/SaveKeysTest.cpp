// The shared saved values: language lookup, waiting texts, money format and the balance.
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/platform/KeyStore.h"
#include "engine/ui/Widgets.h"
#include "game/common/MoneyLabels.h"
#include "game/shell/GenelScript.h"
#include "game/shell/UiLanguage.h"

namespace {

// Checks the small helpers behind the saved values: choosing a text by language number, grouping
// the digits of an amount, and adding money without leaving the range of int. They are called
// directly, with an in-memory store where one is needed. The last test puts GenelScript in a tiny
// world and runs one frame to see the stored balance reach its label.
TEST(UiLanguage, EveryStoredValuePicksItsWaitingTextAndOutOfRangeIsEnglish) {
    struct Case {
        int stored;
        const char* text;
    };
    // The numbers 0 to 8 each pick the entry at their own index. 9 is the first value past the
    // table, and -1 and INT_MIN cover the low side; all three fall back to entry 0.
    const Case cases[] = {
        {0, "Waiting ..."},   {1, "Bekliyor ..."},  {2, "Esperando ..."}, {3, "Warten ..."},
        {4, "Menunggu ..."},  {5, "En attente ..."}, {6, "Esperando ..."}, {7, "Așteptând ..."},
        {8, "Ожидающий ..."}, {9, "Waiting ..."},   {-1, "Waiting ..."},  {INT_MIN, "Waiting ..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_STREQ(game::pickText(game::WaitingStatusTexts, c.stored), c.text);
    }
}

TEST(UiLanguage, RomanianWaitingTextUsesSCommaAndACircumflex) {
    // The letter is spelled as an escape because U+0219, s with a comma below, looks almost the
    // same as U+015F, s with a cedilla, and a mix-up would be hard to see in the table.
    EXPECT_EQ(std::string(game::WaitingStatusTexts[7]), "A\u0219tept\u00e2nd ...");
    for (const char* t : game::WaitingStatusTexts) EXPECT_TRUE(std::string(t).ends_with(" ..."));
}

TEST(UiLanguage, ReadsTheLanguageKeyFromTheStore) {
    auto store = rs::KeyStore::inMemory();
    // With nothing stored the language is 0, the same answer as for an invalid number.
    EXPECT_EQ(game::UiLanguage(*store), 0);
    store->setInt("Language", 8);
    EXPECT_EQ(game::UiLanguage(*store), 8);
    // 12 lies past the nine languages, so the reader itself turns it into 0 and callers get a
    // usable index.
    store->setInt("Language", 12);
    EXPECT_EQ(game::UiLanguage(*store), 0);
}

TEST(MoneyFormat, GroupsDigitsByThreesWithNoDecimals) {
    struct Case {
        long long value;
        const char* text;
    };
    // The sign is not a digit for grouping: -1234 gives "-1,234". The INT_MIN row matters because
    // its magnitude, 2147483648, is one more than an int can hold.
    const Case cases[] = {
        {0, "0"},         {999, "999"},           {1000, "1,000"},          {1234567, "1,234,567"},
        {-5, "-5"},       {-1234, "-1,234"},      {INT_MAX, "2,147,483,647"}, {INT_MIN, "-2,147,483,648"},
    };
    for (const auto& c : cases) EXPECT_EQ(game::formatMoney(c.value), c.text) << c.value;
}

TEST(MoneyBalance, AGainThatWouldPassTheLargestBalanceStopsThere) {
    EXPECT_EQ(game::addMoney(100, 50), 150);
    // The plain sum would pass the top by 140, and signed overflow is undefined in C++, so the
    // result has to stop at INT_MAX.
    EXPECT_EQ(game::addMoney(INT_MAX - 10, 150), INT_MAX);
    EXPECT_EQ(game::addMoney(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(game::addMoney(-100, 30), -70);
    // The lower end holds too: 95 below INT_MIN stops at INT_MIN and does not wrap to a positive
    // balance.
    EXPECT_EQ(game::addMoney(INT_MIN + 5, -100), INT_MIN);

    auto store = rs::KeyStore::inMemory();
    store->setInt("MoneyPara", INT_MAX - 20);
    // earnMoney returns the new balance and also stores it, so both are checked: 20 below the top
    // plus 150 stops at INT_MAX.
    EXPECT_EQ(game::earnMoney(*store, 150), INT_MAX);
    EXPECT_EQ(store->getInt("MoneyPara"), INT_MAX);
}

TEST(GenelScript, ShowsTheSavedBalanceInItsLabelAtTheFirstFrame) {
    rs::Engine engine;
    engine.store->setInt("MoneyPara", 1234567);
    rs::World world(engine);
    auto& labelObject = world.create("Money");
    auto& label = labelObject.add<rs::Label>();
    auto& script = world.create("Scripts").add<game::GenelScript>();
    script.paraText = &label;
    // The label is linked before this frame because the first frame is when the balance is written
    // into it.
    world.frame(1.0f / 60);
    EXPECT_EQ(label.text, "1,234,567");
}

}  // namespace
