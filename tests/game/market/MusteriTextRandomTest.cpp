// The request panel's words: header and button labels in the saved language (English for any
// value outside 1 to 8), all 24 request lines of that language, and a line drawn from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "tests/game/market/MarketFixture.h"

namespace game::test {
namespace {

// The 24 request lines of each language, in index order: the same index is the same product.
const char* const kRequestLines[9][24] = {
    {
        // English
        "Hello, can I get 2 loaves of bread?",
        "Hi, can I have 4 bags of chips?",
        "Good morning, can I buy a carton of milk?",
        "Hello, can I purchase 3 packets of pasta?",
        "Good evening, can I get two bottles of cola?",
        "Hello, can I buy 1 kilogram of rice?",
        "Hi, can I have 1 packet of gum?",
        "Good day, can I get a dozen eggs?",
        "Hi, can I have 1 packet of biscuits?",
        "Hello, can I buy a tub of ice cream?",
        "Hi, can I get a bottle of olive oil?",
        "Hello, can I purchase 1 kilogram of flour?",
        "Good morning, can I buy 1 packet of butter?",
        "Hello, can I get a slice of pastrami?",
        "Hi, can I have a glass of freshly squeezed orange juice?",
        "Hello, can I buy a box of cheese?",
        "Hi, can I get a can of tuna?",
        "Hello, can I have a bottle of ketchup?",
        "Hi, can I buy 1 packet of powdered sugar?",
        "Hello, can I get 1 packet of tea?",
        "Hi, can I have a can of coffee?",
        "Hello, can I buy 1 packet of toilet paper?",
        "Hi, can I get a bottle of detergent?",
        "Hello, can I purchase a brush?",
    },
    {
        // Turkish
        "Merhaba, 2 adet ekmek alabilir miyim?",
        "Selam, 4 tane cips alabilir miyim?",
        "Günaydın, bir kutu süt alabilir miyim?",
        "Merhaba, 3 paket makarna alabilir miyim?",
        "İyi akşamlar, iki şişe kola alabilir miyim?",
        "Merhaba, bir kilo pirinç alabilir miyim?",
        "Selam, bir paket çiklet alabilir miyim?",
        "İyi günler, bir düzine yumurta alabilir miyim?",
        "Selam, bir paket bisküvi alabilir miyim?",
        "Merhaba, bir kutu dondurma alabilir miyim?",
        "Selam, bir şişe zeytinyağı alabilir miyim?",
        "Merhaba, bir kilo un alabilir miyim?",
        "Günaydın, bir paket tereyağı alabilir miyim?",
        "Merhaba, bir dilim pastırma alabilir miyim?",
        "Selam, bir bardak taze sıkılmış portakal suyu alabilir miyim?",
        "Merhaba, bir kutu peynir alabilir miyim?",
        "Selam, bir kutu ton balığı alabilir miyim?",
        "Merhaba, bir şişe ketçap alabilir miyim?",
        "Selam, bir paket toz şeker alabilir miyim?",
        "Merhaba, bir paket çay alabilir miyim?",
        "Selam, bir kutu kahve alabilir miyim?",
        "Merhaba, bir paket tuvalet kağıdı alabilir miyim?",
        "Selam, bir şişe deterjan alabilir miyim?",
        "Merhaba, bir fırça alabilir miyim?",
    },
    {
        // Portuguese
        "Olá, posso pegar 2 pães?",
        "Oi, posso ter 4 sacos de batatas fritas?",
        "Bom dia, posso comprar uma caixa de leite?",
        "Olá, posso comprar 3 pacotes de macarrão?",
        "Boa noite, posso pegar duas garrafas de cola?",
        "Olá, posso comprar 1 quilo de arroz?",
        "Oi, posso pegar 1 pacote de goma de mascar?",
        "Bom dia, posso pegar uma dúzia de ovos?",
        "Oi, posso ter 1 pacote de biscoitos?",
        "Olá, posso comprar um pote de sorvete?",
        "Oi, posso pegar uma garrafa de azeite?",
        "Olá, posso comprar 1 quilo de farinha?",
        "Bom dia, posso comprar 1 pacote de manteiga?",
        "Olá, posso pegar uma fatia de pastrami?",
        "Oi, posso tomar um copo de suco de laranja espremido na hora?",
        "Olá, posso comprar uma caixa de queijo?",
        "Oi, posso pegar uma lata de atum?",
        "Olá, posso pegar uma garrafa de ketchup?",
        "Oi, posso comprar 1 pacote de açúcar em pó?",
        "Olá, posso pegar 1 pacote de chá?",
        "Oi, posso tomar uma lata de café?",
        "Olá, posso comprar 1 pacote de papel higiênico?",
        "Oi, posso pegar uma garrafa de detergente?",
        "Olá, posso comprar uma escova?",
    },
    {
        // German
        "Hallo, kann ich 2 Brote bekommen?",
        "Hallo, kann ich 4 Tüten Chips haben?",
        "Guten Morgen, kann ich eine Packung Milch kaufen?",
        "Hallo, kann ich 3 Packungen Nudeln kaufen?",
        "Guten Abend, kann ich zwei Flaschen Cola bekommen?",
        "Hallo, kann ich 1 Kilogramm Reis kaufen?",
        "Hallo, kann ich 1 Packung Kaugummi haben?",
        "Guten Tag, kann ich ein Dutzend Eier bekommen?",
        "Hallo, kann ich 1 Packung Kekse haben?",
        "Hallo, kann ich eine Schale Eis kaufen?",
        "Hallo, kann ich eine Flasche Olivenöl bekommen?",
        "Hallo, kann ich 1 Kilogramm Mehl kaufen?",
        "Guten Morgen, kann ich 1 Packung Butter kaufen?",
        "Hallo, kann ich eine Scheibe Pastrami bekommen?",
        "Hallo, kann ich ein Glas frisch gepressten Orangensaft haben?",
        "Hallo, kann ich eine Schachtel Käse kaufen?",
        "Hallo, kann ich eine Dose Thunfisch bekommen?",
        "Hallo, kann ich eine Flasche Ketchup bekommen?",
        "Hallo, kann ich 1 Packung Puderzucker kaufen?",
        "Hallo, kann ich 1 Packung Tee haben?",
        "Hallo, kann ich eine Dose Kaffee bekommen?",
        "Hallo, kann ich 1 Packung Toilettenpapier kaufen?",
        "Hallo, kann ich eine Flasche Reinigungsmittel bekommen?",
        "Hallo, kann ich eine Bürste kaufen?",
    },
    {
        // Indonesian
        "Halo, bisa saya dapatkan 2 roti?",
        "Hai, bisa saya punya 4 bungkus keripik?",
        "Selamat pagi, bisa saya membeli karton susu?",
        "Halo, bisa saya beli 3 bungkus pasta?",
        "Selamat malam, bisa saya mendapatkan dua botol cola?",
        "Halo, bisa saya beli 1 kilogram beras?",
        "Hai, bisa saya memiliki 1 bungkus permen karet?",
        "Selamat siang, bisa saya mendapatkan satu lusin telur?",
        "Hai, bisa saya punya 1 bungkus biskuit?",
        "Halo, bisa saya membeli satu toples es krim?",
        "Hai, bisa saya mendapatkan satu botol minyak zaitun?",
        "Halo, bisa saya membeli 1 kilogram tepung?",
        "Selamat pagi, bisa saya membeli 1 bungkus mentega?",
        "Halo, bisa saya mendapatkan sepotong pastrami?",
        "Hai, bisa saya memiliki segelas jus jeruk segar?",
        "Halo, bisa saya membeli sebuah kotak keju?",
        "Hai, bisa saya mendapatkan sekaleng tuna?",
        "Halo, bisa saya mendapatkan sebuah botol saus tomat?",
        "Hai, bisa saya membeli 1 bungkus gula bubuk?",
        "Halo, bisa saya mendapatkan 1 bungkus teh?",
        "Hai, bisa saya memiliki sebuah kaleng kopi?",
        "Halo, bisa saya membeli 1 bungkus tisu toilet?",
        "Hai, bisa saya mendapatkan sebuah botol deterjen?",
        "Halo, bisa saya membeli sebuah sikat?",
    },
    {
        // French
        "Bonjour, puis-je avoir 2 pains ?",
        "Bonjour, puis-je avoir 4 sacs de chips ?",
        "Bonjour, puis-je acheter une brique de lait ?",
        "Bonjour, puis-je acheter 3 paquets de pâtes ?",
        "Bonsoir, puis-je avoir deux bouteilles de cola ?",
        "Bonjour, puis-je acheter 1 kilo de riz ?",
        "Bonjour, puis-je avoir 1 paquet de chewing-gum ?",
        "Bonjour, puis-je avoir une douzaine d'œufs ?",
        "Bonjour, puis-je avoir 1 paquet de biscuits ?",
        "Bonjour, puis-je acheter un pot de glace ?",
        "Bonjour, puis-je avoir une bouteille d'huile d'olive ?",
        "Bonjour, puis-je acheter 1 kilo de farine ?",
        "Bonjour, puis-je acheter 1 paquet de beurre ?",
        "Bonjour, puis-je avoir une tranche de pastrami ?",
        "Bonjour, puis-je avoir un verre de jus d'orange fraîchement pressé ?",
        "Bonjour, puis-je acheter une boîte de fromage ?",
        "Bonjour, puis-je avoir une boîte de thon ?",
        "Bonjour, puis-je avoir une bouteille de ketchup ?",
        "Bonjour, puis-je acheter 1 paquet de sucre en poudre ?",
        "Bonjour, puis-je avoir 1 paquet de thé ?",
        "Bonjour, puis-je avoir une boîte de café ?",
        "Bonjour, puis-je acheter 1 paquet de papier toilette ?",
        "Bonjour, puis-je avoir une bouteille de détergent ?",
        "Bonjour, puis-je acheter une brosse ?",
    },
    {
        // Spanish
        "Hola, ¿puedo conseguir 2 barras de pan?",
        "Hola, ¿puedo tener 4 bolsas de papas fritas?",
        "Buenos días, ¿puedo comprar un cartón de leche?",
        "Hola, ¿puedo comprar 3 paquetes de pasta?",
        "Buenas tardes, ¿puedo obtener dos botellas de cola?",
        "Hola, ¿puedo comprar 1 kilogramo de arroz?",
        "Hola, ¿puedo tener 1 paquete de chicle?",
        "Buen día, ¿puedo conseguir una docena de huevos?",
        "Hola, ¿puedo tener 1 paquete de galletas?",
        "Hola, ¿puedo comprar un tarro de helado?",
        "Hola, ¿puedo obtener una botella de aceite de oliva?",
        "Hola, ¿puedo comprar 1 kilogramo de harina?",
        "Buenos días, ¿puedo comprar 1 paquete de mantequilla?",
        "Hola, ¿puedo obtener una loncha de pastrami?",
        "Hola, ¿puedo tomar un vaso de jugo de naranja recién exprimido?",
        "Hola, ¿puedo comprar una caja de queso?",
        "Hola, ¿puedo conseguir una lata de atún?",
        "Hola, ¿puedo tener una botella de ketchup?",
        "Hola, ¿puedo comprar 1 paquete de azúcar glas?",
        "Hola, ¿puedo conseguir 1 paquete de té?",
        "Hola, ¿puedo tomar una lata de café?",
        "Hola, ¿puedo comprar 1 paquete de papel higiénico?",
        "Hola, ¿puedo obtener una botella de detergente?",
        "Hola, ¿puedo comprar un cepillo?",
    },
    {
        // Romanian
        "Bună, pot să iau 2 pâini?",
        "Salut, pot să iau 4 pungi de chipsuri?",
        "Bună dimineața, pot să cumpăr o cutie de lapte?",
        "Bună, pot să cumpăr 3 pachete de paste?",
        "Bună seara, pot să iau două sticle de cola?",
        "Bună, pot să cumpăr 1 kilogram de orez?",
        "Salut, pot să am 1 pachet de gumă?",
        "Bună ziua, pot să iau o duzină de ouă?",
        "Salut, pot să am 1 pachet de biscuiți?",
        "Bună, pot să cumpăr o cutie de înghețată?",
        "Salut, pot să iau o sticlă de ulei de măsline?",
        "Bună, pot să cumpăr 1 kilogram de făină?",
        "Bună dimineața, pot să cumpăr 1 pachet de unt?",
        "Bună, pot să iau o felie de pastramă?",
        "Salut, pot să am un pahar de suc de portocale proaspăt stoars?",
        "Bună, pot să cumpăr o cutie de brânză?",
        "Salut, pot să iau o conservă de ton?",
        "Bună, pot să am o sticlă de ketchup?",
        "Salut, pot să cumpăr 1 pachet de zahăr pudră?",
        "Bună, pot să iau 1 pachet de ceai?",
        "Salut, pot să am o conservă de cafea?",
        "Bună, pot să cumpăr 1 pachet de hârtie igienică?",
        "Salut, pot să iau o sticlă de detergent?",
        "Bună, pot să cumpăr o perie?",
    },
    {
        // Russian
        "Здравствуйте, можно мне 2 буханки хлеба?",
        "Привет, можно мне 4 пакета чипсов?",
        "Доброе утро, можно мне купить коробку молока?",
        "Здравствуйте, можно мне купить 3 пакета пасты?",
        "Добрый вечер, можно мне две бутылки колы?",
        "Здравствуйте, можно мне купить 1 килограмм риса?",
        "Привет, можно мне 1 пачку жевательной резинки?",
        "Добрый день, можно мне дюжину яиц?",
        "Привет, можно мне 1 пачку печенья?",
        "Здравствуйте, можно мне купить банку мороженого?",
        "Привет, можно мне бутылку оливкового масла?",
        "Здравствуйте, можно мне купить 1 килограмм муки?",
        "Доброе утро, можно мне купить 1 пачку масла?",
        "Здравствуйте, можно мне порцию пастрами?",
        "Привет, можно мне бокал свежевыжатого апельсинового сока?",
        "Здравствуйте, можно мне купить коробку сыра?",
        "Привет, можно мне банку тунца?",
        "Здравствуйте, можно мне бутылку кетчупа?",
        "Привет, можно мне 1 пачку сахарной пудры?",
        "Здравствуйте, можно мне 1 пачку чая?",
        "Привет, можно мне банку кофе?",
        "Здравствуйте, можно мне купить 1 пачку туалетной бумаги?",
        "Привет, можно мне бутылку моющего средства?",
        "Здравствуйте, можно мне купить щетку?",
    },
};

TEST(MusteriTextRandom, FillsThePanelAndItsTwentyFourLinesInTheSavedLanguage) {
    struct Case {
        int language;
        const char* header;
        const char* no;
        const char* yes;
        int lines;  // the row of request lines it shows
    };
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
    for (const Case& k : cases) {
        SCOPED_TRACE(k.language);
        MarketWorld w;
        w.setKey("Language", k.language);
        Customer c = w.addCustomer({.entryRoute = false});
        c.panel->setActive(true);  // its first-frame step runs when the panel opens
        w.steps(1);
        EXPECT_EQ(c.header->text, k.header);
        EXPECT_EQ(c.noLabel->text, k.no);
        EXPECT_EQ(c.yesLabel->text, k.yes);
        const auto& lines = c.request->lines();
        ASSERT_EQ(lines.size(), 24u);
        for (std::size_t i = 0; i < 24; ++i) EXPECT_EQ(lines[i], kRequestLines[k.lines][i]) << "line " << i;
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line->text), lines.end());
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
