// A scratch data tree with widget files and small animations, the headless kit, and a mouse
// the tests move by hand.
#pragma once

#include <string>
#include <vector>

#include "media/media_fixture.h"
#include "ui/widgets.h"

namespace ui_test {

class WidgetTest : public media_test::MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        ConnectWidgetInput(&mouseX_, &mouseY_, &left_);
    }

    void TearDown() override {
        ClearWidgets(list_);
        ConnectWidgetInput(nullptr, nullptr, nullptr);
        MediaTest::TearDown();
    }

    // Two 8 x 8 images, each shown for `hold` frames, looping.
    static void WriteAnimation(const std::string& name, int hold = 1) {
        media_test::WritePng("data/graphic/animation/" + name + ".png", 16, 8);
        WriteLayout("data/graphic/animation/" + name + ".txt", {2, 2, 1, 8, 8, hold, 1});
    }

    // A widget file: the lines as given, CR LF ended.
    static void WriteWidgetFile(const std::string& name, const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        WriteFile("data/clickableUI/" + name + ".txt", text);
    }

    // A button 100 x 40 with a look for every slot a button uses.
    static void WriteFullButton(const std::string& name) {
        for (const char* look : {"look_main", "look_off", "look_hover", "look_push"}) WriteAnimation(look);
        WriteWidgetFile(
            name, {"a test button", "#DATA", "KIND = 1", "W = 100", "H = 40", "#HOVER_MOVE_DIST_DATA",
                   "X = 2", "Y = -3", "#PUSH_MOVE_DIST_DATA", "X = 4", "Y = 5", "#ANIGRAPHIC_MAINCLICK",
                   "look_main", "#ANIGRAPHIC_MAINCLICK_UNABLE", "look_off", "#ANIGRAPHIC_MAINCLICK_HOVER",
                   "look_hover", "#ANIGRAPHIC_MAINCLICK_PUSH", "look_push"});
    }

    // One frame of input, then the list's update.
    void Frame(int x, int y, HoldCounter left) {
        mouseX_ = x;
        mouseY_ = y;
        left_ = left;
        UpdateWidgets(list_);
    }

    // Handle of the first image of a look, to tell which look a draw used.
    static int LookHandle(const Widget& widget, WidgetLook look) { return widget.animations[look].images[0]; }

    // The draws one DrawWidgets makes.
    std::vector<KitDrawCall> DrawOnce() {
        KitClearRecordedDraws();
        DrawWidgets(list_);
        return KitRecordedDraws();
    }

    int mouseX_ = 0, mouseY_ = 0;
    HoldCounter left_ = 0;
    WidgetList list_;
};

}  // namespace ui_test
