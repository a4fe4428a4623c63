// Fuzzes units: any bytes as a unit definition (raw, or with its tags and line ends made easy
// to reach), then spawned at several levels beside two characters, stepped, pushed, scanned,
// hurt, killed, levelled and drawn for a few frames on a light or dark stage.
#include <cstdint>
#include <cstring>

#include "actors/actors.h"
#include "actors/damage.h"
#include "actors/dust.h"
#include "actors/effects.h"
#include "actors/game_links.h"
#include "actors/units.h"
#include "ground/collision_map.h"
#include "scenery_fixture.h"

using namespace scenery_fuzz;

namespace {

// Character 1, built directly and never spawned into the live unit list.
Unit gViruz;
// Character 2, a handle into the live list, looked up through the list each time it is needed.
UnitHandle gTavin;
bool gDark = false;

// Installs the links that units call back into: characters 1 and 2 map to the two units above and
// any other number to none, the dark flag is read from gDark, and drops do nothing.
void Connect() {
    gGameLinks = GameLinks{};
    gGameLinks.standingCharacter = [](int c) -> Unit* {
        return c == 1 ? &gViruz : c == 2 ? gActors.units.Get(gTavin) : nullptr;
    };
    gGameLinks.characterOf = [](const Unit* u) { return u == &gViruz ? 1 : u == gActors.units.Get(gTavin) ? 2 : 0; };
    gGameLinks.darkStage = [] { return gDark; };
    gGameLinks.dropFood = [](int, const Motion&) {};
    gGameLinks.dropWeaponItem = [](const Motion&, const WeaponInstance&) {};
}

void Prepare() {
    PrepareScenery();
    WritePicture("data/graphic/animation/walk.png", 64, 16);
    WriteText("data/graphic/animation/walk.txt",
              "#DATA\r\n8\r\n8\r\n1\r\n8\r\n16\r\n2\r\n1\r\n#DIR_DATA\r\n8\r\n0\r\n");
    WriteText("data/gameDetail/effectGraphic/e.txt",
              "#DATA\r\na\r\n1\r\n2\r\n#EXTRA_SPREAD_EFFECT\r\n3\r\n0.5\r\n1\r\n1\r\n");
    WriteText("data/gameDetail/effectGraphic/_slotList.txt", "e\r\nplayerLevelUp\r\n");
    WriteText("data/gameDetail/effectGraphic/playerLevelUp.txt",
              "#DATA\r\na\r\n0\r\n0\r\n#EXTRA_DATA_SOUND\r\ns\r\n");
    WriteText("data/gameDetail/unit/tavin.txt",
              "#DATA\r\nwalk\r\n0\r\n1\r\n100\r\n1\r\n20\r\n5\r\n1\r\n5\r\n10\r\n0\r\n2\r\n0\r\n0\r\n0\r\nx\r"
              "\n0\r\n0\r\n0\r\n");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool prepared = false;
    if (!prepared) {
        Prepare();
        prepared = true;
    }
    if (size == 0) return 0;
    const std::uint8_t mode = data[0];
    const std::string text =
        InputText(data, size,
                  {"#DATA", "#EXTRA_DATA_AI_ROUTINE_DATA", "#EXTRA_DATA_EFFECT", "#EXTRA_DATA_DUST",
                   "#EXTRA_WEAPON_DROP_UNIT", "#OK_FLOATING_UNIT", "walk", "e", "1", "10", "-1"});
    WriteText("data/gameDetail/unit/f.txt", text);

    Connect();
    // Mode bit 2 makes the stage dark.
    gDark = (mode & 2) != 0;
    // The tables persist between inputs, so everything is cleared before this input's types load.
    ResetUnitTable();
    ClearEffects();
    ResetDust();
    LoadEffectSlotList();
    UnitType& tavinType = gActors.unitTypes[0];
    UnitType& type = gActors.unitTypes[1];
    LoadUnitType(tavinType, "tavin");
    // A load that returns 0 must leave the fuzzed type findable by name at slot 1.
    if (LoadUnitType(type, "f") == 0 && FindUnitType("f") != &type) __builtin_trap();
    BuildUnit(gViruz, tavinType, Motion{500, 300}, 1);
    gTavin = SpawnUnit(tavinType, Motion{520, 420}, 1);
    if (type.inUse) {
        // The levels include zero, negative and extreme values; (mode + i) % 7 lets the mode byte
        // shift which spawn gets which level.
        const int levels[] = {1, 3, 0, -7, 1000000, INT32_MAX, INT32_MIN};
        for (int i = 0; i < 24; ++i) {
            // x spans -80 to 1119 and y spans -60 to 839, so some units start off the stage; for i
            // = 13, x is 1261 % 1200 - 80 = -19.
            Motion m{static_cast<float>((i * 97) % 1200) - 80.0f, static_cast<float>((i * 53) % 900) - 60.0f};
            m.heading = i * 0.3f;
            SpawnUnit(type, m, levels[(mode + i) % 7]);
        }
    }
    for (int frame = 0; frame < 30; ++frame) {
        UpdateUnits();
        UpdateEffects();
        NeighbourScan scan = StartNeighbourScan(500, 400, 30);
        while (Unit* u = NextNeighbour(scan)) ApplyDamage(frame * 3 - 10, *u, frame % 3);
        if (Unit* t = gActors.units.Get(gTavin)) GainExperience(frame * 40, *t);
        // Empty is checked first so the index never takes a modulo of zero; only a unit of the
        // fuzzed type gets the huge experience.
        if (!gActors.units.Empty() && gActors.units.At(frame % gActors.units.Size()).type == &type)
            GainExperience(INT32_MAX / 2, gActors.units.At(frame % gActors.units.Size()));
        NearestEnemyUnit(gViruz);
        AnyEnemyPresent();
        if (frame % 10 == 0) {
            DrawUnits();
            DrawHitPointBars();
            DrawHitPointBar(gViruz);
            DrawEffects();
        }
    }
    ResetUnitTable();
    ClearEffects();
    ResetDust();
    // The links are cleared too, so their lambdas do not outlive this input's units.
    gGameLinks = GameLinks{};
    KitFreeAllImages(0);
    return 0;
}
