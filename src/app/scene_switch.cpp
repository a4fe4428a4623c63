// Leaving one scene and entering the next: every graphic and sound belongs to one scene.
#include "app/scenes.h"
#include "kit/kit.h"
#include "media/sound_catalogue.h"
#include "shared/menu_cursor.h"

void SwitchScene(SceneId target) {
    if (const SceneEntry* leaving = FindScene(gCurrentScene)) leaving->leave();
    KitFreeAllImages(0);
    KitFreeAllSounds(0);
    ClearSoundEffects();
    ResetMusic();
    if (const SceneEntry* entering = FindScene(target)) {
        entering->enter();
        if (entering->menuCursor) ReloadMenuCursor();
    }
    gCurrentScene = target;
}
