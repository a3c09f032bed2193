// The event system: pointer-target queries, taps on buttons, slider drags and text input.
#include "UiFixture.h"

namespace rs::ui_test {
namespace {

using UiEventTest = UiTest;

// The first frame lays the widgets out, since the centres used for the touch come from the layout.
// The touch is then injected and seen one frame later, still in its Began phase, which is when
// game code would ask whether the finger belongs to the ui.
TEST_F(UiEventTest, AFingerThatBeginsOnAButtonIsOverAPointerTarget) {
    GameObject& hud = canvas("HUD");
    Button& b = button(hud, "Take");
    Label& note = widget<Label>(hud, "Note", 0.5f, 0.1f, 400, 40);  // labels are not targets
    frame();
    input->injectTouch(4, TouchPhase::Began, cx(b), cy(b));
    frame();
    const Touch* t = input->touch(4);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->phase, TouchPhase::Began);
    EXPECT_TRUE(ui->isPointerOverTarget(t->x, t->y));
    EXPECT_FALSE(ui->isPointerOverTarget(cx(note), cy(note)));
    EXPECT_FALSE(ui->isPointerOverTarget(10, 10));
}

TEST_F(UiEventTest, EveryTargetUnderAPositionIsListedTopmostFirstAndHiddenOnesAreNot) {
    GameObject& lookCanvas = canvas("LookCanvas", 0);
    Image& look = panel(lookCanvas, "LookPanel");
    GameObject& hud = canvas("HUD", 1);
    Button& b = button(hud, "Take");
    frame();
    // Both lie under the button's centre. The button comes first because its canvas has order 1,
    // against 0 for the look panel's.
    EXPECT_EQ(ui->targetsAt(cx(b), cy(b)), (std::vector<Widget*>{&b, &look}));
    EXPECT_EQ(ui->targetsAt(5, 700), (std::vector<Widget*>{&look}));
    EXPECT_TRUE(ui->isPointerOverTarget(5, 700)) << "the look panel itself is a target";

    look.object().setActive(false);
    EXPECT_EQ(ui->targetsAt(cx(b), cy(b)), (std::vector<Widget*>{&b})) << "hidden at once, before the next layout";
    frame();
    EXPECT_TRUE(ui->targetsAt(5, 700).empty());
    // Changed while the panel is hidden. When it is shown again, only this flag keeps it off the
    // list.
    look.raycastTarget = false;
    look.object().setActive(true);
    frame();
    EXPECT_TRUE(ui->targetsAt(5, 700).empty()) << "a panel that is no target is not listed";
}

TEST_F(UiEventTest, ATapCallsTheButtonsOperationOnce) {
    GameObject& hud = canvas("HUD");
    Button& b = button(hud, "Take");
    frame();
    tap(b);
    EXPECT_EQ(recorder.taps, 1);
    EXPECT_EQ(ui->tapCount(), 1);
    // More frames without a touch, to catch a tap that is reported again.
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(recorder.taps, 1);
}

TEST_F(UiEventTest, OnlyADownAndUpOnTheSameShownInteractableButtonIsATap) {
    struct Case {
        const char* what;
        // The button is 200 wide around x 640, so it spans 540 to 740. Offsets of -60 and 60 give
        // 580 and 700, both inside; 300 gives 940, which is outside.
        float downDx, upDx;  // offsets from the button's centre, pixels
        bool covered, interactable, cancelled, hideBetween;
        int taps;
    };
    const Case cases[] = {
        {"a plain tap", 0, 0, false, true, false, false, 1},
        {"moving inside the button", -60, 60, false, true, false, false, 1},
        {"lifted off the button", 0, 300, false, true, false, false, 0},
        {"began off the button", 300, 0, false, true, false, false, 0},
        {"a panel on top", 0, 0, true, true, false, false, 0},
        {"not interactable", 0, 0, false, false, false, false, 0},
        {"cancelled", 0, 0, false, true, true, false, 0},
        {"hidden while held", 0, 0, false, true, false, true, 0},
    };
    for (const Case& c : cases) {
        // A fresh engine and world for each case, so no finger, press or count carries over from
        // the one before.
        Engine e;
        World w(e);
        addUiSystems(w);
        GameObject& t = w.create("Target");
        Recorder& r = t.add<Recorder>();
        GameObject& hud = w.create("HUD");
        hud.add<Canvas>();
        GameObject& bo = w.create("Button", &hud);
        Button& b = bo.add<Button>();
        b.width = 200;
        b.height = 80;
        b.target = ObjectRef(&t);
        b.operation = "Recorder.Tap";
        b.interactable = c.interactable;
        if (c.covered) {
            GameObject& top = w.create("Top");
            // The higher order puts this canvas above the button's, so its stretched panel takes
            // the touch first.
            top.add<Canvas>().order = 3;
            GameObject& po = w.create("Panel", &top);
            Image& p = po.add<Image>();
            p.stretchX = p.stretchY = true;
        }
        Input& in = *w.system<Input>();
        w.frame(1.0f / 60);
        in.injectTouch(1, TouchPhase::Began, 640 + c.downDx, 360);
        w.frame(1.0f / 60);
        // The button is hidden for one frame and shown again before the finger lifts. It is
        // visible and under the finger at the end, so the missing tap shows that hiding it dropped
        // the press for good.
        if (c.hideBetween) {
            bo.setActive(false);
            w.frame(1.0f / 60);
            bo.setActive(true);
            w.frame(1.0f / 60);
        }
        in.injectTouch(1, c.cancelled ? TouchPhase::Cancelled : TouchPhase::Ended, 640 + c.upDx, 360);
        w.frame(1.0f / 60);
        w.frame(1.0f / 60);
        // Checked after two frames, so a tap that came a frame late would be counted as well.
        EXPECT_EQ(r.taps, c.taps) << c.what;
    }
}

TEST_F(UiEventTest, DraggingASliderSetsItsValueAndCallsItsOperation) {
    GameObject& hud = canvas("HUD");
    Slider& s = widget<Slider>(hud, "Volume", 0.5f, 0.5f, 400, 40);  // x from 440 to 840
    s.target = ObjectRef(&target);
    s.operation = "Recorder.Value";
    GameObject& fillObject = world.create("Fill", &hud);
    Image& fill = fillObject.add<Image>();
    s.fillImage = ObjectRef(&fillObject);
    frame();
    input->injectTouch(2, TouchPhase::Began, 540, 360);
    frame();
    // The finger is 100 pixels into a track of 400, so the value is 100 / 400 = 0.25, set as soon
    // as the touch begins.
    EXPECT_FLOAT_EQ(s.value, 0.25f);
    // At y 500 the finger is also well below the slider, which is only 40 high around y 360. The
    // slider that took the touch keeps it until it ends.
    input->injectTouch(2, TouchPhase::Moved, 2000, 500);  // dragged far off the slider: clamped
    frame();
    EXPECT_FLOAT_EQ(s.value, 1);
    // Ends where the last move left it, so the value does not change and the operation is not
    // called a third time.
    input->injectTouch(2, TouchPhase::Ended, 2000, 500);
    frame();
    frame();
    EXPECT_EQ(recorder.values, (std::vector<float>{0.25f, 1}));
    EXPECT_FLOAT_EQ(fill.fillAmount, 1) << "the fill image follows the value";
}

TEST_F(UiEventTest, AFocusedInputFieldTakesTypedTextAndBackspacesWholeCharacters) {
    GameObject& hud = canvas("HUD");
    InputField& f = widget<InputField>(hud, "Name", 0.5f, 0.5f, 400, 60);
    f.target = ObjectRef(&target);
    f.operation = "Recorder.Text";
    frame();
    input->injectText("a");  // nothing focused yet: dropped
    frame();
    EXPECT_EQ(f.text, "");

    tap(f);
    ASSERT_EQ(ui->focusedField(), &f);
    // All five are injected before one frame, yet each makes its own call to the operation, as the
    // list of texts further down shows.
    for (const char* ch : {"İ", "ș", "Ж", "€", "😀"}) input->injectText(ch);
    frame();
    EXPECT_EQ(f.text, "İșЖ€😀");
    // The caret counts bytes, not characters. In UTF-8 the five characters take 2, 2, 2, 3 and 4
    // bytes, so it stands at 13.
    EXPECT_EQ(f.caret, static_cast<int>(f.text.size()));
    // Each backspace must remove all the bytes of one character, so the length goes from 13 to 9,
    // 6, 4, 2 and 0. Removing single bytes would leave broken text.
    for (const char* expected : {"İșЖ€", "İșЖ", "İș", "İ", ""}) {
        input->injectBackspace();
        frame();
        EXPECT_EQ(f.text, expected);
    }
    input->injectBackspace();  // at the start: nothing changes, nothing fires
    frame();
    // Five growing texts and five shrinking ones. Neither the letter dropped before the focus nor
    // the backspace in the empty field adds an entry.
    EXPECT_EQ(recorder.texts, (std::vector<std::string>{"İ", "İș", "İșЖ", "İșЖ€", "İșЖ€😀", "İșЖ€", "İșЖ", "İș", "İ", ""}));

    tap(10, 10, 10, 10);
    EXPECT_EQ(ui->focusedField(), nullptr) << "a tap elsewhere lets go of the field";
}

}  // namespace
}  // namespace rs::ui_test
