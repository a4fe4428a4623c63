// The one palette every picture of the game is painted from.
#pragma once

#include <cstdint>

// Channels run from 0 to 1 and alpha defaults to 1, so Colour{} is opaque black.
struct Colour {
    double r = 0, g = 0, b = 0, a = 1;
};

// Red comes from bits 16-23, green from 8-15 and blue from 0-7, each divided by 255 so that 0xff
// becomes 1.0; bits above 23 are ignored and alpha passes straight through.
constexpr Colour Hex(std::uint32_t rgb, double alpha = 1.0) {
    return Colour{((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

// Keeps the colour and replaces alpha, as in WithAlpha(palette::outline, 0.2) for the steamling's
// shadow.
constexpr Colour WithAlpha(Colour c, double alpha) {
    return Colour{c.r, c.g, c.b, alpha};
}

// Blends all four channels in a straight line: t = 0 gives a, t = 1 gives b, and Mix(a, b, 0.3)
// goes 30% of the way. t is not clamped, so values outside 0..1 go past either end.
constexpr Colour Mix(Colour a, Colour b, double t) {
    return Colour{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Each hue comes as light / base / shade so two-tone shading never invents a colour. Outlines
// are a dark warm brown: pure black looks harsh against the creams.
namespace palette {

// inline constexpr gives each colour one definition, computed at compile time and shared by every
// file that includes this header.
inline constexpr Colour outline = Hex(0x3a2219);
inline constexpr Colour outlineSoft = Hex(0x6b4030);

inline constexpr Colour creamLight = Hex(0xfffaee);
inline constexpr Colour cream = Hex(0xfff0d2);
inline constexpr Colour creamShade = Hex(0xeed3a4);
// Cream alone has a fourth step, deeper than its shade.
inline constexpr Colour creamDeep = Hex(0xcfa772);

inline constexpr Colour tomatoLight = Hex(0xff8c6e);
inline constexpr Colour tomato = Hex(0xe8503a);
inline constexpr Colour tomatoShade = Hex(0xad2f26);

inline constexpr Colour butterLight = Hex(0xfff1a6);
inline constexpr Colour butter = Hex(0xffd04f);
inline constexpr Colour butterShade = Hex(0xe89a2e);

inline constexpr Colour herbLight = Hex(0xbdeb7f);
inline constexpr Colour herb = Hex(0x6cbf47);
inline constexpr Colour herbShade = Hex(0x3b8a3a);

inline constexpr Colour berryLight = Hex(0xd2a4f0);
inline constexpr Colour berry = Hex(0x9152c2);
inline constexpr Colour berryShade = Hex(0x5e2e8a);

// Sky has a light and a base but no shade entry.
inline constexpr Colour skyLight = Hex(0xa9d8f5);
inline constexpr Colour sky = Hex(0x5fa8e0);

inline constexpr Colour nightLight = Hex(0x5d7bc0);
inline constexpr Colour night = Hex(0x2d4078);
inline constexpr Colour nightShade = Hex(0x18213f);

// Kitchen metal: warm silver for spoons, pans and kettles.
inline constexpr Colour steelLight = Hex(0xffffff);
// steelLight is built from the same value as white, so the lit side of metal is plain white.
inline constexpr Colour steel = Hex(0xdcd8d2);
inline constexpr Colour steelShade = Hex(0x9c968f);
inline constexpr Colour steelDeep = Hex(0x6f6a66);

inline constexpr Colour woodLight = Hex(0xd9a066);
inline constexpr Colour wood = Hex(0xb0713f);
inline constexpr Colour woodShade = Hex(0x7a4526);

inline constexpr Colour white = Hex(0xffffff);
// Additive light: glows, sparkles, magic.
inline constexpr Colour glowWarm = Hex(0xffe7a0);
inline constexpr Colour glowPink = Hex(0xff9fd0);
inline constexpr Colour glowMint = Hex(0xa8ffd8);

// The palette as a list, for the contact sheet's swatches.
struct NamedColour {
    // The constant's own identifier as text, used to label its swatch.
    const char* name;
    Colour colour;
};
// Entries follow the declaration order above; a colour added to the namespace appears on the
// contact sheet only if it is also listed here.
inline constexpr NamedColour swatches[] = {
    {"outline", outline},
    {"outlineSoft", outlineSoft},
    {"creamLight", creamLight},
    {"cream", cream},
    {"creamShade", creamShade},
    {"creamDeep", creamDeep},
    {"tomatoLight", tomatoLight},
    {"tomato", tomato},
    {"tomatoShade", tomatoShade},
    {"butterLight", butterLight},
    {"butter", butter},
    {"butterShade", butterShade},
    {"herbLight", herbLight},
    {"herb", herb},
    {"herbShade", herbShade},
    {"berryLight", berryLight},
    {"berry", berry},
    {"berryShade", berryShade},
    {"skyLight", skyLight},
    {"sky", sky},
    {"nightLight", nightLight},
    {"night", night},
    {"nightShade", nightShade},
    {"steelLight", steelLight},
    {"steel", steel},
    {"steelShade", steelShade},
    {"steelDeep", steelDeep},
    {"woodLight", woodLight},
    {"wood", wood},
    {"woodShade", woodShade},
    {"glowWarm", glowWarm},
    {"glowPink", glowPink},
    {"glowMint", glowMint},
};

}  // namespace palette
