// The spoon the menus draw at the mouse: an idle animation and a click animation.
#pragma once

#include "media/graphics.h"
#include "shared/input.h"

enum class CursorState : int { Idle = 0, Clicking = 1 };

struct MenuCursor {
    Animation idle;
    Animation click;
    AnimationPlayer idlePlayer;
    AnimationPlayer clickPlayer;
    CursorState state = CursorState::Idle;
    unsigned char hideOnce = 0;               // hides the cursor for the next draw only
    const HoldCounter* leftButton = nullptr;  // the counter it watches; set by start-up
};
// Lives for the whole run; its pictures are reloaded when a menu scene is entered.
extern MenuCursor gMenuCursor;

void ReloadMenuCursor();
void ResetCursorClick();
void StepMenuCursor();
void DrawMenuCursor();
