// The staff page: hiring at exactly the fee and firing for free for each employee, a short
// balance, the restore from the flags and the labels rewritten on every press.
#include <gtest/gtest.h>

#include <string>

#include "game/purchases/EmployeeKontrol.h"
#include "game/common/OwnershipToggleButton.h"
#include "tests/game/purchases/PurchasesFixture.h"

namespace game::test {
namespace {

// Presses the hire and fire buttons of a staff page and checks what each press leaves in the
// store, on the labels, in the sounds and in the advert log. StaffPage links the page to fresh
// objects while its host is inactive; a test then stores flags or a balance, and open() lets the
// first frame read them. From there a press goes through a method pointer in kEmployees, and
// expectLook compares the employee's object, button colour and caption with the expected state.
struct StaffPage : PurchaseWorld {
    EmployeeKontrol* page = nullptr;
    rs::AudioSource* click = nullptr;
    rs::AudioSource* buySes = nullptr;
    rs::GameObject* notEnough = nullptr;
    struct Staff {
        rs::GameObject* object;
        rs::Image* image;
        rs::Label* label;
    };
    Staff staff[4]{};

    StaffPage() {
        rs::GameObject& o = on("StaffPage");
        o.setActive(false);  // fields first, then the first frame
        page = &o.add<EmployeeKontrol>();
        click = &sound("Click");
        buySes = &sound("Buy");
        notEnough = &off("NotEnough");
        page->paraText = money;
        page->paraText2 = money2;
        page->clickSes = click;
        page->BuySes = buySes;
        page->NotEnough = notEnough;
        page->reklamScript = reklam;
        const char* names[4] = {"Cashier", "Bodyguard1", "Bodyguard2", "Cleaner"};
        for (int i = 0; i < 4; ++i) {
            staff[i].object = &on(names[i]);  // on in the scene: the first frame must switch it off
            staff[i].image = &on(std::string(names[i]) + "Button").add<rs::Image>();
            staff[i].label = &on(std::string(names[i]) + "Text").add<rs::Label>();
        }
        page->kasiyer = staff[0].object;
        page->KasiyerButton = staff[0].image;
        page->KasiyerButtonText = staff[0].label;
        page->bodyguard1 = staff[1].object;
        page->bodyguard1Button = staff[1].image;
        page->bodyguard1ButtonText = staff[1].label;
        page->bodyguard2 = staff[2].object;
        page->bodyguard2Button = staff[2].image;
        page->bodyguard2ButtonText = staff[2].label;
        page->Cleaner = staff[3].object;
        page->CleanerButton = staff[3].image;
        page->CleanerButtonText = staff[3].label;
    }
    // Switches the host on and runs one frame, so the page's first-frame step sees whatever the
    // test stored before this call. The log is cleared last, which makes adverts() count just the
    // requests made by later presses.
    void open() {
        page->object().setActive(true);
        w.steps(1);
        rs::log::clearHistory();
    }
};

struct Employee {
    const char* key;
    int fee;
    // Called as (p.page->*e.press)(), so one loop body can press four different methods.
    void (EmployeeKontrol::*press)();
};
// The order must match StaffPage::staff: the loops use one index for both, so index 0 is the
// cashier's fee here and the cashier's object, image and label there.
const Employee kEmployees[4] = {
    {"EmployeeCasier", 25000, &EmployeeKontrol::CasierHire},
    {"Bodyguard1", 10000, &EmployeeKontrol::Bodyguard1Hire},
    {"Bodyguard2", 20000, &EmployeeKontrol::Bodyguard2Hire},
    {"Cleaner", 10000, &EmployeeKontrol::CleanerHire},
};

// Checks all three signs of a hire together, so a press that updates the object but forgets the
// colour or the caption fails.
void expectLook(const StaffPage::Staff& s, bool hired) {
    EXPECT_EQ(s.object->activeSelf(), hired);
    const rs::Color want = hired ? OwnershipToggleButton::kOwnedColor : OwnershipToggleButton::kNotOwnedColor;
    EXPECT_FLOAT_EQ(s.image->color.r, want.r);
    EXPECT_FLOAT_EQ(s.image->color.g, want.g);
    EXPECT_FLOAT_EQ(s.image->color.b, want.b);
    EXPECT_FLOAT_EQ(s.image->color.a, want.a);
    EXPECT_EQ(s.label->text, hired ? "FIRE !" : "HIRE");
}

TEST(EmployeeKontrol, EachEmployeeIsHiredForExactlyTheFeeAndFiredForFreeAndCostsTheFullFeeAgain) {
    for (int i = 0; i < 4; ++i) {
        const Employee& e = kEmployees[i];
        SCOPED_TRACE(e.key);
        StaffPage p;
        p.setBalance(e.fee);
        p.open();
        // The store holds no flags yet, so the four employees must read as not hired although
        // their objects were created switched on.
        for (int j = 0; j < 4; ++j) expectLook(p.staff[j], false);

        (p.page->*e.press)();
        EXPECT_EQ(p.store().getInt(e.key, 0), 1);
        expectLook(p.staff[i], true);
        EXPECT_EQ(p.balance(), 0);
        // The page keeps its own number beside the stored balance, and both must agree once the
        // fee is paid.
        EXPECT_EQ(p.page->mevcutPara, 0);
        EXPECT_EQ(p.money->text, "0");
        EXPECT_EQ(p.money2->text, "0");
        EXPECT_EQ(p.buySes->playCount(), 1);
        // The two sounds tell the cases apart: a hire plays the buy sound alone, and the firing
        // below adds the one click.
        EXPECT_EQ(p.click->playCount(), 0);
        EXPECT_EQ(p.adverts(), 1);
        for (int j = 0; j < 4; ++j) {
            if (j != i) {
                expectLook(p.staff[j], false);
            }
        }

        // Five coins is below every fee, so this press can succeed only because firing is free,
        // and a refund would show as a balance above 5.
        p.setBalance(5);
        (p.page->*e.press)();  // fire
        // The fallback of 1 makes a missing key fail here: firing has to write 0.
        EXPECT_EQ(p.store().getInt(e.key, 1), 0);
        expectLook(p.staff[i], false);
        EXPECT_EQ(p.balance(), 5) << "no refund";
        EXPECT_EQ(p.click->playCount(), 1);
        EXPECT_EQ(p.adverts(), 1) << "firing asks for no advert";

        // Seven coins over the fee, 25007 for the cashier, must leave exactly 7. Having been hired
        // before gives no discount.
        p.setBalance(e.fee + 7);
        (p.page->*e.press)();  // hire again: the full fee
        EXPECT_EQ(p.balance(), 7);
        EXPECT_EQ(p.adverts(), 2);
    }
}

TEST(EmployeeKontrol, OneCoinShortShowsThePanelAndOnlyRewritesTheLabels) {
    for (int i = 0; i < 4; ++i) {
        const Employee& e = kEmployees[i];
        SCOPED_TRACE(e.key);
        StaffPage p;
        p.open();
        p.setBalance(e.fee - 1);  // earned after the page was shown
        (p.page->*e.press)();
        EXPECT_TRUE(p.notEnough->activeSelf());
        // peek tells a missing key from a stored 0, so a refused press must not write the flag at
        // all.
        EXPECT_FALSE(p.store().peek(e.key).has_value());
        expectLook(p.staff[i], false);
        EXPECT_EQ(p.balance(), e.fee - 1);
        // The page was opened on an empty store, so this amount can only have come from the press:
        // 24999 for the cashier reads "24,999".
        EXPECT_EQ(p.money->text, formatMoney(e.fee - 1));
        EXPECT_EQ(p.buySes->playCount() + p.click->playCount(), 0);
        EXPECT_EQ(p.adverts(), 0);
    }
}

// The flags go in before open() because the restore happens in the first frame. A key that was
// never stored, here the cashier's, and a stored 0 both read as not hired, while 1 and 2 both read
// as hired.
TEST(EmployeeKontrol, TheFirstFrameMatchesObjectsAndButtonsToTheFlagsAndAnyNonZeroFlagReadsAsHired) {
    StaffPage p;
    p.store().setInt("Bodyguard1", 1);
    p.store().setInt("Cleaner", 2);
    p.store().setInt("Bodyguard2", 0);
    p.setBalance(90000);
    p.open();
    expectLook(p.staff[0], false);
    expectLook(p.staff[1], true);
    expectLook(p.staff[2], false);
    expectLook(p.staff[3], true);
    EXPECT_EQ(p.money->text, "90,000");

    p.page->CleanerHire();  // flag 2 counts as hired: the press fires
    EXPECT_EQ(p.store().getInt("Cleaner", -1), 0);
    expectLook(p.staff[3], false);
    EXPECT_EQ(p.balance(), 90000);
}

TEST(EmployeeKontrol, EveryPressRewritesTheMoneyLabelsAndParaKesTakesNothing) {
    StaffPage p;
    p.store().setInt("EmployeeCasier", 1);
    p.open();
    // Stored after open(), so the labels cannot know this amount until something rewrites them.
    p.setBalance(1234);
    p.page->ParaKes();
    EXPECT_EQ(p.balance(), 1234);
    // The cashier's flag is 1, so this press fires and costs nothing; both labels must show the
    // whole 1234.
    p.page->CasierHire();  // fires
    EXPECT_EQ(p.money->text, "1,234");
    EXPECT_EQ(p.money2->text, "1,234");
}

}  // namespace
}  // namespace game::test
