// The pictures on the tutorial's pages, one per lesson, each drawn into a box at the origin.
#pragma once

#include <cairo.h>

constexpr double kIllustrationW = 396;
constexpr double kIllustrationH = 330;

void IllustrateWelcome(cairo_t* cr);
void IllustrateWalking(cairo_t* cr);
void IllustrateFlying(cairo_t* cr);
void IllustrateWeapons(cairo_t* cr);
void IllustrateFood(cairo_t* cr);
void IllustrateHealing(cairo_t* cr);
void IllustrateFeeding(cairo_t* cr);
void IllustrateThrowing(cairo_t* cr);
void IllustrateBosses(cairo_t* cr);
void IllustratePause(cairo_t* cr);
