// The tutorial's pictures: the page marks and the lesson pages. Each page is a framed recipe
// card: a numbered title strip, a picture on the left, the lesson and its controls on the
// right (or, for the gamepad, the pad with its controls named around it), and tabs on the
// sides that point to the neighbouring pages.
#include <functional>
#include <string>
#include <vector>

#include "menu_art.h"
#include "pictures.h"
#include "tutorial_illustrations.h"

namespace {

// Each lesson page is drawn on its own 800 by 490 canvas, and every other position in this file is
// measured from these constants.
constexpr int kPageW = 800, kPageH = 490;
// The card is inset 26 on the left and right and 6 at the top, so it is 748 wide and 474 tall and
// ends 10 above the canvas bottom.
constexpr double kCardX = 26, kCardY = 6, kCardW = kPageW - 52, kCardH = kPageH - 16;
constexpr double kPictureX = kCardX + 18, kPictureY = 96;
// The lesson column starts 24 past the picture frame's right edge, so it moves whenever
// kIllustrationW changes.
constexpr double kTextX = kPictureX + kIllustrationW + 24, kTextY = 104;
// The lesson column runs to 22 short of the card's right edge: the card ends at 774, so the text
// ends at 752.
constexpr double kTextW = kCardX + kCardW - 22 - kTextX;

using ControlsFn = std::function<void(cairo_t*, double x, double y)>;

// DrawPage always draws the title strip. If diagram is set, it stops there and never reads
// illustrate, lesson or controls; otherwise illustrate is called unconditionally and must not be
// null.
struct Page {
    std::string name;
    std::string title;
    Tones strip;
    std::string lesson;
    // Called with the origin moved to the picture frame's top left corner and with drawing clipped
    // to the frame.
    void (*illustrate)(cairo_t*);
    ControlsFn controls;  // key caps and the mouse, under the lesson; may be empty
    // A page that names its controls on a drawing fills the card below the title with it, in
    // place of the picture and the lesson.
    void (*diagram)(cairo_t*) = nullptr;
};

// ---- controls rows -----------------------------------------------------------------------

double Keys(cairo_t* cr, double x, double y, std::initializer_list<const char*> labels, double size = 40) {
    for (const char* label : labels) {
        // A key is at least `size` square and widens with the label's byte length: at size 38, "Q"
        // gives 14 + 9.9, so it stays 38 wide, while "Shift" gives 14 + 49.4 = 63.4.
        double w = std::max(size, 14.0 + std::string(label).size() * size * 0.26);
        KeyCap(cr, label, x, y, w, size);
        x += w + 6;
    }
    // Returns the x just past the last key plus its 6-pixel gap, so a caller can continue the row
    // from there.
    return x;
}

// W A S D, the arrows and the number pad: three little crosses of keys side by side.
void WalkKeys(cairo_t* cr, double x, double y) {
    // Each key step is 29, and a cross is three steps wide plus a 12-pixel gap, so the crosses
    // start at x, x + 99 and x + 198.
    const double key = 27, gap = 2, step = key + gap;
    // Each row lists up, left, down, right: the first key goes in the middle column of the top
    // row, and the other three fill the bottom row from left to right.
    const char* crosses[3][4] = {{"W", "A", "S", "D"},
                                 {"\xE2\x96\xB2", "\xE2\x97\x80", "\xE2\x96\xBC", "\xE2\x96\xB6"},
                                 {"8", "4", "2", "6"}};
    for (int c = 0; c < 3; ++c) {
        double cx = x + c * (3 * step + 12);
        KeyCap(cr, crosses[c][0], cx + step, y, key, key);
        KeyCap(cr, crosses[c][1], cx, y + step, key, key);
        KeyCap(cr, crosses[c][2], cx + step, y + step, key, key);
        KeyCap(cr, crosses[c][3], cx + 2 * step, y + step, key, key);
    }
}

// `button` is passed to MouseIcon to mark which button is meant; the pages here pass 0, 1 and 2.
// `caption` is dereferenced, so it must not be null.
void MouseControls(cairo_t* cr, double x, double y, int button, const char* caption) {
    MouseIcon(cr, x + 24, y + 34, 62, button);
    // The feed and throw pages pass an empty caption and so get only the icon beside their key
    // caps.
    if (*caption == 0) return;
    TextBlockStyle style;
    style.size = 15;
    style.lineHeight = 20;
    style.colour = palette::outlineSoft;
    TextBlock(cr, caption, x + 64, y + 14, kTextW - 70, style);
}

// ---- the pad's page: the pad in the middle, each control named beside it -------------------

constexpr double kPadX = 400, kPadY = 268, kPadWidth = 300;
constexpr double kLabelWidth = 196;

struct PadLabel {
    const char* text;
    double x, y;  // the label's top left corner
    PadPart part;
    // Single-part labels repeat their part here, which draws the same line and dots twice in the
    // same place.
    PadPart alsoPart;  // a second part the label names, or the same one again
};

// A label and the lines from its near edge to the parts it names.
void DrawPadLabel(cairo_t* cr, const PadLabel& label) {
    // A label's side is chosen by comparing its x with the pad's centre (400). Labels at 48 count
    // as left and those at 556 as right.
    const bool leftSide = label.x < kPadX;
    // A left label's line starts 6 past its wrap box (48 + 196 + 6 = 254); a right label's starts
    // 8 before its x (548). Both start 10 below the label's top.
    const PadPoint from{leftSide ? label.x + kLabelWidth + 6 : label.x - 8, label.y + 10};
    for (PadPart part : {label.part, label.alsoPart}) {
        const PadPoint to = GamepadPartAt(kPadX, kPadY, kPadWidth, part);
        // The first pass lays a wide translucent cream line and the second a thin tomato one on
        // top, so each leader line stays visible where it crosses the pad's colours.
        for (int pass = 0; pass < 2; ++pass) {
            cairo_new_path(cr);
            cairo_move_to(cr, from.x, from.y);
            cairo_line_to(cr, to.x, to.y);
            if (pass == 0)
                StrokeOutline(cr, 4.5, WithAlpha(palette::creamLight, 0.9));
            else
                StrokeOutline(cr, 2, palette::tomatoShade);
        }
        // The end dots are drawn after both passes so they sit over the line ends.
        for (const PadPoint& end : {from, to})
            OutlinedShape(
                cr, [=](cairo_t* c) { EllipsePath(c, end.x, end.y, 3.6, 3.6); }, tones::tomato, 1.2);
    }
    TextBlockStyle style;
    style.size = 15;
    style.lineHeight = 20;
    TextBlock(cr, label.text, label.x, label.y, kLabelWidth, style);
}

void IllustratePad(cairo_t* cr) {
    // The pad is drawn first so every leader line and dot lands on top of it.
    GamepadIcon(cr, kPadX, kPadY, kPadWidth);
    using P = PadPart;
    // These coordinates are page coordinates, because DrawPage calls the diagram without the
    // translation it applies to pictures.
    const PadLabel labels[] = {
        {"*Left trigger* or *shoulder*, held: tavin throws his weapon", 48, 98, P::LeftTrigger,
         P::LeftShoulder},
        {"*Left stick*: tavin walks", 48, 196, P::LeftStick, P::LeftStick},
        {"*D-pad*: tavin walks too", 48, 292, P::DPad, P::DPad},
        {"*Right trigger* or *shoulder*, held: tavin feeds his weapon", 556, 98, P::RightTrigger,
         P::RightShoulder},
        {"*Start*: pause", 556, 168, P::Start, P::Start},
        {"*B*, held: viruz throws its weapon", 556, 212, P::B, P::B},
        {"*A*, held: viruz feeds its weapon", 556, 262, P::A, P::A},
        {"*Right stick*: steers viruz", 556, 330, P::RightStick, P::RightStick},
    };
    for (const PadLabel& label : labels) DrawPadLabel(cr, label);
    TextBlockStyle footer;
    footer.size = 16;
    footer.lineHeight = 22;
    footer.colour = palette::outlineSoft;
    // The footer sits below the lowest label and wraps at kCardW - 64 = 684.
    TextBlock(cr,
              "In the menus the *left stick* moves the spoon, *A* clicks and *B* goes back. The mouse "
              "and the keys still work: whichever moves last steers.",
              58, 408, kCardW - 64, footer);
}

// ---- the page card -----------------------------------------------------------------------

void Tab(cairo_t* cr, double x, double y, int direction) {
    // The arc spans half a circle of radius 22 centred on the card edge: from -π/2 to π/2 bulges
    // to the right for direction > 0, and from π/2 to 3π/2 bulges to the left otherwise.
    // close_path joins the ends along the edge.
    PathFn tab = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_arc(c, x, y, 22, direction > 0 ? -kPi / 2 : kPi / 2, direction > 0 ? kPi / 2 : 3 * kPi / 2);
        cairo_close_path(c);
    };
    OutlinedShape(cr, tab, tones::butter, 3, kPi / 2);
    cairo_new_path(cr);
    // The arrow sits 11 pixels out from the edge, pointing at angle 0 (right) or π (left).
    ArrowPath(cr, x + direction * 11, y, 14, 16, direction > 0 ? 0 : kPi);
    SetColour(cr, palette::tomatoShade);
    // fill_preserve keeps the arrow path so StrokeOutline can outline the same shape.
    cairo_fill_preserve(cr);
    StrokeOutline(cr, 1.5);
}

void DrawPage(cairo_t* cr, const Page& page, int number, int count) {
    // Tabs first, so the card's edge covers their inner half.
    if (number > 1) Tab(cr, kCardX, kCardY + kCardH / 2, -1);
    if (number < count) Tab(cr, kCardX + kCardW, kCardY + kCardH / 2, 1);
    // The same card path is used three times: to clip the rules and the strip, and for the final
    // outline.
    PathFn card = [](cairo_t* c) { RoundedRectPath(c, kCardX, kCardY, kCardW, kCardH, 26); };
    Panel(cr, kCardX, kCardY, kCardW, kCardH, 26, tones::paper, 3.5);
    // Faint ruled lines, as on a recipe card.
    cairo_save(cr);
    cairo_new_path(cr);
    card(cr);
    // The clip keeps the ruled lines and the square title strip inside the card's rounded corners.
    cairo_clip(cr);
    cairo_new_path(cr);
    // A diagram page is ruled across the whole card. Other pages are ruled only from just left of
    // the lesson column, which leaves the picture area plain.
    const double ruleFrom = page.diagram ? kCardX + 14 : kTextX - 8;
    // The rules are 26 apart from y 120 while above 470 (card bottom minus 10): 120, 146, … 458,
    // fourteen lines.
    for (double y = 120; y < kCardY + kCardH - 10; y += 26) {
        cairo_move_to(cr, ruleFrom, y);
        cairo_line_to(cr, kCardX + kCardW - 14, y);
    }
    StrokeOutline(cr, 1, WithAlpha(palette::skyLight, 0.55));
    // The title strip.
    cairo_new_path(cr);
    // The strip is 74 tall with square corners; the active clip rounds its top corners to match
    // the card.
    cairo_rectangle(cr, kCardX, kCardY, kCardW, 74);
    FillTwoTone(cr, page.strip, kPi / 2, 0.3);
    cairo_new_path(cr);
    cairo_move_to(cr, kCardX, kCardY + 74);
    cairo_line_to(cr, kCardX + kCardW, kCardY + 74);
    StrokeOutline(cr, 3);
    // The clip is lifted before the card outline is stroked, so the outline's full width shows
    // outside the edge as well.
    cairo_restore(cr);
    cairo_new_path(cr);
    card(cr);
    StrokeOutline(cr, 3.5);
    // Page number on a plate, then the title.
    OutlinedShape(
        cr, [](cairo_t* c) { EllipsePath(c, kCardX + 44, kCardY + 37, 25, 25); }, tones::paper, 3);
    LetterStyle digits;
    digits.size = 28;
    digits.fill = page.strip;
    digits.outline = 2.5;
    // The digit is centred on the plate's centre, (70, 43).
    Lettering(cr, std::to_string(number), kCardX + 44, kCardY + 37, digits);
    LetterStyle title;
    title.size = 36;
    title.fill = tones::paper;
    title.outline = 3;
    title.shadow = 3;
    // The title starts at x 110 and is capped at kCardW - 120 = 628.
    title.maxWidth = kCardW - 120;
    Lettering(cr, page.title, kCardX + 84, kCardY + 37, title, Anchor::Left);
    // A diagram page ends here: it has no picture, lesson or controls.
    if (page.diagram) {
        page.diagram(cr);
        return;
    }
    // The picture, framed.
    PathFn frame = [](cairo_t* c) {
        RoundedRectPath(c, kPictureX, kPictureY, kIllustrationW, kIllustrationH, 16);
    };
    // The shadow is drawn before the clip below is set, so it can fall outside the frame.
    DropShadow(cr, frame, 2, 4, 3, WithAlpha(palette::outline, 0.25));
    cairo_save(cr);
    cairo_new_path(cr);
    frame(cr);
    cairo_clip(cr);
    cairo_translate(cr, kPictureX, kPictureY);
    page.illustrate(cr);
    // Restoring lifts both the clip and the translation before the frame outline is stroked.
    cairo_restore(cr);
    cairo_new_path(cr);
    frame(cr);
    StrokeOutline(cr, 3);
    // The lesson and its controls.
    TextBlockStyle text;
    text.size = 17;
    text.lineHeight = 25;
    // TextBlock returns the bottom of the laid-out lesson, and the controls are placed from it.
    double bottom = TextBlock(cr, page.lesson, kTextX, kTextY, kTextW, text);
    // The controls go 8 below the lesson or 96 above the picture's bottom, whichever is lower.
    // Short lessons therefore line their controls up with the picture's lower part, and long ones
    // push them further down.
    if (page.controls) page.controls(cr, kTextX, std::max(bottom + 8, kPictureY + kIllustrationH - 96));
}

// A page's position in this list is its printed number and decides its tabs; `name` is the saved
// picture's name.
std::vector<Page> Pages() {
    const Tones meadow = tones::herb, sun = tones::butter, pantry = tones::night, jam = tones::jam;
    return {
        {"tutorial_page01", "Welcome, little cook!", tones::tomato,
         "Critters have raided the larders! *tavin* the young cook and *viruz* the steam-sprite set out to "
         "win "
         "the food back.\n\nYou lead *both at once*. Beat every critter of a stage, or its boss, to clear "
         "it. If "
         "tavin falls, the stage is lost.",
         IllustrateWelcome,
         [](cairo_t* cr, double x, double y) {
             TextBlockStyle hint;
             hint.size = 15;
             hint.lineHeight = 21;
             hint.colour = palette::outlineSoft;
             TextBlock(cr,
                       "Turn the page: click the *right* or *left side* of the screen, or a *mark* below.", x,
                       y + 18, kTextW, hint);
         }},
        {"tutorial_page02", "tavin walks", meadow,
         "Steer tavin with *W A S D*, the *arrow keys* or the *number pad*. Hold two keys to walk on a "
         "slant.\n\nHedges, baskets and shelves block tavin's way. Keep tavin safe: if tavin falls, the "
         "stage "
         "is lost.",
         IllustrateWalking, [](cairo_t* cr, double x, double y) { WalkKeys(cr, x, y + 10); }},
        {"tutorial_page03", "viruz flies", tones::sky,
         "viruz flies after the *mouse pointer* and floats over every wall.\n\nStay on the screen: flying "
         "off "
         "the edge hurts. If viruz falls, it comes back beside tavin after a while.",
         IllustrateFlying,
         [](cairo_t* cr, double x, double y) {
             // Button 0 is used with a steering caption, while the feed and throw pages use 1 and
             // 2.
             MouseControls(cr, x, y + 10, 0, "move the mouse to steer viruz");
         }},
        {"tutorial_page04", "Weapons fire by themselves", sun,
         "Each hero carries one weapon that *fires on its own* at the nearest critter in reach. Your job is "
         "to move into a good spot.\n\nA hero below half health fires *twice as fast*.",
         IllustrateWeapons, nullptr},
        {"tutorial_page05", "Food fills love charges", tones::tomato,
         "Beaten critters drop food. Come close and it flies to you.\n\nEvery bite fills the *love charges* "
         "the "
         "two heroes share, shown at the bottom of the screen: a crumb gives 1, a cookie 5, a cake slice 10 "
         "and a golden feast 60.",
         IllustrateFood, nullptr},
        {"tutorial_page06", "Stay close to heal", jam,
         "While you have love charges, hurt heroes *heal when they stay together*: the closer, the "
         "faster.\n\nCharges also bring a fallen viruz back *twice as fast*.",
         IllustrateHealing, nullptr},
        {"tutorial_page07", "Feed your weapon", sun,
         "Hold *Left Shift*, *Q* or *Z* to pour love charges into tavin's weapon, and the *left mouse "
         "button* "
         "for viruz's.\n\nEvery charge is weapon experience: enough of it and the weapon *levels up*.",
         IllustrateFeeding,
         [](cairo_t* cr, double x, double y) {
             // The mouse icon continues the key row 8 pixels on, starting 16 above the keys' top
             // edge (y - 4 against y + 12).
             double after = Keys(cr, x, y + 12, {"Shift", "Q", "Z"}, 38);
             MouseControls(cr, after + 8, y - 4, 1, "");
         }},
        {"tutorial_page08", "Throw and pick up", meadow,
         "Hold *Space*, *E* or *X* for a second to throw tavin's weapon away; the *right mouse button* does "
         "it "
         "for viruz.\n\nWith empty hands, touch a weapon on the ground to take it. Critters drop theirs too, "
         "and "
         "spare weapons break after a while.",
         IllustrateThrowing,
         [](cairo_t* cr, double x, double y) {
             double after = Keys(cr, x, y + 12, {"Space", "E", "X"}, 38);
             MouseControls(cr, after + 8, y - 4, 2, "");
         }},
        {"tutorial_page09", "Bosses", jam,
         "At the end of a stage a boss may appear: *Queen Jam* on Picnic Hill, the *Kettle Tyrant* in the "
         "Midnight Pantry.\n\nDodge their bullet storms and keep your weapons busy. Some stages are won only "
         "when every boss is beaten.",
         IllustrateBosses, nullptr},
        {"tutorial_page10", "Pause and more stages", pantry,
         "Press *Esc* to pause at any time. The two sliders set the *music* and *sound* volume, kept for "
         "next "
         "time.\n\nClear Picnic Hill to open the *Midnight Pantry*; clear a stage on *Hard* to unlock its "
         "*Carnival*!",
         IllustratePause, [](cairo_t* cr, double x, double y) { Keys(cr, x, y + 12, {"Esc"}, 40); }},
        {"tutorial_page11", "Play with a gamepad", tones::herb, "", nullptr, nullptr, IllustratePad},
    };
}

// ---- page marks --------------------------------------------------------------------------

void MakePageMarks(PictureLog& log) {
    GridLayout grid{2, 2, 1, 44, 44};
    Canvas canvas = MakeGridCanvas(grid);
    // Cell 0 gets the cookie dot and every other cell gets the heart; the shapes are centred at
    // (22, 22) in each cell's coordinates.
    DrawCells(canvas, grid, [](cairo_t* cr, int i) {
        if (i == 0) {
            // Another page: a small sugar-cookie dot.
            PathFn dot = [](cairo_t* c) { EllipsePath(c, 22, 22, 9, 9); };
            OutlinedShape(cr, dot, tones::cream, 2.5, kPi * 0.6);
            Gloss(cr, dot, 19, 18, 4, 2.5, 0.7);
        } else {
            // This page: a glowing heart.
            Glow(cr, 22, 22, 22, palette::glowWarm, 0.7);
            DrawHeart(cr, 22, 23, 30, tones::tomato);
        }
    });
    SaveDivided(log, "pageCheckMark", canvas, grid);
}

}  // namespace

// The page marks are saved first; then each page gets a fresh canvas and is saved under its own
// name.
void MakeTutorialPictures(PictureLog& log) {
    MakePageMarks(log);
    const std::vector<Page> pages = Pages();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        Canvas canvas = MakeCanvas(kPageW, kPageH);
        // Passing the 1-based number and the total is what lets DrawPage leave out the outer tab
        // on the first and last pages.
        DrawPage(canvas.cr, pages[i], static_cast<int>(i) + 1, static_cast<int>(pages.size()));
        SavePlain(log, pages[i].name, canvas);
    }
}
