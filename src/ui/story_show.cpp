// The story show (scene 30): loading a show, stepping its pictures and script lines, and
// drawing it over its field.
#include "ui/story_show.h"

#include <cstring>

#include "actors/actors.h"
#include "actors/dust.h"
#include "ground/field.h"
#include "kit/kit.h"
#include "media/blend_state.h"
#include "media/text_file.h"
#include "script/script_run.h"
#include "shared/input.h"
#include "shared/scene_ids.h"
#include "shared/trace_json.h"

StoryShowState gStoryShow;

namespace {

void ResetStoryShow() {
    StoryShowState& show = gStoryShow;
    show.lines.clear();
    show.actors.clear();
    for (Animation& animation : show.animations) {
        FreeAnimation(animation);
        animation = Animation{};
    }
    show.frame = 0;
    show.requestedScene = 0;
    show.skipTarget = 0;
}

// Every "#USE_BGM" block; a block whose slot is outside 0-7 is left before its name line.
void ReadMusicNames(TextFile& file, NameRecord (&music)[kMusicSlotCount]) {
    if (!Rewind(file)) return;
    while (FindSection(file, "#USE_BGM") == 0) {
        const int slot = ReadIntLine(file);
        if (slot >= 0 && slot < kMusicSlotCount) ReadTextLine(file, music[slot]);
    }
}

// Every "#NEW_STORYSHOWSCRIPT" block, up to the show's capacity, in file order.
void ReadScript(TextFile& file, std::vector<ScriptLine>& script) {
    if (!Rewind(file)) return;
    while (script.size() < static_cast<std::size_t>(kStoryLineCapacity) &&
           FindSection(file, "#NEW_STORYSHOWSCRIPT") == 0) {
        ScriptLine line;
        // A negative start frame wraps to a frame the show never reaches.
        line.time = static_cast<std::uint32_t>(ReadIntLine(file));
        line.command = ReadIntLine(file);
        for (int text = 0; text < kStoryTextCount; ++text) ReadTextLine(file, line.texts[text]);
        line.inUse = 1;
        script.push_back(line);
    }
}

void GlideActor(StoryActor& actor) {
    if (actor.frameCount < actor.lifetime) actor.frameCount += 1;
    if (actor.frameCount < actor.lifetime) {
        const float t = static_cast<float>(actor.frameCount) / static_cast<float>(actor.lifetime);
        const Motion& a = actor.startPose;
        const Motion& b = actor.endPose;
        Motion& now = actor.currentPose;
        now.x = a.x + (b.x - a.x) * t;
        now.y = a.y + (b.y - a.y) * t;
        now.heading = a.heading + (b.heading - a.heading) * t;
        now.speed = a.speed + (b.speed - a.speed) * t;
    } else {
        actor.currentPose = actor.endPose;
    }
}

// Actors are stepped before the lines run, so a new picture shows its start pose for one
// frame before it starts to glide.
void StepActors() {
    std::erase_if(gStoryShow.actors, [](const StoryActor& actor) { return actor.done != 0; });
    for (StoryActor& actor : gStoryShow.actors) {
        GlideActor(actor);
        StepAnimation(actor.player);
        if (actor.frameCount >= actor.lifetime) actor.done = 1;
    }
}

void DrawActors() {
    SetBlend(Blend::Alpha, 255);
    for (const StoryActor& actor : gStoryShow.actors) {
        const Motion& pose = actor.currentPose;
        DrawAnimationAt(actor.player, TruncateToInt(pose.x), TruncateToInt(pose.y), pose.heading, pose.speed);
    }
}

}  // namespace

const Animation* FindOrLoadStoryAnimation(const char* name) {
    const NameRecord wanted = MediaName(name);
    if (!IsBareName(wanted)) return nullptr;
    // A record that was tried keeps its name, so a name that failed once is not tried again
    // and holds its place; once all 256 are taken, further names show nothing.
    for (Animation& animation : gStoryShow.animations) {
        if (!animation.name.set) {
            LoadAnimation(wanted.text, animation);
            animation.name = wanted;
            return animation.loaded ? &animation : nullptr;
        }
        if (std::strcmp(animation.name.text, wanted.text) == 0)
            return animation.loaded ? &animation : nullptr;
    }
    return nullptr;
}

void LoadStoryShow(const NameRecord& name) {
    ResetStoryShow();
    TextFile file = OpenDataFile(kStoryDirectory, name, ".txt");
    if (file.handle == 0) {
        gStoryShow.requestedScene = kSceneTitle;
        gStoryShow.skipTarget = kSceneTitle;
        return;
    }
    NameRecord music[kMusicSlotCount];
    NameRecord fieldName;
    std::vector<ScriptLine> script;
    ReadMusicNames(file, music);
    if (FindSectionFromStart(file, "#USE_FIELD") == 0) ReadTextLine(file, fieldName);
    ReadScript(file, script);
    CloseTextFile(file);

    for (int slot = 0; slot < kMusicSlotCount; ++slot) {
        if (music[slot].set) LoadMusic(slot, music[slot].text);
    }
    if (fieldName.set) LoadGround(fieldName.text);
    // Load steps run in file order, so the last end-show line of the file sets the skip target.
    gStoryShow.lines.reserve(script.size());
    for (const ScriptLine& line : script) {
        gStoryShow.lines.push_back(line);
        ChooseStoryCommand(gStoryShow.lines.back());
    }
    // A damaged show (cut short, or with line ends the reader does not know) must not trap the
    // player: without an end line Escape still leads where a missing show goes, and a show
    // without a single line goes there at once.
    if (gStoryShow.skipTarget == 0) gStoryShow.skipTarget = kSceneTitle;
    if (gStoryShow.lines.empty()) gStoryShow.requestedScene = kSceneTitle;
}

void StoryShowEnter() {
    LoadStoryShow(gPendingStory);
    SortScriptLines(gStoryShow.lines);
    gStoryShow.frame = 0;
    // The field has just loaded its dust settings; only the clouds of the scene before go.
    EmptyDustLists();
}

void StoryAndTutorialCleanup() {
    ClearMap();
    ResetField();
    ResetDust();
    ResetStoryShow();
}

void StoryShowUpdate() {
    gStoryShow.frame += 1;
    StepActors();
    RunDueLines(gStoryShow.lines, gStoryShow.frame);
    FieldStep();
    UpdateDust();
    StepMusicFade();
    if (gInput.escape == -1) gStoryShow.requestedScene = gStoryShow.skipTarget;
}

void StoryShowDraw() {
    SetBlend(Blend::Alpha, 255);
    KitDrawRect(0, 0, kScreenWidth, kScreenHeight, KitColour(0, 0, 0), 1);
    DrawBottomLayers();
    DrawActors();
    DrawDust();
    DrawTopLayersAndFlash();
}

void TraceStoryShow(std::string& out) {
    const StoryShowState& show = gStoryShow;
    AppendToTrace(out)
        .Begin("story")
        .Int("frame", show.frame)
        .Int("lines", static_cast<long long>(show.lines.size()))
        .Int("actors", static_cast<long long>(show.actors.size()))
        .Int("particles", static_cast<long long>(gActors.dust.particles.size()))
        .Int("flash", gField.flash.opacity)
        .Int("requested", show.requestedScene)
        .Int("skip", show.skipTarget)
        .End();
}
