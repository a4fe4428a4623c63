// The palette's hues as light / base / shade triples, for two-tone shading.
#pragma once

#include "draw_kit.h"

namespace tones {
inline constexpr Tones cream{palette::creamLight, palette::cream, palette::creamShade};
inline constexpr Tones paper{palette::white, palette::creamLight, palette::cream};
inline constexpr Tones tomato{palette::tomatoLight, palette::tomato, palette::tomatoShade};
inline constexpr Tones butter{palette::butterLight, palette::butter, palette::butterShade};
inline constexpr Tones herb{palette::herbLight, palette::herb, palette::herbShade};
inline constexpr Tones berry{palette::berryLight, palette::berry, palette::berryShade};
inline constexpr Tones sky{palette::skyLight, palette::sky, palette::nightLight};
inline constexpr Tones night{palette::nightLight, palette::night, palette::nightShade};
inline constexpr Tones steel{palette::steelLight, palette::steel, palette::steelShade};
inline constexpr Tones wood{palette::woodLight, palette::wood, palette::woodShade};
// The wandering jelly slimes of the picnic.
inline constexpr Tones slime{Mix(palette::herbLight, palette::creamLight, 0.4), palette::herbLight,
                             palette::herb};
inline constexpr Tones jam{palette::glowPink, Mix(palette::tomato, palette::berry, 0.35),
                           Mix(palette::tomatoShade, palette::berryShade, 0.5)};
// Greyed cream for controls that cannot be used yet, and the ink written on them.
inline constexpr Tones ash{Mix(palette::steel, palette::creamLight, 0.5),
                           Mix(palette::steel, palette::steelShade, 0.35), palette::steelShade};
inline constexpr Tones ashText{palette::creamLight, Mix(palette::steel, palette::creamLight, 0.4),
                               palette::steel};
inline constexpr Colour ashInk = Mix(palette::steelShade, palette::steelDeep, 0.5);
}  // namespace tones
