// The request panel's words: header and button labels in the saved language (English for any
// value outside 1 to 8), all 24 request lines of that language, and a line drawn from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "tests/game/market/MarketFixture.h"

namespace game::test {
namespace {

// The request lines by product, each in the nine languages (English, Turkish, Portuguese, German,
// Indonesian, French, Spanish, Romanian, Russian): the same index is the same product everywhere.
const char* const kRequestLines[24][9] = {
    {  // 0: bread
        "Hello, can I get 2 loaves of bread?",
        "Merhaba, 2 adet ekmek alabilir miyim?",
        "Olá, posso pegar 2 pães?",
        "Hallo, kann ich 2 Brote bekommen?",
        "Halo, bisa saya dapatkan 2 roti?",
        "Bonjour, puis-je avoir 2 pains ?",
        "Hola, ¿puedo conseguir 2 barras de pan?",
        "Bună, pot să iau 2 pâini?",
        "Здравствуйте, можно мне 2 буханки хлеба?",
    },
    {  // 1: chips
        "Hi, can I have 4 bags of chips?",
        "Selam, 4 tane cips alabilir miyim?",
        "Oi, posso ter 4 sacos de batatas fritas?",
        "Hallo, kann ich 4 Tüten Chips haben?",
        "Hai, bisa saya punya 4 bungkus keripik?",
        "Bonjour, puis-je avoir 4 sacs de chips ?",
        "Hola, ¿puedo tener 4 bolsas de papas fritas?",
        "Salut, pot să iau 4 pungi de chipsuri?",
        "Привет, можно мне 4 пакета чипсов?",
    },
    {  // 2: milk
        "Good morning, can I buy a carton of milk?",
        "Günaydın, bir kutu süt alabilir miyim?",
        "Bom dia, posso comprar uma caixa de leite?",
        "Guten Morgen, kann ich eine Packung Milch kaufen?",
        "Selamat pagi, bisa saya membeli karton susu?",
        "Bonjour, puis-je acheter une brique de lait ?",
        "Buenos días, ¿puedo comprar un cartón de leche?",
        "Bună dimineața, pot să cumpăr o cutie de lapte?",
        "Доброе утро, можно мне купить коробку молока?",
    },
    {  // 3: pasta
        "Hello, can I purchase 3 packets of pasta?",
        "Merhaba, 3 paket makarna alabilir miyim?",
        "Olá, posso comprar 3 pacotes de macarrão?",
        "Hallo, kann ich 3 Packungen Nudeln kaufen?",
        "Halo, bisa saya beli 3 bungkus pasta?",
        "Bonjour, puis-je acheter 3 paquets de pâtes ?",
        "Hola, ¿puedo comprar 3 paquetes de pasta?",
        "Bună, pot să cumpăr 3 pachete de paste?",
        "Здравствуйте, можно мне купить 3 пакета пасты?",
    },
    {  // 4: cola
        "Good evening, can I get two bottles of cola?",
        "İyi akşamlar, iki şişe kola alabilir miyim?",
        "Boa noite, posso pegar duas garrafas de cola?",
        "Guten Abend, kann ich zwei Flaschen Cola bekommen?",
        "Selamat malam, bisa saya mendapatkan dua botol cola?",
        "Bonsoir, puis-je avoir deux bouteilles de cola ?",
        "Buenas tardes, ¿puedo obtener dos botellas de cola?",
        "Bună seara, pot să iau două sticle de cola?",
        "Добрый вечер, можно мне две бутылки колы?",
    },
    {  // 5: rice
        "Hello, can I buy 1 kilogram of rice?",
        "Merhaba, bir kilo pirinç alabilir miyim?",
        "Olá, posso comprar 1 quilo de arroz?",
        "Hallo, kann ich 1 Kilogramm Reis kaufen?",
        "Halo, bisa saya beli 1 kilogram beras?",
        "Bonjour, puis-je acheter 1 kilo de riz ?",
        "Hola, ¿puedo comprar 1 kilogramo de arroz?",
        "Bună, pot să cumpăr 1 kilogram de orez?",
        "Здравствуйте, можно мне купить 1 килограмм риса?",
    },
    {  // 6: gum
        "Hi, can I have 1 packet of gum?",
        "Selam, bir paket çiklet alabilir miyim?",
        "Oi, posso pegar 1 pacote de goma de mascar?",
        "Hallo, kann ich 1 Packung Kaugummi haben?",
        "Hai, bisa saya memiliki 1 bungkus permen karet?",
        "Bonjour, puis-je avoir 1 paquet de chewing-gum ?",
        "Hola, ¿puedo tener 1 paquete de chicle?",
        "Salut, pot să am 1 pachet de gumă?",
        "Привет, можно мне 1 пачку жевательной резинки?",
    },
    {  // 7: eggs
        "Good day, can I get a dozen eggs?",
        "İyi günler, bir düzine yumurta alabilir miyim?",
        "Bom dia, posso pegar uma dúzia de ovos?",
        "Guten Tag, kann ich ein Dutzend Eier bekommen?",
        "Selamat siang, bisa saya mendapatkan satu lusin telur?",
        "Bonjour, puis-je avoir une douzaine d'œufs ?",
        "Buen día, ¿puedo conseguir una docena de huevos?",
        "Bună ziua, pot să iau o duzină de ouă?",
        "Добрый день, можно мне дюжину яиц?",
    },
    {  // 8: biscuits
        "Hi, can I have 1 packet of biscuits?",
        "Selam, bir paket bisküvi alabilir miyim?",
        "Oi, posso ter 1 pacote de biscoitos?",
        "Hallo, kann ich 1 Packung Kekse haben?",
        "Hai, bisa saya punya 1 bungkus biskuit?",
        "Bonjour, puis-je avoir 1 paquet de biscuits ?",
        "Hola, ¿puedo tener 1 paquete de galletas?",
        "Salut, pot să am 1 pachet de biscuiți?",
        "Привет, можно мне 1 пачку печенья?",
    },
    {  // 9: ice cream
        "Hello, can I buy a tub of ice cream?",
        "Merhaba, bir kutu dondurma alabilir miyim?",
        "Olá, posso comprar um pote de sorvete?",
        "Hallo, kann ich eine Schale Eis kaufen?",
        "Halo, bisa saya membeli satu toples es krim?",
        "Bonjour, puis-je acheter un pot de glace ?",
        "Hola, ¿puedo comprar un tarro de helado?",
        "Bună, pot să cumpăr o cutie de înghețată?",
        "Здравствуйте, можно мне купить банку мороженого?",
    },
    {  // 10: olive oil
        "Hi, can I get a bottle of olive oil?",
        "Selam, bir şişe zeytinyağı alabilir miyim?",
        "Oi, posso pegar uma garrafa de azeite?",
        "Hallo, kann ich eine Flasche Olivenöl bekommen?",
        "Hai, bisa saya mendapatkan satu botol minyak zaitun?",
        "Bonjour, puis-je avoir une bouteille d'huile d'olive ?",
        "Hola, ¿puedo obtener una botella de aceite de oliva?",
        "Salut, pot să iau o sticlă de ulei de măsline?",
        "Привет, можно мне бутылку оливкового масла?",
    },
    {  // 11: flour
        "Hello, can I purchase 1 kilogram of flour?",
        "Merhaba, bir kilo un alabilir miyim?",
        "Olá, posso comprar 1 quilo de farinha?",
        "Hallo, kann ich 1 Kilogramm Mehl kaufen?",
        "Halo, bisa saya membeli 1 kilogram tepung?",
        "Bonjour, puis-je acheter 1 kilo de farine ?",
        "Hola, ¿puedo comprar 1 kilogramo de harina?",
        "Bună, pot să cumpăr 1 kilogram de făină?",
        "Здравствуйте, можно мне купить 1 килограмм муки?",
    },
    {  // 12: butter
        "Good morning, can I buy 1 packet of butter?",
        "Günaydın, bir paket tereyağı alabilir miyim?",
        "Bom dia, posso comprar 1 pacote de manteiga?",
        "Guten Morgen, kann ich 1 Packung Butter kaufen?",
        "Selamat pagi, bisa saya membeli 1 bungkus mentega?",
        "Bonjour, puis-je acheter 1 paquet de beurre ?",
        "Buenos días, ¿puedo comprar 1 paquete de mantequilla?",
        "Bună dimineața, pot să cumpăr 1 pachet de unt?",
        "Доброе утро, можно мне купить 1 пачку масла?",
    },
    {  // 13: pastrami
        "Hello, can I get a slice of pastrami?",
        "Merhaba, bir dilim pastırma alabilir miyim?",
        "Olá, posso pegar uma fatia de pastrami?",
        "Hallo, kann ich eine Scheibe Pastrami bekommen?",
        "Halo, bisa saya mendapatkan sepotong pastrami?",
        "Bonjour, puis-je avoir une tranche de pastrami ?",
        "Hola, ¿puedo obtener una loncha de pastrami?",
        "Bună, pot să iau o felie de pastramă?",
        "Здравствуйте, можно мне порцию пастрами?",
    },
    {  // 14: orange juice
        "Hi, can I have a glass of freshly squeezed orange juice?",
        "Selam, bir bardak taze sıkılmış portakal suyu alabilir miyim?",
        "Oi, posso tomar um copo de suco de laranja espremido na hora?",
        "Hallo, kann ich ein Glas frisch gepressten Orangensaft haben?",
        "Hai, bisa saya memiliki segelas jus jeruk segar?",
        "Bonjour, puis-je avoir un verre de jus d'orange fraîchement pressé ?",
        "Hola, ¿puedo tomar un vaso de jugo de naranja recién exprimido?",
        "Salut, pot să am un pahar de suc de portocale proaspăt stoars?",
        "Привет, можно мне бокал свежевыжатого апельсинового сока?",
    },
    {  // 15: cheese
        "Hello, can I buy a box of cheese?",
        "Merhaba, bir kutu peynir alabilir miyim?",
        "Olá, posso comprar uma caixa de queijo?",
        "Hallo, kann ich eine Schachtel Käse kaufen?",
        "Halo, bisa saya membeli sebuah kotak keju?",
        "Bonjour, puis-je acheter une boîte de fromage ?",
        "Hola, ¿puedo comprar una caja de queso?",
        "Bună, pot să cumpăr o cutie de brânză?",
        "Здравствуйте, можно мне купить коробку сыра?",
    },
    {  // 16: tuna
        "Hi, can I get a can of tuna?",
        "Selam, bir kutu ton balığı alabilir miyim?",
        "Oi, posso pegar uma lata de atum?",
        "Hallo, kann ich eine Dose Thunfisch bekommen?",
        "Hai, bisa saya mendapatkan sekaleng tuna?",
        "Bonjour, puis-je avoir une boîte de thon ?",
        "Hola, ¿puedo conseguir una lata de atún?",
        "Salut, pot să iau o conservă de ton?",
        "Привет, можно мне банку тунца?",
    },
    {  // 17: ketchup
        "Hello, can I have a bottle of ketchup?",
        "Merhaba, bir şişe ketçap alabilir miyim?",
        "Olá, posso pegar uma garrafa de ketchup?",
        "Hallo, kann ich eine Flasche Ketchup bekommen?",
        "Halo, bisa saya mendapatkan sebuah botol saus tomat?",
        "Bonjour, puis-je avoir une bouteille de ketchup ?",
        "Hola, ¿puedo tener una botella de ketchup?",
        "Bună, pot să am o sticlă de ketchup?",
        "Здравствуйте, можно мне бутылку кетчупа?",
    },
    {  // 18: powdered sugar
        "Hi, can I buy 1 packet of powdered sugar?",
        "Selam, bir paket toz şeker alabilir miyim?",
        "Oi, posso comprar 1 pacote de açúcar em pó?",
        "Hallo, kann ich 1 Packung Puderzucker kaufen?",
        "Hai, bisa saya membeli 1 bungkus gula bubuk?",
        "Bonjour, puis-je acheter 1 paquet de sucre en poudre ?",
        "Hola, ¿puedo comprar 1 paquete de azúcar glas?",
        "Salut, pot să cumpăr 1 pachet de zahăr pudră?",
        "Привет, можно мне 1 пачку сахарной пудры?",
    },
    {  // 19: tea
        "Hello, can I get 1 packet of tea?",
        "Merhaba, bir paket çay alabilir miyim?",
        "Olá, posso pegar 1 pacote de chá?",
        "Hallo, kann ich 1 Packung Tee haben?",
        "Halo, bisa saya mendapatkan 1 bungkus teh?",
        "Bonjour, puis-je avoir 1 paquet de thé ?",
        "Hola, ¿puedo conseguir 1 paquete de té?",
        "Bună, pot să iau 1 pachet de ceai?",
        "Здравствуйте, можно мне 1 пачку чая?",
    },
    {  // 20: coffee
        "Hi, can I have a can of coffee?",
        "Selam, bir kutu kahve alabilir miyim?",
        "Oi, posso tomar uma lata de café?",
        "Hallo, kann ich eine Dose Kaffee bekommen?",
        "Hai, bisa saya memiliki sebuah kaleng kopi?",
        "Bonjour, puis-je avoir une boîte de café ?",
        "Hola, ¿puedo tomar una lata de café?",
        "Salut, pot să am o conservă de cafea?",
        "Привет, можно мне банку кофе?",
    },
    {  // 21: toilet paper
        "Hello, can I buy 1 packet of toilet paper?",
        "Merhaba, bir paket tuvalet kağıdı alabilir miyim?",
        "Olá, posso comprar 1 pacote de papel higiênico?",
        "Hallo, kann ich 1 Packung Toilettenpapier kaufen?",
        "Halo, bisa saya membeli 1 bungkus tisu toilet?",
        "Bonjour, puis-je acheter 1 paquet de papier toilette ?",
        "Hola, ¿puedo comprar 1 paquete de papel higiénico?",
        "Bună, pot să cumpăr 1 pachet de hârtie igienică?",
        "Здравствуйте, можно мне купить 1 пачку туалетной бумаги?",
    },
    {  // 22: detergent
        "Hi, can I get a bottle of detergent?",
        "Selam, bir şişe deterjan alabilir miyim?",
        "Oi, posso pegar uma garrafa de detergente?",
        "Hallo, kann ich eine Flasche Reinigungsmittel bekommen?",
        "Hai, bisa saya mendapatkan sebuah botol deterjen?",
        "Bonjour, puis-je avoir une bouteille de détergent ?",
        "Hola, ¿puedo obtener una botella de detergente?",
        "Salut, pot să iau o sticlă de detergent?",
        "Привет, можно мне бутылку моющего средства?",
    },
    {  // 23: a brush
        "Hello, can I purchase a brush?",
        "Merhaba, bir fırça alabilir miyim?",
        "Olá, posso comprar uma escova?",
        "Hallo, kann ich eine Bürste kaufen?",
        "Halo, bisa saya membeli sebuah sikat?",
        "Bonjour, puis-je acheter une brosse ?",
        "Hola, ¿puedo comprar un cepillo?",
        "Bună, pot să cumpăr o perie?",
        "Здравствуйте, можно мне купить щетку?",
    },
};

// Each pass saves one language, opens the panel of a newly added customer, lets one frame run, and
// then compares the header, both button labels, the 24 request lines and the line on show. The
// lines are read through the request component's lines(), so the whole list is checked and not
// just the one line that happened to be drawn.
TEST(MusteriTextRandom, FillsThePanelAndItsTwentyFourLinesInTheSavedLanguage) {
    // One saved language with the words expected for it. The request lines are not repeated here:
    // lines points into kRequestLines, so a change to a request is made in that table alone.
    struct Case {
        // The raw value written to the store, which may lie outside 0 to 8. It must not be used as
        // an index into kRequestLines: 9 would read past the nine entries of a product.
        int language;
        const char* header;
        const char* no;
        const char* yes;
        int lines;  // the row of request lines it shows
    };
    // The values 0 to 8 cover each column of the table, 9 is the first value above the range, and
    // -3 stands for the negative ones. Some headers can't tell two languages apart, as Portuguese
    // and Spanish share "Cliente:", so the button labels settle those. French "Client :" and
    // Romanian "Client:" differ by one space, which the exact comparison notices. Keep the spacing
    // and punctuation when editing a row.
    const Case cases[] = {
        {0, "Customer:", "No, you cant!", "Yes, of course!", 0},
        {1, "Müşteri:", "Hayır alamazsın!", "Tabii ki, buyrun!", 1},
        {2, "Cliente:", "Não, você não pode!", "Sim, claro!", 2},
        {3, "Kunde:", "Nein, das geht nicht!", "Ja, natürlich!", 3},
        {4, "Pelanggan:", "Tidak, kamu tidak bisa!", "Ya, tentu saja!", 4},
        {5, "Client :", "Non, vous ne pouvez pas !", "Oui, bien sûr !", 5},
        // Spanish: the No label opens with no exclamation mark, the Yes label does.
        {6, "Cliente:", "No, no puedes!", "¡Sí, por supuesto!", 6},
        {7, "Client:", "Nu, nu poți!", "Da, desigur!", 7},
        {8, "Клиент:", "Нет, нельзя!", "Да, конечно!", 8},
        {9, "Customer:", "No, you cant!", "Yes, of course!", 0},
        {-3, "Customer:", "No, you cant!", "Yes, of course!", 0},
    };
    // A failed EXPECT lets the loop go on to the next language, while a failed ASSERT leaves the
    // test and skips the languages that remain.
    for (const Case& k : cases) {
        // Adds the saved value to each failure message of this pass; without it a wrong label
        // would not say which of the eleven rows it came from.
        SCOPED_TRACE(k.language);
        // The world lives for one pass only. A new panel is needed each time because the texts are
        // filled in its first-frame step, and a panel that had already taken that step would still
        // show the language of the pass before.
        MarketWorld w;
        // Saved before the customer exists and before any frame runs, so the value is in place
        // when the first-frame step chooses the language.
        w.setKey("Language", k.language);
        // The customer gets no entry route, since this test opens the panel by hand on the next
        // line instead of waiting for an arrival at the till. The options not named here keep
        // their defaults.
        Customer c = w.addCustomer({.entryRoute = false});
        c.panel->setActive(true);  // its first-frame step runs when the panel opens
        // The checks below need this frame: activating the panel makes its first-frame step due,
        // and the step fills the labels and draws the first line.
        w.steps(1);
        // These three compare the text itself, character by character, and not the addresses of
        // the literals. As they are EXPECTs, one wrong label doesn't hide the result for the other
        // two.
        EXPECT_EQ(c.header->text, k.header);
        EXPECT_EQ(c.noLabel->text, k.no);
        EXPECT_EQ(c.yesLabel->text, k.yes);
        const auto& lines = c.request->lines();
        // Must hold before the loop below, which reads indexes 0 to 23 without a check of its own.
        // A shorter list would be read past its end, so the test stops here in that case.
        ASSERT_EQ(lines.size(), 24u);
        // Checks the order as well as the words: index i has to be the same product in each
        // language. For language 6 and i equal to 16 the expected text is kRequestLines[16][6],
        // the Spanish request for tuna. The message adds the product's index to the language given
        // by the trace.
        for (std::size_t i = 0; i < 24; ++i) EXPECT_EQ(lines[i], kRequestLines[i][k.lines]) << "line " << i;
        // The line on show is drawn at random, so the test can't name it and asks only that it is
        // one of this language's lines. This catches a line left from the scene or taken from
        // another language, because find returns end() when no entry has the same text.
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line->text), lines.end());
    }
}

// Looks at the draw over many calls: the same line must come up twice in a row at least once, and
// each of the 24 lines must come up at some point. A draw that leaves out the line just shown
// would fail the first check, and a range that is one too short would fail the second.
TEST(MusteriTextRandom, DrawsEachLineAfreshSoTheSameLineCanComeTwice) {
    MarketWorld w;
    Customer c = w.addCustomer({.entryRoute = false});
    c.panel->setActive(true);
    // The first line is drawn in this frame. Without it, last would start with whatever text the
    // label held before any draw.
    w.steps(1);
    // A set keeps equal texts once, so its size is the number of different lines drawn. That works
    // as a count of indexes because no two products share a text within a language.
    std::set<std::string> seen;
    bool repeated = false;
    // The line drawn when the panel opened, so the first pass of the loop already has something to
    // compare with. It is not put into seen, which therefore counts the lines of the 200 calls
    // alone.
    std::string last = c.line->text;
    // The number of calls must be large against 24. With equal chances a given line stays out of
    // all 200 draws with a probability of (23/24)^200, about 0.0002, and the chance of never
    // seeing the same line twice in a row is about as small. Cutting the loop to 24 calls would
    // make both checks below a matter of luck.
    for (int i = 0; i < 200; ++i) {
        // Writes the new line into the label before it returns, so the test reads the text at once
        // and runs no frame between two draws.
        c.request->YeniMusteriMesaji();
        // Has to come before last is updated; after it, the line would be compared with itself and
        // the check would pass on the first call. Once true, repeated stays true, so a single pair
        // of equal neighbours is enough.
        repeated = repeated || c.line->text == last;
        last = c.line->text;
        seen.insert(last);
    }
    // Neighbouring draws may be equal, unlike entries within one cycle of the customer spawner's
    // bag, where an entry listed once can't come back before the cycle ends.
    EXPECT_TRUE(repeated);
    // Fewer than 24 means that some index was never drawn: a range ending at 22 would give 23.
    // More than 24 would mean that the label showed a text from outside the list.
    EXPECT_EQ(seen.size(), 24u);  // every index from 0 to 23 comes up
}

}  // namespace
}  // namespace game::test
