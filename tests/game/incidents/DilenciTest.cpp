// The beggar: his eleven texts by the language key, the three gifts against the balance, his
// prompt, and the slow turn toward his target.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Text3D.h"
#include "game/common/MoneyLabels.h"
#include "game/incidents/Dilenci.h"
#include "tests/game/incidents/IncidentsFixture.h"

namespace game::test {
namespace {

// The beggar with every link set: ten dialog labels, his 3D name, the dialog and the thanks.
struct BeggarScene {
    // Has to stay the first member: the references below are bound in declaration order to objects
    // made in this world, and the beggar in turn needs his body.
    IncidentsWorld w;
    rs::GameObject& body = w.marker("Beggar", {0, 0, 0});
    Dilenci& beggar = body.add<Dilenci>();
    rs::Label* d[10] = {};
    rs::Text3D& name = w.marker("Name", {0, 2, 0}, &body).add<rs::Text3D>();
    rs::GameObject& canvas = w.marker("Canvas", {}, &body);
    rs::GameObject& dialog = w.marker("Dialog", {}, &canvas);
    rs::GameObject& thanks = w.marker("Thanks", {}, &canvas);
    // Made without a text, unlike the dialog labels, so both money labels keep the fixture's
    // default. The gift test relies on it to see that a refused gift writes nothing.
    rs::Label& money = w.label("Money");
    rs::Label& money2 = w.label("Money2");

    explicit BeggarScene(int language = 0, int balance = 0, bool withCamera = false) {
        // He takes the main camera in his first frame, so one must exist by then.
        if (withCamera) w.camera({0, 1.2f, -2.5f}, {0, 0.9f, 0});
        // Language and balance go into the store before the single step at the end, because his
        // texts are expected to be in place as soon as the scene is built.
        w.store().setInt("Language", language);
        w.store().setInt("MoneyPara", balance);
        // Gathers the ten separately named links so that one loop can fill them; entry i belongs
        // to the label numbered i + 1.
        rs::Link<rs::Label>* fields[10] = {&beggar.d1, &beggar.d2, &beggar.d3, &beggar.d4, &beggar.d5,
                                           &beggar.d6, &beggar.d7, &beggar.d8, &beggar.d9, &beggar.d10};
        for (int i = 0; i < 10; ++i) {
            d[i] = &w.label("d" + std::to_string(i + 1), "");
            *fields[i] = d[i];
        }
        beggar.d11 = &name;
        beggar.obje = &body;
        beggar.uiCanvas = &canvas;
        beggar.DilenciDiyalog = &dialog;
        beggar.DilenciThanks = &thanks;
        // The conversation begins with the dialog on and the thanks off, and a paid gift must swap
        // the two.
        thanks.setActive(false);
        beggar.DilenciSound = &w.marker("Sound", {}, &body).add<rs::AudioSource>();
        beggar.paraText = &money;
        beggar.paraText2 = &money2;
        w.steps(1);
    }
    // Counts from 1 to match the field names: 1 reads d[0], 10 reads d[9], and 11 is the 3D name,
    // which is not in the array.
    std::string text(int n) const { return n == 11 ? name.text : d[n - 1]->text; }
};

TEST(Dilenci, WritesHisTextsInTheChosenLanguageAndEnglishForAnyOtherValue) {
    struct Case {
        int language;
        const char* d1;
        const char* d2;
        const char* d6;
        const char* d8;
        const char* d11;
    };
    // The values 9 and -1 have no texts of their own and must give the same English as 0, so the
    // fallback is tried on both sides of the range.
    const Case cases[] = {
        {0, "Homeless:", "I'm so hungry and cold... Please help me!", "[Give $100]", "Thank you very much! God bless you.", "HOMELESS"},
        {1, "Dilenci:", "Çok açım ve üşüyorum... Lütfen bana yardım et!", "[100$ Ver]",
         "Çok teşekkür ederim! Allah ne muradın varsa versin.", "DİLENCİ"},
        {2, "Mendigo:", "Estou tão faminto e com frio... Por favor, ajude-me!", "[Dê $100]", "Muito obrigado! Deus te abençoe.", "MENDIGO"},
        {6, "Mendigo:", "Tengo tanta hambre y frío... ¡Por favor, ayúdame!", "[Dar $100]", "¡Muchas gracias! Dios te bendiga.", "MENDIGO"},
        {7, "Cersetor:", "Sunt atât de foame și frig... Te rog, ajută-mă!", "[Dă 100$]",
         "Mulțumesc foarte mult! Dumnezeu să te binecuvânteze.", "CERSETOR"},
        {8, "Нищий:", "Я так голоден и мерзну... Пожалуйста, помогите мне!", "[Дать $100]", "Большое спасибо! Бог вас благословит.", "Нищий"},
        {9, "Homeless:", "I'm so hungry and cold... Please help me!", "[Give $100]", "Thank you very much! God bless you.", "HOMELESS"},
        {-1, "Homeless:", "I'm so hungry and cold... Please help me!", "[Give $100]", "Thank you very much! God bless you.", "HOMELESS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        BeggarScene s(c.language);
        EXPECT_EQ(s.text(1), c.d1);
        EXPECT_EQ(s.text(7), c.d1);
        EXPECT_EQ(s.text(2), c.d2);
        EXPECT_EQ(s.text(6), c.d6);
        EXPECT_EQ(s.text(8), c.d8);
        EXPECT_EQ(s.text(11), c.d11);
    }
    // One language is checked on all eleven texts, which would reveal two swapped labels that the
    // shorter table does not read, such as the 10 and 50 gifts.
    BeggarScene german(3);
    const char* expected[] = {"Bettler:", "Ich bin so hungrig und kalt... Bitte helfen Sie mir!", "Ist mir egal", "[Gib 10$]",
                              "[Gib 50$]", "[Gib 100$]", "Bettler:", "Vielen Dank! Gott segne Sie.", "Kein Problem",
                              "Immer!", "BETTLER"};
    for (int n = 1; n <= 11; ++n) EXPECT_EQ(german.text(n), expected[n - 1]) << "d" << n;
}

TEST(Dilenci, AGiftTheBalanceCoversIsTakenAndShowsTheThanksAndOneItDoesNotCoverDoesNothing) {
    struct Case {
        int balance;
        void (Dilenci::*gift)();
        int left;
        bool given;
    };
    // A balance equal to the gift is enough: 10 - 10 leaves 0, while 9 is refused. With 60 the
    // gift of 100 is refused and 50 leaves 10, and 1500 - 100 = 1400 also needs a thousands
    // separator.
    const Case cases[] = {
        {10, &Dilenci::ParaVer10, 0, true},   {60, &Dilenci::ParaVer100, 60, false}, {60, &Dilenci::ParaVer50, 10, true},
        {9, &Dilenci::ParaVer10, 9, false},   {9, &Dilenci::ParaVer50, 9, false},    {9, &Dilenci::ParaVer100, 9, false},
        {1500, &Dilenci::ParaVer100, 1400, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "balance " << c.balance << ", left " << c.left);
        BeggarScene s(0, c.balance);
        (s.beggar.*c.gift)();
        EXPECT_EQ(s.w.money(), c.left);
        // His own copy of the balance must agree with the stored one, after a refusal as well.
        EXPECT_EQ(s.beggar.mevcutPara, c.left);
        EXPECT_EQ(s.beggar.DilenciSound->playCount(), c.given ? 1 : 0);
        EXPECT_EQ(s.dialog.activeSelf(), !c.given);
        EXPECT_EQ(s.thanks.activeSelf(), c.given);
        const std::string labels = c.given ? formatMoney(c.left) : "untouched";
        EXPECT_EQ(s.money.text, labels);
        EXPECT_EQ(s.money2.text, labels);
    }
}

TEST(Dilenci, ShowsHisDialogWhileLookedAtWithinReach) {
    BeggarScene s(0, 0, true);
    EXPECT_FALSE(s.canvas.activeSelf());  // no collider yet: the ray hits nothing
    s.body.add<rs::BoxCollider>().size = {0.6f, 1.8f, 0.6f};
    // Raised by half the box's height of 1.8, so the box spans 0 to 1.8 and the camera's aim at
    // 0.9 meets its middle.
    s.body.setPosition({0, 0.9f, 0});
    s.w.steps(1);
    EXPECT_TRUE(s.canvas.activeSelf());
    rs::GameObject& eye = rs::Camera::main(s.w.world)->object();
    // Only the distance changes, as the aim stays on him. The box's front face goes from about 2.2
    // m to 4.7 m away, which must be out of reach.
    GameWorld::aim(eye, {0, 1.2f, -5}, {0, 0.9f, 0});
    s.w.steps(1);
    EXPECT_FALSE(s.canvas.activeSelf());
}

// Degrees from +z toward +x: a forward of (0, 0, 1) gives 0 and (1, 0, 0) gives 90. Height is
// ignored, so a tilt alone does not change the result.
float yawOf(const rs::GameObject& o) {
    const rs::Vec3 f = o.forward();
    return std::atan2(f.x, f.z) * 180.0f / 3.14159265f;
}

TEST(Dilenci, TurnsEasingInTowardHisTargetAndSnapsOntoItOnceTheFactorReachesOne) {
    BeggarScene s;
    // The height of 3 must not count: the final rotation is compared with a level look along (5,
    // 0, 0), so he turns without leaning back.
    rs::GameObject& target = s.w.marker("Target", {5, 3, 0});  // due east, higher up
    s.beggar.target = &target;
    // Taken before the press so that the turn shows up as one routine more, whatever else is
    // already running.
    const std::size_t before = s.w.world.routineCount();
    s.beggar.DilenciDon();
    EXPECT_EQ(yawOf(s.body), 0.0f);  // the press's own frame turns by a factor of 0
    // t grows by 0.02 x 0.35 = 0.007 a frame, so it reaches 1 after 143 frames.
    s.w.steps(3);
    // Factors as small as 0.007, 0.014 and 0.021 can cover only a few of the 90 degrees, hence the
    // loose bounds.
    const float early = yawOf(s.body);
    EXPECT_GT(early, 0.5f);
    EXPECT_LT(early, 10.0f);
    // Makes 141 frames, where t is 0.987 and the turn is still running. Four more bring it to
    // 1.015, past 1, and the routine must have ended.
    s.w.steps(138);
    EXPECT_EQ(s.w.world.routineCount(), before + 1);
    s.w.steps(4);
    EXPECT_EQ(s.w.world.routineCount(), before);
    // An exact comparison is possible because the last frame lands on the target rotation itself
    // and does not merely come close.
    EXPECT_EQ(s.body.rotation(), rs::Quat::lookRotation({5, 0, 0}));
}

}  // namespace
}  // namespace game::test
