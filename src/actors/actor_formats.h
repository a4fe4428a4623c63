// The formats of the actors' definition files, each read by its loader through the table and
// walked by the data checker. What a loader fills while reading is its own record.
#pragma once

#include "media/format_table.h"

struct BulletLoad;
extern const FormatTable<BulletLoad> kBulletFormat;

struct UnitLoad;
extern const FormatTable<UnitLoad> kUnitFormat;

struct WeaponLoad;
extern const FormatTable<WeaponLoad> kWeaponFormat;

struct EffectLoad;
extern const FormatTable<EffectLoad> kEffectFormat;

struct BossLoad;
extern const FormatTable<BossLoad> kBossFormat;

struct DustLoad;
extern const FormatTable<DustLoad> kDustFormat;
