// Each family's drawings, for the table in world.cpp: all in units around the origin, within
// kReach of it (see world.h).
#pragma once

#include "world/world.h"

namespace world {

// critters_picnic.cpp
void DrawAnt(cairo_t* cr, const Pose& pose);
void DrawJellySlime(cairo_t* cr, const Pose& pose);
void DrawBee(cairo_t* cr, const Pose& pose);
void DrawBeetle(cairo_t* cr, const Pose& pose);
void DrawPicnicBasket(cairo_t* cr, const Pose& pose);

// critters_pantry.cpp
void DrawMouse(cairo_t* cr, const Pose& pose);
void DrawMoth(cairo_t* cr, const Pose& pose);
void DrawRollingPea(cairo_t* cr, const Pose& pose);
void DrawCandleWisp(cairo_t* cr, const Pose& pose);

// bosses.cpp
void DrawQueenJam(cairo_t* cr, const Pose& pose);
void DrawKettleTyrant(cairo_t* cr, const Pose& pose);
void DrawCrackedKettle(cairo_t* cr, const Pose& pose);

// weapons.cpp
void DrawLadle(cairo_t* cr, const Pose& pose);
void DrawPepperShaker(cairo_t* cr, const Pose& pose);
void DrawFork(cairo_t* cr, const Pose& pose);
// Fills a KettleParts and hands DrawKettle an empty onFront. The lid lifts only on the rising half
// of each wave at twice the pose's speed.
void DrawTeaKettle(cairo_t* cr, const Pose& pose);
void DrawRollingPin(cairo_t* cr, const Pose& pose);
// Eight wires an eighth of a turn apart look the same once the balloon has turned an eighth, so
// phase 0 and 1 match.
void DrawWhisk(cairo_t* cr, const Pose& pose);

// weapons_critters.cpp
void DrawSeedSling(cairo_t* cr, const Pose& pose);
void DrawBeeStinger(cairo_t* cr, const Pose& pose);
void DrawCrumbSling(cairo_t* cr, const Pose& pose);
void DrawJamSpoon(cairo_t* cr, const Pose& pose);

// food.cpp
void DrawCrumb(cairo_t* cr, const Pose& pose);
// Drawn flat in screen space rather than on a ground frame, so the facing only spins the chips
// round the cookie's middle like a wheel.
void DrawCookie(cairo_t* cr, const Pose& pose);
// Only the side walls whose outward normal faces the viewer are painted, and the iced top goes
// over them afterwards.
void DrawCakeSlice(cairo_t* cr, const Pose& pose);
// Shares its pie with DrawBerryPie, but bobs off the ground, glows and gets two twinkles half a
// cycle apart instead of steam.
void DrawGoldenFeast(cairo_t* cr, const Pose& pose);
// Sits on the ground without bobbing and steams instead of twinkling.
void DrawBerryPie(cairo_t* cr, const Pose& pose);
void DrawLoaf(cairo_t* cr, const Pose& pose);

// bullets.cpp
void DrawPellet(cairo_t* cr, const Pose& pose);
void DrawStinger(cairo_t* cr, const Pose& pose);
void DrawJamBlob(cairo_t* cr, const Pose& pose);
void DrawEmber(cairo_t* cr, const Pose& pose);
void DrawSoupDrop(cairo_t* cr, const Pose& pose);
void DrawPepperPuff(cairo_t* cr, const Pose& pose);
void DrawForkTine(cairo_t* cr, const Pose& pose);
void DrawSteamPuff(cairo_t* cr, const Pose& pose);

}  // namespace world
