// The request panel's words: header and button labels in the saved language (English for any
// value outside 1 to 8), and a request line drawn from that language's 24.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "game/market/MusteriTexts.h"
#include "tests/game/market/MarketFixture.h"

namespace game::test {
namespace {

TEST(MusteriTextRandom, FillsThePanelInTheSavedLanguage) {
    struct Case {
        int language;
        const char* header;
        const char* no;
        const char* yes;
        const char* firstLine;
    };
    const Case cases[] = {
        {0, "Customer:", "No, you cant!", "Yes, of course!", "Hello, can I get 2 loaves of bread?"},
        {1, "Müşteri:", "Hayır alamazsın!", "Tabii ki, buyrun!", "Merhaba, 2 adet ekmek alabilir miyim?"},
        {2, "Cliente:", "Não, você não pode!", "Sim, claro!", "Olá, posso pegar 2 pães?"},
        {3, "Kunde:", "Nein, das geht nicht!", "Ja, natürlich!", "Hallo, kann ich 2 Brote bekommen?"},
        {4, "Pelanggan:", "Tidak, kamu tidak bisa!", "Ya, tentu saja!", "Halo, bisa saya dapatkan 2 roti?"},
        {5, "Client :", "Non, vous ne pouvez pas !", "Oui, bien sûr !", "Bonjour, puis-je avoir 2 pains ?"},
        // Spanish: the No label opens with no exclamation mark, the Yes label does.
        {6, "Cliente:", "No, no puedes!", "¡Sí, por supuesto!", "Hola, ¿puedo conseguir 2 barras de pan?"},
        {7, "Client:", "Nu, nu poți!", "Da, desigur!", "Bună, pot să iau 2 pâini?"},
        {8, "Клиент:", "Нет, нельзя!", "Да, конечно!", "Здравствуйте, можно мне 2 буханки хлеба?"},
        {9, "Customer:", "No, you cant!", "Yes, of course!", "Hello, can I get 2 loaves of bread?"},
        {-3, "Customer:", "No, you cant!", "Yes, of course!", "Hello, can I get 2 loaves of bread?"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.language);
        MarketWorld w;
        w.setKey(kLanguageKey, k.language);
        Customer c = w.addCustomer({.entryRoute = false});
        c.panel->setActive(true);  // its first-frame step runs when the panel opens
        w.steps(1);
        EXPECT_EQ(c.header->text, k.header);
        EXPECT_EQ(c.noLabel->text, k.no);
        EXPECT_EQ(c.yesLabel->text, k.yes);
        const auto& lines = c.request->lines();
        ASSERT_EQ(lines.size(), 24u);
        EXPECT_EQ(lines.front(), k.firstLine);
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line->text), lines.end());
    }
}

TEST(MusteriTextRandom, EveryLanguageHasTwentyFourDistinctLinesEndingWithTheBrush) {
    const char* brushes[] = {"Hello, can I purchase a brush?", "Merhaba, bir fırça alabilir miyim?",
                             "Olá, posso comprar uma escova?", "Hallo, kann ich eine Bürste kaufen?",
                             "Halo, bisa saya membeli sebuah sikat?", "Bonjour, puis-je acheter une brosse ?",
                             "Hola, ¿puedo comprar un cepillo?", "Bună, pot să cumpăr o perie?",
                             "Здравствуйте, можно мне купить щетку?"};
    for (int language = 0; language < kLanguageCount; ++language) {
        SCOPED_TRACE(language);
        const RequestLines& lines = kMusteriRequestLines[static_cast<std::size_t>(language)];
        EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 24u);
        EXPECT_STREQ(lines.back(), brushes[language]);
    }
}

TEST(MusteriTextRandom, DrawsEachLineAfreshSoTheSameLineCanComeTwice) {
    MarketWorld w;
    Customer c = w.addCustomer({.entryRoute = false});
    c.panel->setActive(true);
    w.steps(1);
    std::set<std::string> seen;
    bool repeated = false;
    std::string last = c.line->text;
    for (int i = 0; i < 200; ++i) {
        c.request->YeniMusteriMesaji();
        repeated = repeated || c.line->text == last;
        last = c.line->text;
        seen.insert(last);
    }
    EXPECT_TRUE(repeated);
    EXPECT_EQ(seen.size(), 24u);  // every index from 0 to 23 comes up
}

}  // namespace
}  // namespace game::test
