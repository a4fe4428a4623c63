// The spoon cursor: idle wobble, a dip on every press, drawn centred on the mouse.
#include "shared/menu_cursor.h"

#include "kit/kit.h"

MenuCursor gMenuCursor;

void ReloadMenuCursor() {
    MenuCursor& c = gMenuCursor;
    FreeAnimation(c.idle);
    FreeAnimation(c.click);
    LoadAnimation("cursor_spoon", c.idle);
    LoadAnimation("cursor_spoon_clicked", c.click);
    // Each player starts at frame 0 and points at an animation held in gMenuCursor itself, which
    // lives for the whole run.
    c.idlePlayer = AnimationPlayer{&c.idle, 0, 0};
    c.clickPlayer = AnimationPlayer{&c.click, 0, 0};
}

void ResetCursorClick() {
    gMenuCursor.clickPlayer.imageIndex = 0;
    gMenuCursor.clickPlayer.counter = 0;
    gMenuCursor.state = CursorState::Idle;
}

void StepMenuCursor() {
    MenuCursor& c = gMenuCursor;
    // A press is only the first frame of a hold (counter 1); with no counter set, the cursor never
    // clicks.
    const bool pressed = c.leftButton && *c.leftButton == 1;
    if (c.state == CursorState::Idle) {
        StepAnimation(c.idlePlayer);
        if (pressed) {
            c.idlePlayer.imageIndex = c.idlePlayer.counter = 0;
            c.clickPlayer.imageIndex = c.clickPlayer.counter = 0;
            c.state = CursorState::Clicking;
        }
        return;
    }
    StepAnimation(c.clickPlayer);
    // A new press while clicking restarts the click animation from its first frame.
    if (pressed) c.clickPlayer.imageIndex = c.clickPlayer.counter = 0;
    if (c.clickPlayer.imageIndex >= c.click.lastIndex && c.clickPlayer.counter >= c.click.hold - 2)
        c.state = CursorState::Idle;
}

void DrawMenuCursor() {
    MenuCursor& c = gMenuCursor;
    // The flag is cleared as it is used, so only one draw is skipped.
    if (c.hideOnce) {
        c.hideOnce = 0;
        return;
    }
    const AnimationPlayer& player = c.state == CursorState::Idle ? c.idlePlayer : c.clickPlayer;
    KitDrawImageRotated(gInput.mouseX, gInput.mouseY, 1.0, 0.0, CurrentImage(player), 1, 0);
}
