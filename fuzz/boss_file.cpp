// Fuzzes bosses: any bytes as a boss definition (raw, or with its tags and line ends made easy to
// reach), loaded beside bodies, minions, animations and weapons it may name, placed, and fought
// for a while: its cycle, summons, shots and temporary animations, its body pushed and hurt,
// killed now and then, removed from the list behind its back, and drawn.
#include <cstdint>

#include "actors/actors.h"
#include "actors/boss_units.h"
#include "actors/damage.h"
#include "combat_fixture.h"

using namespace combat_fuzz;

namespace {

void Prepare() {
    PrepareCombat();
    WriteText("data/gameDetail/bullet/f.txt", "#DATA\r\na\r\n6\r\n0\r\n3\r\n2\r\n1\r\n60\r\n1\r\n1\r\n");
    // Bodies with every kind of cycle numbers (long, none, negative, huge) and a minion.
    WriteText("data/gameDetail/unit/body.txt",
              UnitFile("1", "w") +
                  "#EXTRA_DATA_AI_ROUTINE_DATA\r\n1\r\n3\r\n4\r\n2\r\n0\r\n0\r\n0\r\n0,0\r\n"
                  "#EXTRA_DATA_AI_ROUTINE_DATA\r\n2\r\n1\r\n2\r\n3\r\n0\r\n0\r\n0\r\n0,0\r\n");
    WriteText(
        "data/gameDetail/unit/wild.txt",
        UnitFile("1", "fan") +
            "#EXTRA_DATA_AI_ROUTINE_DATA\r\n1\r\n0\r\n-5\r\n2147483647\r\n0\r\n0\r\n0\r\n0,0\r\n"
            "#EXTRA_DATA_AI_ROUTINE_DATA\r\n2\r\n-2147483648\r\n2147483647\r\n1\r\n0\r\n0\r\n0\r\n0,0\r\n");
    WriteText("data/gameDetail/unit/object.txt", UnitFile("16", "none"));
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
    const std::string text = InputText(data, size,
                                       {"#DATA",
                                        "#PLUS_EXTRA_ANIMATION_DATA",
                                        "#PLUS_EXTRA_WEAPON_DATA",
                                        "#PLUS_EXTRA_UNITDETAIL_DATA",
                                        "body",
                                        "wild",
                                        "cw",
                                        "object",
                                        "a",
                                        "w",
                                        "fan",
                                        "mag",
                                        "0",
                                        "1",
                                        "2",
                                        "3",
                                        "10",
                                        "-1",
                                        "2147483647",
                                        "../unit/body"});
    WriteText("data/gameDetail/bossUnit/b.txt", text);

    Connect();
    gGameLinks.switchGenerators = [](bool) {};
    ResetUnitTable();
    ResetBossTable();
    ClearEffects();
    ResetDust();
    LoadEffectSlotList();
    LoadBulletSlotList();
    LoadWeaponSlotList();
    LoadUnitType(gActors.unitTypes[0], "hero");
    BuildUnit(gViruz, gActors.unitTypes[0], Motion{300, 300}, 1);
    gTavin = SpawnUnit(gActors.unitTypes[0], Motion{320, 420}, 1);
    BossUnit& boss = gActors.bosses[mode % kBossCapacity];
    if (LoadBoss(boss, "b") == 0) {
        if (FindBossByName("b") != &boss || !AnyBossStanding()) __builtin_trap();
        PlaceBoss(boss, Motion{700, 380, 0, 0, 0, (mode & 2) ? -1.0f : 3.1415f});
        for (int frame = 0; frame < 60; ++frame) {
            UpdateUnits();
            UpdateBullets();
            Unit* body = BossBody(boss);
            if (body != nullptr && frame % 7 == 3) ApplyDamage(mode & 4 ? 1 : 40, *body, 1);
            if (frame == 20) PlaceBoss(boss, Motion{600, 300});
            UpdateBoss(boss);
            // Killed after the boss's step: the next unit update drops it before the boss looks.
            if (Unit* fallen = BossBody(boss); fallen != nullptr && frame == 40 && (mode & 8))
                fallen->dead = true;
            UpdateEffects();
            if (frame % 10 == 0) {
                DrawUnits();
                DrawBullets();
                DrawEffects();
            }
        }
    }
    ClearBullets();
    ResetUnitTable();
    ResetBossTable();
    ResetWeaponTable();
    ClearEffects();
    ResetDust();
    gGameLinks = GameLinks{};
    KitFreeAllImages(0);
    return 0;
}
