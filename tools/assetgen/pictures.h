// The picture groups of the media set; each draws its pictures and saves them into the log.
#pragma once

#include <string>
#include <vector>

#include "play_sheet.h"
#include "png_out.h"

void MakeCursorPictures(PictureLog& log);
void MakeNumeralPictures(PictureLog& log);
void MakeIconPicture(PictureLog& log);
void MakeCharacterPictures(PictureLog& log);
void MakeFieldPictures(PictureLog& log);
// The Midnight Pantry: its floor, walls and wall map, lights and dust (pictures_pantry_*.cpp).
void MakePantryFieldPictures(PictureLog& log);
void MakeStoryPictures(PictureLog& log);
// The winning shows: the picnic feast at dusk (pictures_story_feast.cpp) and the pantry lighting
// up (pictures_story_pantry.cpp), each with its field's layers.
void MakeFeastPictures(PictureLog& log);
void MakePantryLightsPictures(PictureLog& log);
void MakeTitlePictures(PictureLog& log);
void MakeWidgetPictures(PictureLog& log);
void MakeStageSelectPictures(PictureLog& log);
void MakeStageBannerPictures(PictureLog& log);
void MakeStageBackdropPictures(PictureLog& log);
void MakeLetterLogoPictures(PictureLog& log);
void MakePauseMenuPictures(PictureLog& log);
void MakeTutorialPictures(PictureLog& log);
// The pictures of play (pictures_effects.cpp, pictures_units.cpp), and the animations the play
// sheet shows (play_sheet.h).
void MakeEffectPictures(PictureLog& log);
void MakeUnitPictures(PictureLog& log);
// The shots (pictures_bullets.cpp), and the food, weapon items and weapon slot
// (pictures_items.cpp).
void MakeBulletPictures(PictureLog& log);
void MakeItemPictures(PictureLog& log);
std::vector<CombatShot> CombatShots();
// The Midnight Pantry's shots, effects and cookie jar (pictures_pantry_play.cpp).
void MakePantryPlayPictures(PictureLog& log);
std::vector<std::string> PantryPlayAnimationNames();
std::vector<CombatShot> PantryShots();
std::vector<std::string> EffectAnimationNames();
std::vector<std::string> PlaySheetAnimations();
// The bosses (pictures_bosses.cpp), one direction each, body first then its extra animations.
void MakeBossPictures(PictureLog& log);
std::vector<std::string> BossAnimationNames();
// The heads-up display (pictures_display.cpp) and the result screen (pictures_result.cpp).
void MakeDisplayPictures(PictureLog& log);
void MakeResultPictures(PictureLog& log);
