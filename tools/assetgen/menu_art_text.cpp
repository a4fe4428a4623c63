// Lettering and running text for the menu pictures.
#include <algorithm>
#include <vector>

#include "menu_art.h"

namespace {

// Where Lettering puts the text: the squeeze and the baseline origin.
struct Placement {
    // The horizontal scale applied to the glyphs: 1 unless the text is wider than maxWidth.
    double squeeze = 1;
    // The x of the unscaled text origin, chosen so the scaled ink lands on the anchor.
    double originX = 0;
    // The y of the text origin, chosen so the middle of a capital H sits at the requested y.
    double baseline = 0;
};

// Measures the inked box of the text and of "H". The anchor works on the ink edges after scaling,
// so side bearings don't shift the alignment. Example: maxWidth 100 with ink 125 wide gives
// squeeze 0.8.
Placement Place(cairo_t* cr, const std::string& text, double x, double y, const LetterStyle& style,
                Anchor anchor) {
    SelectFont(cr, style.font, style.size);
    InkBox ink = TextInk(cr, text.c_str());
    InkBox cap = TextInk(cr, "H");
    Placement place;
    // A maxWidth of zero or less means no limit.
    if (style.maxWidth > 0 && ink.w > style.maxWidth) place.squeeze = style.maxWidth / ink.w;
    double left = ink.x * place.squeeze, right = (ink.x + ink.w) * place.squeeze;
    switch (anchor) {
        case Anchor::Centre:
            place.originX = x - (left + right) / 2;
            break;
        case Anchor::Left:
            place.originX = x - left;
            break;
        case Anchor::Right:
            place.originX = x - right;
            break;
    }
    // Centring uses the cap height rather than this text's own ink, so lines with and without
    // descenders or capitals sit at the same height.
    place.baseline = y - (cap.y + cap.h / 2);
    return place;
}

}  // namespace

// Applies the same squeeze rule as Place, so a squeezed label reports exactly maxWidth. The result
// is the inked width only; outline, sticker, shadow and glow reach beyond it.
double LetteringWidth(cairo_t* cr, const std::string& text, const LetterStyle& style) {
    SelectFont(cr, style.font, style.size);
    InkBox ink = TextInk(cr, text.c_str());
    if (style.maxWidth > 0 && ink.w > style.maxWidth) return style.maxWidth;
    return ink.w;
}

// Draws in this order: glow halo, drop shadow, sticker rings, outline, two-tone fill, then the top
// rim. Each later layer covers the earlier ones.
void Lettering(cairo_t* cr, const std::string& text, double x, double y, const LetterStyle& style,
               Anchor anchor) {
    Placement place = Place(cr, text, x, y, style, anchor);
    // Captures `place` and `text` by reference, so it is only valid during this call. The inner
    // save and restore leave the caller's transform unchanged after each use.
    PathFn glyphs = [&](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, place.originX, place.baseline);
        cairo_scale(c, place.squeeze, 1);
        TextPath(c, text.c_str(), 0, 0);
        cairo_restore(c);
    };
    // How far the drawing reaches outside the letters.
    const double reach = style.outline + (style.sticker > 0 ? style.outline + style.sticker : 0);
    // Example: outline 3 and sticker 4 give a reach of 3 + 7 = 10, so the shadow and outermost
    // strokes are 20 wide.
    cairo_save(cr);
    if (style.glow > 0) Halo(cr, glyphs, style.glow + reach, style.glowColour, 0.55, true);
    if (style.shadow > 0) {
        cairo_save(cr);
        // The shadow drops by `shadow` and shifts right by 35% of it. Stroking and then filling
        // makes it cover the full outlined footprint, not just the letters.
        cairo_translate(cr, style.shadow * 0.35, style.shadow);
        cairo_new_path(cr);
        glyphs(cr);
        SetColour(cr, WithAlpha(style.outlineColour, 0.45));
        cairo_set_line_width(cr, reach * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    auto strokeGlyphs = [&](double width, Colour colour) {
        cairo_new_path(cr);
        glyphs(cr);
        SetColour(cr, colour);
        cairo_set_line_width(cr, width);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    };
    if (style.sticker > 0) {
        // The outline-coloured stroke is wider than the sticker-coloured one. With outline 3 and
        // sticker 4, widths 20 and 14 leave a band 3 wide of outline colour outside a sticker band
        // 4 wide.
        strokeGlyphs(reach * 2, style.outlineColour);
        strokeGlyphs((style.outline + style.sticker) * 2, style.stickerColour);
    }
    cairo_new_path(cr);
    glyphs(cr);
    if (style.outline > 0) {
        SetColour(cr, style.outlineColour);
        cairo_set_line_width(cr, style.outline * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // The stroke is preserved and then filled over, so the fill hides its inner half and the
        // visible outline is exactly `outline` wide.
        cairo_stroke_preserve(cr);
    }
    FillTwoTone(cr, style.fill, kPi / 2, 0.18);
    cairo_new_path(cr);
    if (style.rim > 0) {
        // A light rim along the top of each stroke: the letters read as rounded, not flat.
        double depth = std::max(1.0, style.size * 0.06);
        // The depth is 6% of the font size, at least 1; size 40 gives 2.4.
        cairo_save(cr);
        glyphs(cr);
        cairo_clip(cr);
        cairo_new_path(cr);
        // Even-odd over a huge rectangle plus the glyphs shifted down by `depth` covers everything
        // except the shifted glyphs. Inside the clip, that leaves only a band `depth` deep along
        // the top of each stroke. The ±4000 square must cover any lettering in user space.
        cairo_rectangle(cr, -4000, -4000, 8000, 8000);
        cairo_translate(cr, 0, depth);
        glyphs(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        SetColour(cr, WithAlpha(palette::white, style.rim));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

// ---- running text ----------------------------------------------------------------------

namespace {

// A stretch of one word drawn in a single weight.
struct Run {
    std::string text;
    bool bold = false;
};

// A word is one or more runs drawn with no space between them, or a line-break marker.
struct Word {
    std::vector<Run> runs;
    bool lineBreak = false;  // a "\n" token, no runs
};

// '*' toggles bold, ' ' ends a word and '\n' adds a break marker. Only the space character splits,
// so tabs stay inside words. Repeated spaces add no empty words. Bold carries across words until
// the next '*', and an unmatched '*' keeps the rest bold. Example: "a *bold*ly" gives the word "a"
// and a word with a bold run "bold" and a plain run "ly".
std::vector<Word> SplitWords(const std::string& text) {
    std::vector<Word> words;
    Word word;
    Run run;
    bool bold = false;
    // Empty runs are dropped. The fresh run takes the current bold state, so a run begun after a
    // space keeps an open bold.
    auto endRun = [&] {
        if (!run.text.empty()) word.runs.push_back(run);
        run = Run{};
        run.bold = bold;
    };
    auto endWord = [&] {
        endRun();
        if (!word.runs.empty()) words.push_back(word);
        word = Word{};
    };
    for (char c : text) {
        if (c == '*') {
            // The current run is closed before the toggle, so weight can change inside a word.
            endRun();
            bold = !bold;
            run.bold = bold;
        } else if (c == ' ') {
            endWord();
        } else if (c == '\n') {
            endWord();
            Word brk;
            brk.lineBreak = true;
            words.push_back(brk);
        } else {
            run.text += c;
        }
    }
    endWord();
    return words;
}

// Uses the advance rather than the ink width, so consecutive runs abut with the font's own
// spacing.
double RunAdvance(cairo_t* cr, const Run& run, double size) {
    SelectFont(cr, run.bold ? FontKind::UiBold : FontKind::Ui, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, run.text.c_str(), &extents);
    return extents.x_advance;
}

double WordWidth(cairo_t* cr, const Word& word, double size) {
    double width = 0;
    for (const Run& run : word.runs) width += RunAdvance(cr, run, size);
    return width;
}

}  // namespace

// Greedy wrapping: words fill a line until the next one would pass x + width. Returns the y just
// below the block. The space width is measured in the regular font for both weights.
double TextBlock(cairo_t* cr, const std::string& text, double x, double y, double width,
                 const TextBlockStyle& style) {
    std::vector<Word> words = SplitWords(text);
    SelectFont(cr, FontKind::Ui, style.size);
    cairo_text_extents_t space;
    cairo_text_extents(cr, " ", &space);
    // The first baseline sits one font size below y.
    double baseline = y + style.size;
    double pen = x;
    bool lineEmpty = true;
    for (const Word& word : words) {
        if (word.lineBreak) {
            // A break on a line that is still empty adds only 55% of the line height. With
            // lineHeight 20, "a\n\nb" moves down 20 and then 11 before "b".
            baseline += lineEmpty && pen == x ? style.lineHeight * 0.55 : style.lineHeight;
            pen = x;
            lineEmpty = true;
            continue;
        }
        double w = WordWidth(cr, word, style.size);
        // A wrap only happens on a line that already has a word, so a word wider than `width` is
        // drawn alone and runs past the edge.
        if (!lineEmpty && pen + space.x_advance + w > x + width) {
            baseline += style.lineHeight;
            pen = x;
            lineEmpty = true;
        }
        // Each word except the first on a line is preceded by one space advance.
        if (!lineEmpty) pen += space.x_advance;
        for (const Run& run : word.runs) {
            SelectFont(cr, run.bold ? FontKind::UiBold : FontKind::Ui, style.size);
            DrawText(cr, run.text.c_str(), pen, baseline, run.bold ? style.highlight : style.colour);
            pen += RunAdvance(cr, run, style.size);
        }
        lineEmpty = false;
    }
    // Gives the top of a following line at the same spacing. Example: y 0, size 16, lineHeight 22,
    // one line: baseline 16, returns 22.
    return baseline + style.lineHeight - style.size;
}
