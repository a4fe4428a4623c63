// The shipped menus are whole: every widget file is of the right kind with the looks its kind
// shows, every picture each menu scene loads is there, full-screen ones at full size, and the
// pieces the stage select and the pause menu lay out keep clear of each other.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/scenes.h"
#include "ground/field.h"
#include "kit/harness.h"
#include "kit/kit.h"
#include "shared/config.h"
#include "shared/input.h"
#include "shared/menu_cursor.h"
#include "support/shipped_data.h"
#include "support/test_support.h"
#include "ui/pause_menu.h"
#include "ui/stage_select.h"
#include "ui/title.h"
#include "ui/tutorial.h"
#include "ui/widgets.h"

namespace {

class ShippedMenus : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartOverShippedData(dir_));
        ConnectWidgetInput(&gInput.mouseX, &gInput.mouseY, &gInput.left);
    }
    void TearDown() override {
        SwitchScene(kSceneNone);
        ClearWidgets(list_);
        KitEnd();
    }
    ScratchDir dir_;
    WidgetList list_;
};

bool HasLook(const Widget& widget, WidgetLook look) {
    return widget.animations[look].loaded && widget.animations[look].images[0] != 0;
}

bool FullScreen(const PlainGraphic& picture) {
    int width = 0, height = 0;
    return picture.loaded && KitImageSize(picture.handle, &width, &height) == 0 && width == 1024 &&
           height == 768;
}

TEST_F(ShippedMenus, EveryWidgetHasItsKindAndTheLooksItShows) {
    struct Case {
        const char* name;
        int kind;
        bool disabledLook;  // its scene disables it at times
    } cases[] = {
        {"btn_titleMenu_gameStart", kWidgetButton, false},
        {"btn_titleMenu_tutorial", kWidgetButton, false},
        {"btn_titleMenu_exit", kWidgetButton, false},
        {"btn_stageSelectNext", kWidgetButton, true},
        {"btn_stageSelectPrev", kWidgetButton, true},
        {"btn_difficultySelectNext", kWidgetButton, true},
        {"btn_difficultySelectPrev", kWidgetButton, true},
        {"tgl_switchCombiOrAlone", kWidgetToggle, true},
        {"btn_startMainGame", kWidgetButton, false},
        {"btn_backToTitle", kWidgetButton, false},
        {"btn_escMenu_menu_returnToGame", kWidgetButton, false},
        {"btn_escMenu_menu_goBackToStageSelect", kWidgetButton, false},
        {"btn_escMenu_menu_goBackToTitle", kWidgetButton, false},
        {"btn_escMenu_menu_GameShutDown", kWidgetButton, false},
        {"slider_soundVol", kWidgetSlider, false},
    };
    for (const Case& c : cases) {
        Widget& widget = AddWidget(list_, 500, 400, c.name);
        ASSERT_EQ(widget.loaded, 1) << c.name;
        EXPECT_EQ(widget.kind, c.kind) << c.name;
        EXPECT_GT(widget.area.width, 0) << c.name;
        EXPECT_GT(widget.area.height, 0) << c.name;
        EXPECT_TRUE(HasLook(widget, kLookMain)) << c.name;
        if (c.kind != kWidgetToggle) {
            EXPECT_TRUE(HasLook(widget, kLookHover)) << c.name;
            EXPECT_TRUE(HasLook(widget, kLookPushed)) << c.name;
        } else {
            EXPECT_TRUE(HasLook(widget, kLookToggleOn)) << c.name;
        }
        if (c.disabledLook) EXPECT_TRUE(HasLook(widget, kLookDisabled)) << c.name;
        if (c.kind == kWidgetSlider) EXPECT_TRUE(HasLook(widget, kLookBand)) << c.name;
    }
}

TEST_F(ShippedMenus, TitleLoadsEveryPicture) {
    SwitchScene(kSceneTitle);
    EXPECT_TRUE(gTitle.logo.loaded);
    EXPECT_TRUE(FullScreen(gTitle.background));
    EXPECT_TRUE(gTitle.copyrightMark.loaded);
    EXPECT_TRUE(gTitle.prompt.loaded);
    EXPECT_TRUE(gTitle.hoverSound.loaded && gTitle.confirmSound.loaded);
}

TEST_F(ShippedMenus, StageSelectLoadsEveryPictureWithEnoughPieces) {
    SwitchScene(kSceneStageSelect);
    const StageSelectMedia& m = gStageSelect.media;
    struct Divided {
        const char* name;
        const DividedGraphic& graphic;
        int pieces;
    } divided[] = {
        {"stageImage", m.stagePictures, 2},
        {"scoreCaption", m.scoreCaptions, 4},
        {"stageSelect_StageType", m.badges, 3},
        {"num64_02", m.scoreDigits, 10},
        {"num64_02", m.defeatDigits, 10},
        {"stageSelect_stageTitle", m.stageTitles, 2},
        {"stageSelect_difficultyCaption", m.difficultyCaptions, 5},
        {"divLogo_StageSelect", m.logo, 1},
    };
    for (const Divided& d : divided) {
        EXPECT_TRUE(d.graphic.loaded) << d.name;
        EXPECT_GE(d.graphic.cellCount, d.pieces) << d.name;
    }
    for (const PlainGraphic* layer : {&m.dayBase, &m.dayLight, &m.nightBase, &m.nightLight, &m.board})
        EXPECT_TRUE(FullScreen(*layer)) << layer->name.text;
    EXPECT_TRUE(m.tavinHead.loaded && m.viruzHead.loaded);
    for (const Widget* widget : gStageSelect.widgets) EXPECT_EQ(widget->loaded, 1);
}

TEST_F(ShippedMenus, TutorialHasItsPagesMarksAndField) {
    SwitchScene(kSceneTutorial);
    EXPECT_GE(gTutorial.pageCount, 6);
    EXPECT_LE(gTutorial.pageCount, 12);
    EXPECT_TRUE(gTutorial.logo.loaded);
    EXPECT_GE(gTutorial.pageMarks.cellCount, 2);
    // The field is the tutorial's background: its first layer must cover the screen.
    EXPECT_TRUE(FullScreen(gField.bottom[0].picture));
    // Pages sit between the logo and the marks, clear of the back button.
    for (int i = 0; i < gTutorial.pageCount; ++i) {
        int width = 0, height = 0;
        KitImageSize(gTutorial.pages[i].handle, &width, &height);
        EXPECT_LE(width, 900) << i;
        EXPECT_LE(360 + height / 2, 650) << i;
    }
}

TEST_F(ShippedMenus, PauseMenuLoadsItsCaptionsDigitsAndWidgets) {
    for (SceneId scene : {kSceneTitle, kSceneStageSelect, kSceneMainGame, kSceneTutorial}) {
        SwitchScene(scene);
        OpenPauseMenu(FindScene(scene)->draw);
        EXPECT_GE(gPauseMenu.caption.cellCount, 3) << scene;
        EXPECT_GE(gPauseMenu.digits.cellCount, 10) << scene;
        const int expected = scene == kSceneMainGame ? 5 : scene == kSceneStageSelect ? 4 : 3;
        EXPECT_EQ(static_cast<int>(gPauseMenu.widgets.widgets.size()), expected) << scene;
        for (const Widget& widget : gPauseMenu.widgets.widgets) EXPECT_EQ(widget.loaded, 1) << scene;
        ClosePauseMenu();
    }
}

// Screen rectangles, for laying pieces side by side.
struct Box {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool Overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    bool Inside(const Box& other) const {
        return left >= other.left && right <= other.right && top >= other.top && bottom <= other.bottom;
    }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.left << "," << b.top << ")-(" << b.right << "," << b.bottom << ")";
}

// Where a recorded draw put its whole picture: rotated draws are centred and scaled, the
// others have their top-left corner at the point.
Box DrawnBox(const KitDrawCall& call) {
    int width = 0, height = 0;
    KitImageSize(call.handle, &width, &height);
    if (call.op == "rotated") {
        const float w = static_cast<float>(width * call.scale), h = static_cast<float>(height * call.scale);
        return {call.x - w / 2, call.y - h / 2, call.x + w / 2, call.y + h / 2};
    }
    return {call.x, call.y, call.x + static_cast<float>(width), call.y + static_cast<float>(height)};
}

Box AreaBox(const Widget& widget) {
    const WidgetHitArea& a = widget.area;
    const float halfW = static_cast<float>(a.width / 2), halfH = static_cast<float>(a.height / 2);
    return {a.x - halfW, a.y - halfH, a.x + halfW, a.y + halfH};
}

// The boxes of every recorded draw of any cell of `graphics`.
std::vector<Box> DrawnBoxesOf(std::initializer_list<const DividedGraphic*> graphics) {
    std::set<int> handles;
    for (const DividedGraphic* graphic : graphics)
        for (int i = 0; i < graphic->cellCount; ++i) handles.insert(graphic->cells[i]);
    std::vector<Box> boxes;
    for (const KitDrawCall& call : KitRecordedDraws())
        if (call.handle != 0 && handles.count(call.handle)) boxes.push_back(DrawnBox(call));
    return boxes;
}

// The heads pop up while the pointer rests on the start button: well into sight, yet clear of
// the records, their badge and every control.
TEST_F(ShippedMenus, StageSelectHeadsRiseClearOfTheRecordsAndTheControls) {
    ScoreRecord record;
    record.bestScore = 123456;
    record.bestDefeats = 4321;
    record.cleared = 1;
    SwitchScene(kSceneStageSelect);
    const Widget& start = *gStageSelect.widgets[5];
    gInput.mouseX = start.area.x;
    gInput.mouseY = start.area.y;
    for (int frame = 0; frame < 90; ++frame) FindScene(kSceneStageSelect)->update();
    gStageSelect.shownRecord = &record;
    KitRecordDraws(true);
    KitClearRecordedDraws();
    FindScene(kSceneStageSelect)->draw();
    const StageSelectMedia& m = gStageSelect.media;
    std::vector<Box> heads;
    for (const KitDrawCall& call : KitRecordedDraws())
        if (call.handle != 0 && (call.handle == m.tavinHead.handle || call.handle == m.viruzHead.handle))
            heads.push_back(DrawnBox(call));
    ASSERT_EQ(heads.size(), 2u);
    std::vector<Box> others = DrawnBoxesOf({&m.badges, &m.scoreDigits, &m.defeatDigits, &m.scoreCaptions});
    EXPECT_GE(others.size(), 13u);  // badge, ten digits, four of the count, two captions
    for (const Widget* widget : gStageSelect.widgets) others.push_back(AreaBox(*widget));
    for (const Box& head : heads) {
        EXPECT_LT(head.top, 768 - 100) << head;
        for (const Box& other : others) EXPECT_FALSE(head.Overlaps(other)) << head << " covers " << other;
    }
    gStageSelect.shownRecord = nullptr;
    KitRecordDraws(false);
}

// In every scene the pause menu opens over, its buttons, sliders, captions and numbers lie on
// its panel, and no button, slider or heading covers another.
TEST_F(ShippedMenus, PauseMenuControlsSitOnItsPanelApart) {
    KitRecordDraws(true);
    for (SceneId scene : {kSceneTitle, kSceneStageSelect, kSceneMainGame, kSceneTutorial}) {
        SwitchScene(scene);
        OpenPauseMenu(nullptr);
        KitClearRecordedDraws();
        StepPauseMenu();
        const PauseMenu& p = gPauseMenu;
        Box panel;
        for (const KitDrawCall& call : KitRecordedDraws())
            if (call.handle != 0 && call.handle == p.panel.handle) panel = DrawnBox(call);
        ASSERT_GT(panel.right, panel.left) << scene;
        // The panel's picture has room for its shadow and ribbon: its body is a little inside.
        const Box body{panel.left + 16, panel.top + 30, panel.right - 16, panel.bottom - 12};
        std::vector<Box> pieces;
        for (const Widget& widget : p.widgets.widgets) {
            Box area = AreaBox(widget);
            if (widget.kind == kWidgetSlider) {
                const float half = widget.bandRange / 2 + static_cast<float>(widget.area.width / 2);
                area.left = static_cast<float>(widget.bandCentreX) - half;
                area.right = static_cast<float>(widget.bandCentreX) + half;
            }
            pieces.push_back(area);
        }
        // The heading stands apart; a row's label and number are written on its slider's band,
        // in the spots its picture leaves for them.
        for (const KitDrawCall& call : KitRecordedDraws())
            if (call.handle != 0 && call.handle == p.caption.cells[0]) pieces.push_back(DrawnBox(call));
        for (const Box& text : DrawnBoxesOf({&p.caption, &p.digits}))
            EXPECT_TRUE(text.Inside(body)) << scene << text;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_TRUE(pieces[i].Inside(body)) << scene << " " << pieces[i] << " off " << body;
            for (std::size_t j = i + 1; j < pieces.size(); ++j)
                EXPECT_FALSE(pieces[i].Overlaps(pieces[j])) << scene << " " << pieces[i] << pieces[j];
        }
        ClosePauseMenu();
    }
    KitRecordDraws(false);
}

// The digits of `graphic` drawn in the last recorded frame, as (y, x) -> digit.
std::map<std::pair<int, int>, int> DrawnDigits(const DividedGraphic& graphic) {
    std::map<std::pair<int, int>, int> drawn;
    for (const KitDrawCall& call : KitRecordedDraws())
        for (int digit = 0; digit < 10; ++digit)
            if (call.op == "image" && call.handle != 0 && call.handle == graphic.cells[digit])
                drawn[{static_cast<int>(call.y), static_cast<int>(call.x)}] = digit;
    return drawn;
}

// Values past what a meter or a numeral stands for are drawn as what it can show and kept as
// they are: volumes read from config.ini as 0..255, the score note's counts as unsigned.
TEST_F(ShippedMenus, NumbersShowWhatTheirPlacesCanHold) {
    KitRecordDraws(true);
    SwitchScene(kSceneStageSelect);
    const GameConfig saved = gConfig;
    gConfig.musicVolume = 2147483647;
    gConfig.soundEffectVolume = -7;
    OpenPauseMenu(nullptr);
    KitClearRecordedDraws();
    StepPauseMenu();
    using Digits = std::map<std::pair<int, int>, int>;
    EXPECT_EQ(DrawnDigits(gPauseMenu.digits),
              (Digits{{{484, 656}, 2}, {{484, 674}, 5}, {{484, 692}, 5}, {{564, 692}, 0}}));
    EXPECT_EQ(gConfig.musicVolume, 2147483647);
    EXPECT_EQ(gConfig.soundEffectVolume, -7);
    ClosePauseMenu();
    gConfig = saved;

    ScoreRecord record;
    record.bestScore = 3000000007u;
    record.bestDefeats = 4294967295u;
    gStageSelect.shownRecord = &record;
    KitClearRecordedDraws();
    FindScene(kSceneStageSelect)->draw();
    auto shown = [](const Digits& digits) {
        std::string text;
        for (const auto& [place, digit] : digits) text += static_cast<char>('0' + digit);
        return text;
    };
    EXPECT_EQ(shown(DrawnDigits(gStageSelect.media.scoreDigits)), "3000000007");
    EXPECT_EQ(shown(DrawnDigits(gStageSelect.media.defeatDigits)), "4294967295");
    gStageSelect.shownRecord = nullptr;
    KitRecordDraws(false);
}

}  // namespace
