// The stage select (scene 10): stage, difficulty and play mode under the unlock rules, the best
// results kept for that choice, and the way into the main game.
#pragma once

#include <cstdint>
#include <string>

#include "media/graphics.h"
#include "media/sound_catalogue.h"
#include "shared/scene_ids.h"
#include "shared/score_note.h"
#include "shared/stage_choice.h"
#include "ui/tween.h"

struct Widget;

// Everything the scene loads by name at set-up.
struct StageSelectMedia {
    DividedGraphic stagePictures;       // "stageImage": stage n is piece n - 1
    DividedGraphic scoreCaptions;       // piece 1 best score, piece 3 best defeat count
    DividedGraphic badges;              // piece 0 never played, 1 cleared, 2 carnival
    DividedGraphic scoreDigits;         // "num64_02"
    DividedGraphic defeatDigits;        // "num64_02", as the best score
    DividedGraphic stageTitles;         // stage n is piece n - 1
    DividedGraphic difficultyCaptions;  // piece 0 the caption, 1..4 the difficulty names
    PlainGraphic dayBase, dayLight, nightBase, nightLight;
    PlainGraphic board;
    DividedGraphic logo;
    PlainGraphic tavinHead, viruzHead;
    SoundEffectEntry arrowHover;       // "glass001"
    SoundEffectEntry stageChanged;     // "glass000"
    SoundEffectEntry difficultyHover;  // "pansBottom001"
    SoundEffectEntry difficultyChanged;
    SoundEffectEntry modeToggled;
    SoundEffectEntry voiceReady;
    SoundEffectEntry voiceGo;
    SoundEffectEntry voiceUnh;
};

struct StageSelectScene {
    StageSelectMedia media;
    UnlockTable unlocked;
    const ScoreRecord* shownRecord = nullptr;  // the note's record of the current stage name
    float stripX = 0;                          // centre of stage 1's picture
    float tiltAngle[kStageCount] = {};
    float tiltTarget[kStageCount] = {};
    float dayNight = 0;    // 0 day, 1 night
    float lightPhase = 0;  // 0..pi
    float scorePanelX = 1500;
    Tween logoTween;
    Tween tavinHeadTween;
    Tween viruzHeadTween;
    float tavinHeadX = 905, tavinHeadY = 868;
    float viruzHeadX = 765, viruzHeadY = 868;
    std::uint8_t startFlag = 0;    // the start button was clicked: fade, then the game
    std::uint8_t backToTitle = 0;  // set by the pause menu: fade, then the title
    // Stage +, stage -, difficulty +, difficulty -, the play-mode toggle, start; in the menu
    // widget list, null until set-up creates them.
    Widget* widgets[6] = {};
};
// Reset by the stage select's set-up; its pictures and widgets go at clean-up.
extern StageSelectScene gStageSelect;

// Both set-up steps: the choice starts at stage 1, normal, combination, then the kept choice
// is restored.
void StageSelectEnter();
void StageSelectCleanup();
void StageSelectUpdate();
void StageSelectDraw();
// Once the fade has covered the screen after a start or a back-to-title: where to go.
SceneId StageSelectSwitchRequest();
void TraceStageSelect(std::string& out);
