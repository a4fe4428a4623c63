// Widgets: the hit test and its press latch, buttons, toggles, sliders, hovering, growing, the
// lists' references, and widget files that are broken or hostile.
#include "ui/widgets.h"

#include <cmath>
#include <limits>

#include "ui_fixture.h"

namespace {

using ui_test::WidgetTest;

// Which look's images a drawn handle belongs to; -1 for none.
int LookOf(const Widget& widget, int handle) {
    // A zero handle counts as no image, so it never matches a look even when a look's image list
    // holds a zero.
    if (handle == 0) return -1;
    // Looks are scanned in index order and the first one holding the handle is returned, so a
    // handle shared by two looks reports the lower index.
    for (int look = 0; look < kWidgetLookCount; ++look)
        for (int image : widget.animations[look].images)
            if (image == handle) return look;
    return -1;
}

// The routines below take only the widget, so they report through these globals; Widgets::SetUp
// resets all three before each test.
int gClicks = 0;
int gLastToggleSeen = -1;
std::vector<int> gHoverCounters;

void CountClick(Widget& widget) {
    ++gClicks;
    // The routine records toggleOn at the moment it runs, which lets the toggle test check that
    // the flip happens before the routine is called.
    gLastToggleSeen = widget.toggleOn;
}
void RecordHover(Widget& widget) {
    // The hover test expects the counter to read 1, 2, 3 on successive frames over the widget and
    // -1 on the single call made on leaving.
    gHoverCounters.push_back(widget.hoverCounter);
}

class Widgets : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        gClicks = 0;
        gLastToggleSeen = -1;
        gHoverCounters.clear();
    }
};

// The area is centred on x, y: 500 ± 100/2 gives 450..550 with both edges inside. Width 101 also
// halves to 50 by truncation, so 551 is outside for both widths. Height 20 halves to 10, which
// puts y 310 on the bottom edge.
TEST_F(Widgets, HitAreaIncludesBothEdgesAndHalvesByTruncation) {
    struct Case {
        int width, mx;
        bool over;
    } cases[] = {{100, 449, false}, {100, 450, true}, {100, 500, true}, {100, 550, true}, {100, 551, false},
                 {101, 449, false}, {101, 450, true}, {101, 550, true}, {101, 551, false}};
    for (const Case& c : cases) {
        WidgetHitArea area;
        area.x = 500;
        area.y = 300;
        area.width = c.width;
        area.height = 20;
        mouseX_ = c.mx;
        mouseY_ = 310;  // the bottom edge counts too
        left_ = 0;
        EXPECT_EQ(WidgetHitTest(area), c.over ? HitState::Hovered : HitState::Outside)
            << "width " << c.width << " mx " << c.mx;
    }
}

// HoldCounter in these tests is 0 with the button up, 1 on the first pressed frame, 2 and up while
// held, and -1 on the release frame.
TEST_F(Widgets, PressDragOutAndBackThenReleaseIsOneClick) {
    WriteFullButton("btn");
    Widget& button = AddWidget(list_, 500, 300, "btn");
    button.clickRoutine = CountClick;
    struct Step {
        int x;
        HoldCounter left;
        HitState state;
        int latch;
    } steps[] = {
        {500, 0, HitState::Hovered, 0},  {500, 1, HitState::PressedOver, 1},
        {500, 2, HitState::HeldOver, 1}, {700, 3, HitState::DraggedOutside, 1},
        {510, 4, HitState::HeldOver, 1}, {510, -1, HitState::Clicked, 1},
        {510, 0, HitState::Hovered, 0},  // the latch clears on the first frame with the button up
    };
    // The press at 500 sets the latch. Dragging to 700 reports DraggedOutside but keeps the latch,
    // so returning to 510 is HeldOver again and the release there yields Clicked.
    for (const Step& s : steps) {
        Frame(s.x, 300, s.left);
        EXPECT_EQ(button.area.state, s.state) << "x " << s.x << " left " << s.left;
        EXPECT_EQ(button.area.pressLatch, s.latch) << "x " << s.x << " left " << s.left;
    }
    EXPECT_EQ(gClicks, 1);
}

// The press starts at 100,100, off the button, so no latch is set. Moving over it while held gives
// HeldFromOutside, and the release ends as Outside with no click.
TEST_F(Widgets, PressThatBeganElsewhereIsNoClick) {
    WriteFullButton("btn");
    Widget& button = AddWidget(list_, 500, 300, "btn");
    button.clickRoutine = CountClick;
    Frame(100, 100, 1);
    Frame(500, 300, 2);
    EXPECT_EQ(button.area.state, HitState::HeldFromOutside);
    Frame(500, 300, -1);
    EXPECT_EQ(button.area.state, HitState::Outside);
    EXPECT_EQ(gClicks, 0);
}

// The offsets come from the file WriteFullButton writes. Hover X 2, Y -3 turns 500,300 into
// 502,297, and push X 4, Y 5 turns it into 504,305.
TEST_F(Widgets, ButtonShowsEachLookAtItsOffset) {
    WriteFullButton("btn");
    Widget& button = AddWidget(list_, 500, 300, "btn");
    struct Step {
        int x;
        HoldCounter left;
        WidgetLook look;
        float drawX, drawY;
    } steps[] = {
        {100, 0, kLookMain, 500, 300},    // away
        {500, 0, kLookHover, 502, 297},   // over: hover look, hover offset
        {500, 1, kLookHover, 502, 297},   // the press frame still shows hovering
        {500, 2, kLookPushed, 504, 305},  // held: pushed look, push offset
    };
    for (const Step& s : steps) {
        Frame(s.x, 300, s.left);
        const auto draws = DrawOnce();
        // A button has no band, so each DrawWidgets call records exactly one draw.
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_EQ(LookOf(button, draws[0].handle), s.look) << "x " << s.x << " left " << s.left;
        EXPECT_EQ(draws[0].x, s.drawX);
        EXPECT_EQ(draws[0].y, s.drawY);
        EXPECT_EQ(draws[0].op, "rotated");
    }
}

TEST_F(Widgets, MissingLooksFallBackToTheMainLook) {
    WriteAnimation("look_main");
    // After #DATA this file gives bare numbers (kind 1, width 100, height 40) rather than KEY =
    // value lines, and it gives a main look only.
    WriteWidgetFile("plain", {"#DATA", "1", "100", "40", "#ANIGRAPHIC_MAINCLICK", "look_main"});
    Widget& button = AddWidget(list_, 500, 300, "plain");
    button.enabledQuery = [] { return false; };
    Frame(500, 300, 0);
    EXPECT_EQ(LookOf(button, DrawOnce().at(0).handle), kLookMain);  // disabled
    button.enabledQuery = nullptr;
    button.enabled = 1;
    for (HoldCounter left : {0, 1, 2}) {
        Frame(500, 300, left);
        EXPECT_EQ(LookOf(button, DrawOnce().at(0).handle), kLookMain) << left;
    }
}

TEST_F(Widgets, DisabledButtonShowsItsDisabledLookAndIgnoresTheMouse) {
    WriteFullButton("btn");
    Widget& button = AddWidget(list_, 500, 300, "btn");
    button.clickRoutine = CountClick;
    button.hoverRoutine = RecordHover;
    // It is static so the capture-free lambda can reach it, and flipping it later re-enables the
    // button without replacing the query.
    static bool allowed = false;
    button.enabledQuery = [] { return allowed; };
    // A full up, press, hold, release, up cycle over the button while the query answers false.
    for (HoldCounter left : {0, 1, 2, -1, 0}) Frame(500, 300, left);
    EXPECT_EQ(button.enabled, 0);
    EXPECT_EQ(gClicks, 0);
    EXPECT_TRUE(gHoverCounters.empty());
    EXPECT_EQ(button.hoverCounter, 0);
    EXPECT_EQ(button.area.state, HitState::Outside);  // never tested while disabled
    EXPECT_EQ(LookOf(button, DrawOnce().at(0).handle), kLookDisabled);
    allowed = true;
    // No up frame is needed first: a press and a release over the button give one click as soon as
    // it is enabled.
    for (HoldCounter left : {1, -1}) Frame(500, 300, left);
    EXPECT_EQ(gClicks, 1);
}

TEST_F(Widgets, HoverRoutineRunsWhileOverAndOnceOnLeaving) {
    WriteFullButton("btn");
    Widget& button = AddWidget(list_, 500, 300, "btn");
    button.hoverRoutine = RecordHover;
    Frame(100, 100, 0);
    // After a frame away, three frames over the button give counters 1, 2 and 3. The first frame
    // away calls the routine once with -1, and the second frame away does not call it.
    for (int i = 0; i < 3; ++i) Frame(500, 300, 0);
    Frame(100, 100, 0);
    Frame(100, 100, 0);
    EXPECT_EQ(gHoverCounters, (std::vector<int>{1, 2, 3, -1}));
    // Back over it on the very next frame after leaving: a fresh first frame again.
    gHoverCounters.clear();
    Frame(500, 300, 0);
    Frame(100, 100, 0);
    Frame(500, 300, 0);
    EXPECT_EQ(gHoverCounters, (std::vector<int>{1, -1, 1}));
}

TEST_F(Widgets, ToggleFlipsOnEachClickAndTheRoutineSeesTheNewState) {
    WriteAnimation("t_off");
    WriteAnimation("t_on");
    // Kind 5 together with a TOGGLEON look gives a widget that flips toggleOn on each completed
    // click and draws the toggle-on look while on.
    WriteWidgetFile("tgl", {"#DATA", "5", "60", "60", "#ANIGRAPHIC_MAINCLICK", "t_off",
                            "#ANIGRAPHIC_MAINCLICK_TOGGLEON", "t_on"});
    Widget& toggle = AddWidget(list_, 200, 200, "tgl");
    toggle.clickRoutine = CountClick;
    Frame(200, 200, 1);
    Frame(200, 200, -1);
    EXPECT_EQ(toggle.toggleOn, 1);
    EXPECT_EQ(gLastToggleSeen, 1);
    EXPECT_EQ(LookOf(toggle, DrawOnce().at(0).handle), kLookToggleOn);
    // An up frame clears the press latch before the second click starts.
    Frame(200, 200, 0);
    Frame(200, 200, 1);
    Frame(200, 200, -1);
    EXPECT_EQ(toggle.toggleOn, 0);
    EXPECT_EQ(gLastToggleSeen, 0);
    EXPECT_EQ(gClicks, 2);
    EXPECT_EQ(LookOf(toggle, DrawOnce().at(0).handle), kLookMain);
}

class Sliders : public Widgets {
protected:
    Widget& MakeSlider(const std::string& range = "200") {
        WriteAnimation("knob");
        WriteAnimation("band");
        // Knob 20 wide and 30 tall, with a band range of 200 unless a range is given.
        WriteWidgetFile("slider", {"#DATA", "10", "20", "30", "#SLIDER_BAND_RANGE", range,
                                   "#ANIGRAPHIC_MAINCLICK", "knob", "#ANIGRAPHIC_SLIDERBAND", "band"});
        Widget& slider = AddWidget(list_, 740, 600, "slider");
        slider.clickRoutine = CountClick;
        return slider;
    }
};

TEST_F(Sliders, DragMovesTheKnobAlongTheBandAndStopsAtItsEnds) {
    Widget& slider = MakeSlider();
    // With value 0.5 the knob stays at 740, so the travel is 740 ± 100, that is 640..840, and
    // value is (x - 640) / 200. For example, mouse 690 gives 0.25, and 900 clamps to 840, giving
    // 1.0.
    PlaceSliderKnob(slider, 0.5f);
    EXPECT_EQ(slider.area.x, 740);
    Frame(740, 600, 1);  // the press lands on the knob
    struct Step {
        int mouseX, knob;
        float value;
    } steps[] = {{900, 840, 1.0f}, {600, 640, 0.0f}, {690, 690, 0.25f}, {840, 840, 1.0f}};
    for (const Step& s : steps) {
        Frame(s.mouseX, 900, 2);  // far below the knob: the drag holds on regardless
        EXPECT_EQ(slider.area.x, s.knob) << s.mouseX;
        EXPECT_FLOAT_EQ(slider.sliderValue, s.value) << s.mouseX;
        EXPECT_EQ(slider.area.y, 600);
    }
    // One call for the press frame plus one for each of the four drag frames.
    EXPECT_EQ(gClicks, 5);  // every frame of the drag, the press included
    Frame(840, 900, -1);
    Frame(840, 900, 0);
    Frame(100, 900, 0);
    EXPECT_EQ(slider.area.x, 840);  // no press, no drag
    // The release frame still runs the click routine, which takes the count to 6, while the
    // following up frames add nothing.
    EXPECT_EQ(gClicks, 6);          // the release frame still holds the latch
}

// The band reaches half a knob (10) past each end of the knob's travel and is as tall as the
// knob (30): a press there moves the knob under the pointer and holds it as a drag would.
TEST_F(Sliders, PressOnTheBandMovesTheKnobThereAndHoldsIt) {
    Widget& slider = MakeSlider();
    PlaceSliderKnob(slider, 0.5f);
    Frame(690, 612, 1);
    EXPECT_EQ(slider.area.x, 690);
    EXPECT_FLOAT_EQ(slider.sliderValue, 0.25f);
    EXPECT_EQ(gClicks, 1);
    // The band is drawn first at index 0, so index 1 is the knob.
    EXPECT_EQ(LookOf(slider, DrawOnce().at(1).handle), kLookMain);  // no pushed look: the main one
    Frame(900, 700, 2);  // held: the knob follows to the end of its travel
    EXPECT_EQ(slider.area.x, 840);
    EXPECT_FLOAT_EQ(slider.sliderValue, 1.0f);
    Frame(900, 700, -1);
    Frame(900, 700, 0);
    const int clicks = gClicks;
    struct Press {
        int x, y;
    } misses[] = {{629, 600}, {851, 600}, {740, 584}, {740, 616}};
    for (const Press& p : misses) {
        Frame(p.x, p.y, 1);
        Frame(p.x, p.y, -1);
        Frame(p.x, p.y, 0);
        EXPECT_EQ(slider.area.x, 840) << p.x << "," << p.y;
    }
    EXPECT_EQ(gClicks, clicks);
    // A press that began off the band does not take the knob when it moves onto the band.
    Frame(500, 600, 1);
    Frame(700, 600, 2);
    Frame(700, 600, -1);
    Frame(700, 600, 0);
    EXPECT_EQ(slider.area.x, 840);
    // Just past the left end reaches it.
    Frame(630, 585, 1);
    EXPECT_EQ(slider.area.x, 640);
    EXPECT_FLOAT_EQ(slider.sliderValue, 0.0f);
    Frame(630, 585, -1);
    Frame(630, 585, 0);
    // A disabled slider ignores its band as it ignores its knob.
    slider.enabledQuery = [] { return false; };
    Frame(740, 600, 1);
    EXPECT_EQ(slider.area.x, 640);
}

TEST_F(Sliders, BandIsDrawnAtItsCentreUnderTheKnob) {
    Widget& slider = MakeSlider();
    // Value 0 puts the knob at 640, the left end of travel, while the band stays centred at 740
    // and is drawn before the knob.
    PlaceSliderKnob(slider, 0.0f);
    Frame(0, 0, 0);
    const auto draws = DrawOnce();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(LookOf(slider, draws[0].handle), kLookBand);
    EXPECT_EQ(draws[0].x, 740);
    EXPECT_EQ(LookOf(slider, draws[1].handle), kLookMain);
    EXPECT_EQ(draws[1].x, 640);
}

TEST_F(Sliders, BandWithoutLengthKeepsTheUsualRangeAndGivesNumbers) {
    // Each of these ranges falls back to 100, which makes the travel 740 ± 50. Dragging to 2000
    // then clamps the knob at 790 with a finite value.
    for (const char* range : {"0", "-50", "nan", "inf"}) {
        // Clearing the list first means each pass checks a freshly loaded slider.
        ClearWidgets(list_);
        Widget& slider = MakeSlider(range);
        EXPECT_EQ(slider.bandRange, 100.0f) << range;
        PlaceSliderKnob(slider, 0.5f);
        Frame(slider.area.x, 600, 1);
        Frame(2000, 600, 2);
        EXPECT_TRUE(std::isfinite(slider.sliderValue)) << range;
        EXPECT_EQ(slider.area.x, 790) << range;
    }
}

TEST_F(Widgets, GrowEasesTowardItsTargetWhileHoveredAndBack) {
    WriteAnimation("g");
    // The widget grows to 1.5 while hovered. The first frame over it moves the scale from 1.0 to
    // 1.125, a quarter of the way to the target.
    WriteWidgetFile("grow", {"#DATA", "1", "50", "50", "#GRAPHIC_HOVER_EXTEND_RATE_DATA", "1.5", "0.5", "0.5",
                             "#ANIGRAPHIC_MAINCLICK", "g"});
    Widget& widget = AddWidget(list_, 100, 100, "grow");
    Frame(100, 100, 0);  // the grow step reads the last test's pointer: not over yet
    EXPECT_FLOAT_EQ(widget.scale, 1.0f);
    Frame(100, 100, 0);
    EXPECT_FLOAT_EQ(widget.scale, 1.125f);
    for (int i = 0; i < 40; ++i) Frame(100, 100, 0);
    EXPECT_NEAR(widget.scale, 1.5f, 1e-4);
    // The drawn scale is the widget's current scale, passed through unchanged.
    EXPECT_EQ(DrawOnce().at(0).scale, static_cast<double>(widget.scale));
    widget.enabledQuery = [] { return false; };
    for (int i = 0; i < 40; ++i) Frame(100, 100, 0);
    EXPECT_NEAR(widget.scale, 1.0f, 1e-4);  // a disabled widget shrinks back
}

TEST_F(Widgets, ReferencesStayValidUntilTheListIsCleared) {
    WriteFullButton("btn");
    const int imagesBefore = KitLiveImageCount();
    Widget& first = AddWidget(list_, 10, 10, "btn");
    const Widget* address = &first;
    first.clickRoutine = CountClick;
    // 300 more additions must not move the first widget, since the test keeps a reference and the
    // players point into its own looks.
    for (int i = 0; i < 300; ++i) AddWidget(list_, 1000, 1000, "btn");
    EXPECT_EQ(&list_.widgets.front(), address);
    // The players still point into the first widget's own looks.
    EXPECT_EQ(first.players[kLookMain].animation, &first.animations[kLookMain]);
    Frame(10, 10, 1);
    Frame(10, 10, -1);
    EXPECT_EQ(gClicks, 1);
    // Later widgets are drawn over earlier ones.
    Frame(900, 700, 0);
    const auto draws = DrawOnce();
    ASSERT_EQ(draws.size(), 301u);
    EXPECT_EQ(draws.front().x, 10);
    ClearWidgets(list_);
    EXPECT_TRUE(list_.widgets.empty());
    // Clearing the list releases every image the widgets loaded.
    EXPECT_EQ(KitLiveImageCount(), imagesBefore);
}

TEST_F(Widgets, RoutinesMayAddWidgetsWhileTheListUpdates) {
    WriteFullButton("btn");
    // It is static so the capture-free click routine can reach the list it must grow.
    static WidgetList* target = nullptr;
    target = &list_;
    Widget& adder = AddWidget(list_, 10, 10, "btn");
    // These additions happen during UpdateWidgets, so the update must keep going while the list
    // grows under it.
    adder.clickRoutine = [](Widget&) {
        for (int i = 0; i < 100; ++i) AddWidget(*target, 500, 500, "btn");
    };
    Frame(10, 10, 1);
    Frame(10, 10, -1);
    EXPECT_EQ(list_.widgets.size(), 101u);
}

// Widget files that are missing, cut short or hostile: the widget stays, reacts as far as it
// was read, and nothing overflows.
TEST_F(Widgets, BrokenWidgetFilesLeaveHarmlessWidgets) {
    WriteAnimation("look_main");
    const int big = std::numeric_limits<int>::max();
    // The numbers come after the look line, not under #DATA, so the test expects the file to count
    // as not loaded.
    WriteWidgetFile("noData", {"#ANIGRAPHIC_MAINCLICK", "look_main", "1", "100", "40"});
    WriteWidgetFile("empty", {});
    // Only the kind is read, which leaves width and height at 0. The hit area then shrinks to the
    // point 500,300, where the press lands.
    WriteWidgetFile("shortData", {"#DATA", "1"});
    WriteWidgetFile("negative", {"#DATA", "1", "-100", "-40", "#ANIGRAPHIC_MAINCLICK", "look_main"});
    // The int-max sizes and offsets must not overflow in the hit test, and the 1e38 grow rates
    // must still leave a finite scale.
    WriteWidgetFile("huge", {"#DATA", "1", std::to_string(big), std::to_string(big), "#HOVER_MOVE_DIST_DATA",
                             std::to_string(big), std::to_string(big), "#GRAPHIC_HOVER_EXTEND_RATE_DATA",
                             "1e38", "1e38", "1e38", "#ANIGRAPHIC_MAINCLICK", "look_main"});
    // Neither look loads, since there is no such file and the path climbs out of the data tree.
    // The widget is still clickable but draws nothing.
    WriteWidgetFile("missingLooks", {"#DATA", "1", "100", "40", "#ANIGRAPHIC_MAINCLICK", "nothing_here",
                                     "#ANIGRAPHIC_MAINCLICK_HOVER", "../../escape"});
    // An unknown kind loads the file but attaches no update routine, so nothing reacts or draws.
    WriteWidgetFile("oddKind", {"#DATA", "7", "100", "40", "#ANIGRAPHIC_MAINCLICK", "look_main"});
    WriteWidgetFile("inert", {"#DATA", "15", "100", "40", "#ANIGRAPHIC_MAINCLICK", "look_main"});

    struct Case {
        const char* name;
        bool loaded, routines, clickable, drawn;
    } cases[] = {
        {"notThere", false, false, false, false},
        {"noData", false, false, false, false},
        {"empty", false, false, false, false},
        {"shortData", true, true, true, false},  // a point at its centre
        {"negative", true, true, false, true},
        {"huge", true, true, true, true},
        {"missingLooks", true, true, true, false},
        {"oddKind", true, false, false, false},
        {"inert", true, true, false, false},
    };
    for (const Case& c : cases) {
        ClearWidgets(list_);
        gClicks = 0;
        Widget& widget = AddWidget(list_, 500, 300, c.name);
        widget.clickRoutine = CountClick;
        EXPECT_EQ(widget.loaded, c.loaded ? 1 : 0) << c.name;
        // A non-null update pointer shows the widget's kind gave it routines.
        EXPECT_EQ(widget.update != nullptr, c.routines) << c.name;
        // One press and release over the widget's origin, with up frames on both sides.
        for (HoldCounter left : {0, 1, 2, -1, 0}) Frame(500, 300, left);
        EXPECT_EQ(gClicks, c.clickable ? 1 : 0) << c.name;
        EXPECT_EQ(!DrawOnce().empty(), c.drawn) << c.name;
        EXPECT_TRUE(std::isfinite(widget.scale)) << c.name;
    }
}

}  // namespace
