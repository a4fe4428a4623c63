// What every story show's pictures are made with: gliding animations saved cell by cell, the
// cream caption ribbons, the big closing lettering, and the light a scene casts over a figure
// so that what glides over a dusk or night field is lit like the field under it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "draw_kit.h"
#include "png_out.h"

// An animation of `frames` cells of `w` x `h`, each drawn with the origin at the cell's middle.
void StoryAnimation(PictureLog& log, const std::string& name, int frames, int columns, int w, int h, int hold,
                    int endMode, const std::function<void(cairo_t*, int)>& draw);
// A single picture, saved as an animation of one cell so a show can glide it.
void StoryStill(PictureLog& log, const std::string& name, int w, int h, const std::function<void(cairo_t*)>& draw);

// A ribbon of cream paper with one or two lines in the display face, a twinkle hopping between
// its ends. The shows slide it down from above the screen to y = 100 and back up.
void StoryCaption(PictureLog& log, const std::string& name, const std::vector<std::string>& lines, double size);
// A closing call in big outlined butter lettering with a breathing warm glow.
void StoryCall(PictureLog& log, const std::string& name, const std::string& text, double size);

// The light a scene casts on a figure: the whole figure sinks toward `shade` by `shadeAmount`,
// then `light` is added from the side `fromAngle` points at (0 right, pi/2 down), strongest at
// that edge of the figure and gone at the far edge.
struct SceneLight {
    Colour shade = palette::nightShade;
    double shadeAmount = 0;
    Colour light = palette::glowWarm;
    double lightAmount = 0;
    double fromAngle = 0;
};
// Draws `figure`, then paints over it with the source `setTint` sets and the operator `op`, only
// where the figure is and as thick as it is there: a whole layer painted by day can be graded to
// dusk this way, and a figure lit like the layer it stands on.
void DrawTinted(cairo_t* cr, const std::function<void(cairo_t*)>& figure,
                const std::function<void(cairo_t*)>& setTint, cairo_operator_t op = CAIRO_OPERATOR_OVER);
// Draws `figure` lit by `light`. `reach` is the half-size of the box the figure fits in around
// the origin, which the side light is spread across.
void DrawLit(cairo_t* cr, const SceneLight& light, double reach, const std::function<void(cairo_t*)>& figure);
