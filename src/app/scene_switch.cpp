// Leaving one scene and entering the next: every graphic and sound belongs to one scene.
#include "app/replay.h"
#include "app/scenes.h"
#include "kit/kit.h"
#include "media/sound_catalogue.h"
#include "shared/menu_cursor.h"

void SwitchScene(SceneId target) {
    // A game is kept or checked as it stands, before its clean-up; the next is seeded before its set-up.
    if (gCurrentScene == kSceneMainGame) ReplayGameEnds();
    if (const SceneEntry* leaving = FindScene(gCurrentScene)) leaving->leave();
    KitFreeAllImages(0);
    KitFreeAllSounds(0);
    ClearSoundEffects();
    ResetMusic();
    if (target == kSceneMainGame) ReplayGameBegins();
    if (const SceneEntry* entering = FindScene(target)) {
        entering->enter();
        if (entering->menuCursor) ReloadMenuCursor();
    }
    gCurrentScene = target;
}
