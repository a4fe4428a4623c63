// One game in one record: the stage and its run, the generators, the characters, the items,
// the score and the display, how the game stands, its result screen and its title banner.
#pragma once

#include <cstdint>

#include "game/characters.h"
#include "game/display.h"
#include "game/items.h"
#include "game/result_screen.h"
#include "game/score.h"
#include "game/stage.h"
#include "media/graphics.h"

enum class BannerState : int { NotStarted = 0, SlidingIn = 1, Glowing = 2, FadingOut = 3, Finished = 999 };

// The stage's title sliding in from the right, its difficulty from the left, glowing and
// fading out over the first 420 frames.
struct StageTitleBanner {
    BannerState state = BannerState::NotStarted;
    std::uint32_t timer = 0, duration = 0;
    int alone = 0;  // 1 in the alone play modes: the background's second picture
    int stageImage = 0, difficultyImage = 0;
    float titleX = 1280, titleY = 212, titleTargetX = 180;
    float difficultyX = -256, difficultyY = 320, difficultyTargetX = 600;
    DividedGraphic background;  // "mainGame_stageTitle_background": 0 together, 1 alone
    DividedGraphic title;       // "mainGame_stageTitle": one per stage
    DividedGraphic difficulty;  // "mainGame_stageTitle_difficulty": one per difficulty
};

enum GameState : int { kPlaying = 0, kCleared = 1, kGameOver = 2 };
// Whose fall loses the game.
enum LossRule : int { kLoseWithTavin = 1, kLoseWithViruz = 2 };
// How the stage is cleared: never, when no enemy is left, when every boss is defeated.
enum ClearRule : int { kNeverCleared = 0, kClearedWithoutEnemies = 1, kClearedWithoutBosses = 2 };

// A game is a function of its seed and its input alone, so the main game begins every game,
// and ends it, with the same act: it frees the pictures the records hold and puts a fresh
// record in place of this one and of the actors' (actors/actors.h). The actors' record stays
// apart because the actors run without a game too (story shows, the tutorial, their tests) and
// must not reach up into this one.
struct Game {
    StageDefinition stage;  // the loaded stage file
    StageRun stageRun;
    Generator generators[kGeneratorCapacity];
    PlayerCharacters characters;
    Items items;
    StageScore score;
    RateDisplay rateDisplay;
    Display display;
    int gameState = kPlaying;  // the pause menu opens only while playing; never back to 0
    int lossRule = kLoseWithTavin;
    int clearRule = kNeverCleared;  // only the stage script changes it
    ResultScreen result;            // takes over once the game has ended
    StageTitleBanner banner;
    bool backToStageSelect = false;  // leave for the stage select, at once
    bool goToStory = false;          // leave for the winning story show, at once
};
extern Game gGame;

// Generators in table order up to the first record not in use.
template <class Visit>
void ForEachGenerator(Visit visit) {
    for (Generator& generator : gGame.generators) {
        if (!generator.inUse) break;
        visit(generator);
    }
}
