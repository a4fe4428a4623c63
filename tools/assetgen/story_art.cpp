// What every story show's pictures are made with: animations, caption ribbons, the closing
// lettering and a scene's light on a figure.
#include "story_art.h"

#include <algorithm>
#include <cmath>

#include "tones.h"

// Splits `frames` into a grid of `columns` cells per row, runs `draw` once per cell with that
// cell's frame index, and hands the finished sheet to SaveAnimation with the hold and end mode.
void StoryAnimation(PictureLog& log, const std::string& name, int frames, int columns, int w, int h, int hold,
                    int endMode, const std::function<void(cairo_t*, int)>& draw) {
    // Ceiling division, so a part-filled last row still gets a row: 5 frames in 2 columns gives 3
    // rows, 6 in 3 gives 2.
    int rows = (frames + columns - 1) / columns;
    GridLayout grid{frames, columns, rows, w, h};
    Canvas canvas = MakeGridCanvas(grid);
    DrawCells(canvas, grid, [&](cairo_t* cr, int i) {
        // Moves the origin to the middle of the cell before the caller draws, so every draw
        // function works around (0, 0).
        cairo_translate(cr, w / 2.0, h / 2.0);
        draw(cr, i);
    });
    SaveAnimation(log, name, canvas, grid, AnimationTiming{hold, endMode});
}

void StoryStill(PictureLog& log, const std::string& name, int w, int h, const std::function<void(cairo_t*)>& draw) {
    // One frame in one column, held 60 and looping; the frame index is dropped because a still has
    // only one frame.
    StoryAnimation(log, name, 1, 1, w, h, 60, kEndLoop, [&](cairo_t* cr, int) { draw(cr); });
}

void StoryCaption(PictureLog& log, const std::string& name, const std::vector<std::string>& lines, double size) {
    // Text is measured on a small throwaway canvas in the same face and size, because the ribbon's
    // size must be known before its canvas can be made.
    Canvas probe = MakeCanvas(8, 8);
    SelectFont(probe.cr, FontKind::Display, size);
    double inkWidth = 0;
    for (const std::string& line : lines) inkWidth = std::max(inkWidth, TextInk(probe.cr, line.c_str()).w);
    FreeCanvas(probe);
    const double lineHeight = size * 1.35;
    // The widest line plus 2.6 sizes of margin, rounded up and then down to an even number: ink
    // 301.2 at size 20 gives 353.2, then 354. An even size keeps w / 2 whole, so the middle falls
    // on a pixel boundary.
    const int w = static_cast<int>(std::ceil(inkWidth + size * 2.6)) / 2 * 2;
    const int h = static_cast<int>(std::ceil(lines.size() * lineHeight + size * 1.3)) / 2 * 2;
    StoryAnimation(log, name, 4, 2, w, h, 8, kEndLoop, [&](cairo_t* cr, int frame) {
        double pw = w - 16, ph = h - 16;
        Panel(cr, -pw / 2, -ph / 2, pw, ph, ph / 2.6, tones::cream, 3);
        SelectFont(cr, FontKind::Display, size);
        // Centres the block of lines in the panel, then drops 0.72 of a line height to reach the
        // first baseline.
        double y = -ph / 2 + (ph - lines.size() * lineHeight) / 2 + lineHeight * 0.72;
        for (const std::string& line : lines) {
            InkBox ink = TextInk(cr, line.c_str());
            // Subtracting the ink's x bearing as well as half its width centres the visible
            // letters, not the advance box.
            DrawText(cr, line.c_str(), -ink.w / 2 - ink.x, y, palette::outline);
            y += lineHeight;
        }
        // A twinkle that hops between the ribbon's ends.
        const double s = frame % 2 ? 0.55 : 1.0;
        // Frames 0 and 1 twinkle at the left end and frames 2 and 3 at the right; odd frames are
        // drawn at 0.55 size, so each end shows a big and then a small sparkle.
        double sx = (frame < 2 ? -1 : 1) * (pw / 2 - ph * 0.3);
        Sparkle(cr, sx, -ph / 2 + 6, 12 * s, palette::glowWarm, 1.0);
    });
}

void StoryCall(PictureLog& log, const std::string& name, const std::string& text, double size) {
    Canvas probe = MakeCanvas(8, 8);
    SelectFont(probe.cr, FontKind::Display, size);
    InkBox box = TextInk(probe.cr, text.c_str());
    FreeCanvas(probe);
    const int w = static_cast<int>(std::ceil(box.w + 80)) / 2 * 2;
    const int h = static_cast<int>(std::ceil(size * 2.35)) / 2 * 2;
    StoryAnimation(log, name, 6, 3, w, h, 5, kEndLoop, [&](cairo_t* cr, int frame) {
        // One full breath over the 6 frames: pulse is 0.5 at frame 0, about 0.93 at frame 1 and
        // about 0.07 at frame 4, so the halo's alpha swings between roughly 0.35 and 0.6.
        double pulse = 0.5 + 0.5 * std::sin(frame * 2 * kPi / 6);
        SelectFont(cr, FontKind::Display, size);
        double x = -box.w / 2 - box.x, y = -box.y / 2 - box.h / 2 + size * 0.1;
        // One path function feeds the halo, outline, fill and gloss, so every layer lines up on
        // the same letters.
        PathFn letters = [&](cairo_t* c) { TextPath(c, text.c_str(), x, y); };
        Halo(cr, letters, size * 0.22, palette::glowWarm, 0.35 + 0.25 * pulse, true);
        // Starting from an empty path keeps whatever Halo left from joining the letters.
        cairo_new_path(cr);
        letters(cr);
        SetColour(cr, palette::outline);
        // The outline is stroked before the fill, so the fill covers its inner half and only the
        // outer half shows.
        cairo_set_line_width(cr, size * 0.16);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        cairo_new_path(cr);
        letters(cr);
        FillTwoTone(cr, tones::butter, kPi / 2, 0.3);
        cairo_new_path(cr);
        Gloss(cr, letters, 0, y - box.h * 0.6, box.w / 2, box.h * 0.3, 0.5);
        // The sparkle slides right by a sixth of the text's width each frame, crossing five sixths
        // of it over the loop.
        Sparkle(cr, -box.w / 2 + 20 + frame * box.w / 6, y - box.h - 4, size / 4, palette::glowWarm, 1.0);
    });
}

// Renders the figure once into a group, paints it, then uses that same rendering as a mask for the
// tint, so the tint follows the figure's coverage pixel by pixel.
void DrawTinted(cairo_t* cr, const std::function<void(cairo_t*)>& figure,
                const std::function<void(cairo_t*)>& setTint, cairo_operator_t op) {
    cairo_push_group(cr);
    figure(cr);
    cairo_pattern_t* drawn = cairo_pop_group(cr);
    cairo_set_source(cr, drawn);
    cairo_paint(cr);
    // Save and restore keep the tint's operator and source from leaking into the caller's drawing.
    cairo_save(cr);
    cairo_set_operator(cr, op);
    setTint(cr);
    cairo_mask(cr, drawn);
    cairo_restore(cr);
    cairo_pattern_destroy(drawn);
}

// (dx, dy) is the point `reach` away toward the light: angle 0 with reach 50 puts full light at
// (50, 0), fading to nothing at (-20, 0).
void DrawLit(cairo_t* cr, const SceneLight& light, double reach, const std::function<void(cairo_t*)>& figure) {
    const double dx = std::cos(light.fromAngle) * reach, dy = std::sin(light.fromAngle) * reach;
    // The inner pass sinks the figure toward the shade colour at alpha `shadeAmount`; the outer
    // pass then masks its light with this shaded result.
    auto shaded = [&](cairo_t* c) {
        DrawTinted(c, figure, [&](cairo_t* t) {
            const Colour s = light.shade;
            cairo_set_source_rgba(t, s.r, s.g, s.b, light.shadeAmount);
        });
    };
    // The light is added (not laid over), so it brightens what the shade left.
    DrawTinted(
        cr, shaded,
        [&](cairo_t* t) {
            cairo_pattern_t* side = cairo_pattern_create_linear(dx, dy, -dx * 0.4, -dy * 0.4);
            const Colour c = light.light;
            cairo_pattern_add_color_stop_rgba(side, 0, c.r, c.g, c.b, light.lightAmount);
            cairo_pattern_add_color_stop_rgba(side, 1, c.r, c.g, c.b, 0);
            cairo_set_source(t, side);
            cairo_pattern_destroy(side);  // the context keeps its own reference
        },
        CAIRO_OPERATOR_ADD);
}
