// The program's copy of the blend state last asked of the kit.
#pragma once

// Drawing code that changes the blend for a while stores the new pair here and puts the old
// pair back afterwards. Lives for the whole run.
// The kit's blend modes by name; data files choose them by these numbers.
enum class Blend : int { None = 0, Alpha = 1, Add = 2 };

struct BlendState {
    Blend mode = Blend::None;
    int param = 255;  // opacity (alpha) or strength (additive), 0..255
};
extern BlendState gBlend;

// Sets both the kit's blend and gBlend.
void SetBlend(Blend mode, int param);
// A mode number read from a data file; numbers the kit does not know are passed on as they are.
inline Blend BlendFromNumber(int number) {
    return static_cast<Blend>(number);
}
