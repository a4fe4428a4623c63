// The main game scene: when each part of a game is set up, stepped, drawn and reset, the end
// check, and the stage title banner.
#include "game/main_game.h"

#include <algorithm>

#include "actors/actors.h"
#include "actors/boss_units.h"
#include "actors/bullets.h"
#include "actors/dust.h"
#include "actors/effects.h"
#include "actors/game_links.h"
#include "actors/units.h"
#include "game/characters.h"
#include "game/display.h"
#include "game/items.h"
#include "game/score.h"
#include "game/stage.h"
#include "game/stage_script.h"
#include "ground/collision_map.h"
#include "ground/field.h"
#include "kit/kit.h"
#include "media/blend_state.h"
#include "media/sound_catalogue.h"
#include "shared/renew.h"
#include "shared/stage_choice.h"
#include "shared/trace_json.h"

Game gGame;

namespace {

// Banner: frames per state, and the share of the way to the target covered each frame.
constexpr std::uint32_t kSlideFrames = 240, kGlowFrames = 120, kFadeFrames = 60;
constexpr float kSlideEase = 0.015f, kGlowEase = 0.01f, kFadeEase = 0.005f;

// ---- Links the actors call up through ------------------------------------------------------

bool StageIsDark() {
    return gGame.stage.darkStage != 0;
}

void SwitchEveryGenerator(bool on) {
    ForEachGenerator([on](Generator& generator) { generator.active = on ? 1 : 0; });
}

void AddScoreAtPlace(int score, float x, float y) {
    Motion place;
    place.x = x;
    place.y = y;
    AddScore(place, score);
}

void ConnectGameLinks() {
    gGameLinks.addScore = AddScoreAtPlace;
    gGameLinks.countDefeat = RecordDefeat;
    gGameLinks.dropFood = DropFoodItem;
    gGameLinks.dropWeaponItem = DropWeaponItemAt;
    gGameLinks.standingCharacter = StandingCharacterBody;
    gGameLinks.characterHurt = OnCharacterDamaged;
    gGameLinks.characterKilled = OnCharacterDefeat;
    gGameLinks.characterOf = CharacterOfUnit;
    gGameLinks.darkStage = StageIsDark;
    gGameLinks.switchGenerators = SwitchEveryGenerator;
}

void UpdateBosses() {
    for (BossUnit& boss : gActors.bosses)
        if (boss.inUse) UpdateBoss(boss);
}

// Each boss loaded for the stage: {name, state, defeated, hp, maxHp}; hp and maxHp are its
// body's, null while it has none on the field.
void TraceBosses(JsonWriter& writer) {
    writer.BeginList("bosses");
    for (const BossUnit& boss : gActors.bosses) {
        if (!boss.inUse) continue;
        writer.Item()
            .Text("name", boss.name.text)
            .Int("state", boss.state)
            .Int("defeated", boss.defeated ? 1 : 0);
        if (const Unit* body = BossBody(boss))
            writer.Int("hp", body->hitPoints).Int("maxHp", body->maxHitPoints);
        else
            writer.Null("hp").Null("maxHp");
        writer.End();
    }
    writer.EndList();
}

// ---- Banner --------------------------------------------------------------------------------

void FreeBannerGraphics(StageTitleBanner& banner) {
    FreeDividedGraphic(banner.background);
    FreeDividedGraphic(banner.title);
    FreeDividedGraphic(banner.difficulty);
}

void LoadBanner(StageTitleBanner& banner) {
    LoadDividedGraphic(banner.background, "mainGame_stageTitle_background");
    LoadDividedGraphic(banner.title, "mainGame_stageTitle");
    LoadDividedGraphic(banner.difficulty, "mainGame_stageTitle_difficulty");
}

void BeginBanner(StageTitleBanner& banner) {
    banner.alone = gKeptChoice.playMode != 0 ? 1 : 0;
    banner.stageImage = gKeptChoice.stage - 1;
    banner.difficultyImage = gKeptChoice.difficulty - 1;
    banner.titleX = 1280;
    banner.titleY = 212;
    banner.titleTargetX = 180;
    banner.difficultyX = -256;
    banner.difficultyY = 320;
    banner.difficultyTargetX = 600;
    banner.timer = 0;
    banner.duration = kSlideFrames;
    banner.state = BannerState::SlidingIn;
}

void EaseBanner(StageTitleBanner& banner, float ease) {
    banner.titleX += (banner.titleTargetX - banner.titleX) * ease;
    banner.difficultyX += (banner.difficultyTargetX - banner.difficultyX) * ease;
    if (banner.timer < banner.duration) banner.timer += 1;
    if (banner.timer < banner.duration) return;
    banner.timer = 0;
    switch (banner.state) {
        case BannerState::SlidingIn:
            banner.state = BannerState::Glowing;
            banner.duration = kGlowFrames;
            break;
        case BannerState::Glowing:
            banner.state = BannerState::FadingOut;
            banner.duration = kFadeFrames;
            break;
        default:
            banner.state = BannerState::Finished;
            break;
    }
}

void DrawBannerOnce(const StageTitleBanner& banner) {
    DrawCell(banner.background, banner.alone, banner.titleX, banner.titleY);
    DrawCell(banner.title, banner.stageImage, banner.titleX + 80, banner.titleY + 64);
    DrawCell(banner.difficulty, banner.difficultyImage, banner.difficultyX, banner.difficultyY);
}

void DrawBanner(const StageTitleBanner& banner) {
    const float t =
        banner.duration ? static_cast<float>(banner.timer) / static_cast<float>(banner.duration) : 1.0f;
    switch (banner.state) {
        case BannerState::SlidingIn:
            // Below 0 for the first half: the kit clamps it, so the banner shows only later.
            SetBlend(Blend::Alpha, TruncateToInt(510 * t) - 255);
            DrawBannerOnce(banner);
            break;
        case BannerState::Glowing:
            SetBlend(Blend::Add, TruncateToInt(255 * t));
            DrawBannerOnce(banner);
            SetBlend(Blend::Alpha, TruncateToInt(255 * (1 - t)));
            DrawBannerOnce(banner);
            break;
        case BannerState::FadingOut:
            SetBlend(Blend::Add, TruncateToInt(255 * (1 - t)));
            DrawBannerOnce(banner);
            break;
        default:
            break;
    }
}

NameRecord StageToLoad() {
    if (gPendingStage.set) {
        const NameRecord name = gPendingStage;
        ClearName(gPendingStage);
        return name;
    }
    return StageName(gKeptChoice);
}

// Begins a game and ends one: frees what holds pictures, then puts fresh records in place (the
// ground, the music, the actors' record and the game's own) and empties the links. A part whose
// freeing were forgotten here would keep its pictures until the scene switch frees them all; it
// could not carry a value from one game into the next.
void RenewGame() {
    ResetMusic();
    ClearMap();
    ResetField();
    FreeCharacters();
    FreeItemGraphics();
    FreeScoreGraphics();
    FreeDisplay();
    FreeResultScreen(gGame.result);
    FreeBannerGraphics(gGame.banner);
    RenewActors();
    Renew(gGame);
    gGameLinks = GameLinks{};
}

}  // namespace

void MainGameSetUp() {
    RenewGame();
    ConnectGameLinks();
    LoadEffectSlotList();
    LoadBulletSlotList();
    LoadWeaponSlotList();
    SetUpViruz();
    SetUpTavin();
    LoadItemGraphics();
    LoadScoreGraphics();
    LoadBanner(gGame.banner);
}

void MainGameStart() {
    StartScript();
    StartScore(gGame.stage.stageName.text);
    LoadResultScreen(gGame.result);
    // The display belongs to the characters' start: it shows them from their first frame.
    LoadDisplay();
    StartCharacters(gGame.stage.tavinAllowed != 0, gGame.stage.viruzAllowed != 0);
    gGame.lossRule = gGame.characters.tavin.present ? kLoseWithTavin : kLoseWithViruz;
}

void MainGameEnter() {
    const NameRecord stage = StageToLoad();
    MainGameSetUp();
    // A stage that cannot be read leaves the fresh definition: both characters, no enemies.
    LoadStage(stage);
    MainGameStart();
}

void MainGameCleanup() {
    RenewGame();
}

void MainGameUpdate() {
    ScriptStep();
    StepMusicFade();
    StepGenerators();
    FieldStep();
    UpdateUnits();
    StepItems();
    UpdateBullets();
    UpdateBosses();
    UpdateCharacters();
    UpdateDust();
    UpdateEffects();
    ScoreStep();
    EndCheck();
    UpdateResultScreen(gGame.result);
    StepBanner(gGame.banner);
}

void MainGameDraw() {
    SetBlend(Blend::Alpha, 255);
    KitDrawRect(0, 0, kScreenWidth, kScreenHeight, KitColour(0, 0, 0), 1);
    DrawBottomLayers();
    DrawItems();
    DrawUnits();
    DrawHitPointBars();
    DrawDust();
    DrawBullets();
    DrawTopLayersAndFlash();
    DrawCharacters();
    DrawEffects();
    DrawPopups();
    // The rate corner and the display go as soon as the game has ended.
    if (gGame.gameState == kPlaying) {
        DrawRate();
        DrawDisplay();
    }
    DrawResultScreen(gGame.result);
    DrawBanner(gGame.banner);
}

// Clear is tested after the loss and wins over it in the same frame.
void EndCheck() {
    Game& game = gGame;
    if (game.gameState != kPlaying) return;
    const PlayerCharacters& c = game.characters;
    if (game.lossRule == kLoseWithTavin && (!c.tavin.present || c.tavin.fallen)) game.gameState = kGameOver;
    if (game.lossRule == kLoseWithViruz && (!c.viruz.present || c.viruz.down)) game.gameState = kGameOver;
    if (game.clearRule == kClearedWithoutEnemies && !AnyEnemyPresent()) game.gameState = kCleared;
    if (game.clearRule == kClearedWithoutBosses && !AnyBossStanding()) game.gameState = kCleared;
    if (game.gameState == kPlaying) return;
    StartResultScreen(game.result, game.gameState);
}

void StepBanner(StageTitleBanner& banner) {
    switch (banner.state) {
        case BannerState::NotStarted:
            BeginBanner(banner);
            break;
        case BannerState::SlidingIn:
            EaseBanner(banner, kSlideEase);
            break;
        case BannerState::Glowing:
            EaseBanner(banner, kGlowEase);
            break;
        case BannerState::FadingOut:
            EaseBanner(banner, kFadeEase);
            break;
        case BannerState::Finished:
            break;
    }
}

SceneId MainGameSwitchRequest() {
    if (gGame.backToStageSelect) return kSceneStageSelect;
    if (gGame.goToStory) return kSceneStoryShow;
    return kSceneNone;
}

bool MainGameCanPause() {
    return gGame.gameState == kPlaying;
}

void TraceMainGame(std::string& out) {
    const Game& game = gGame;
    // Enemies, those of them the dark hides from the player, and how many kinds are about.
    int enemies = 0, unseen = 0, kinds = 0;
    const UnitType* kindsSeen[kUnitTypeCapacity] = {};
    for (std::size_t i = 0; i < gActors.units.Size(); ++i) {
        const Unit& unit = gActors.units.At(i);
        if (unit.dead || !unit.type || unit.type->side != kEnemySide) continue;
        ++enemies;
        if (unit.opacity <= 0) ++unseen;
        if (std::find(kindsSeen, kindsSeen + kinds, unit.type) == kindsSeen + kinds &&
            kinds < kUnitTypeCapacity)
            kindsSeen[kinds++] = unit.type;
    }
    JsonWriter writer = AppendToTrace(out);
    writer.Begin("game")
        .Int("gameState", game.gameState)
        .Int("lossRule", game.lossRule)
        .Int("clearRule", game.clearRule)
        .Int("frame", gGame.stageRun.frameCounter)
        .Int("banner", static_cast<int>(game.banner.state))
        .Int("units", static_cast<long long>(gActors.units.Size()))
        .Int("enemies", enemies)
        .Int("enemyKinds", kinds)
        .Int("dark", gGame.stage.darkStage ? 1 : 0)
        .Int("unseen", unseen)
        .Int("activeGenerators", CountActiveGenerators())
        .Int("effects", static_cast<long long>(gActors.effects.Size()))
        .Int("bullets", static_cast<long long>(gActors.bullets.Size()));
    TraceScore(writer);
    TraceResultScreen(game.result, writer);
    TraceItems(writer);
    writer.Int("music", gMusicFade.currentSlot);
    TraceBosses(writer);
    TraceCharacters(writer);
    writer.End();
}
