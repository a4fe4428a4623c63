// The program's copy of the blend state last asked of the kit.
#pragma once

// Drawing code that changes the blend for a while stores the new pair here and puts the old
// pair back afterwards. Lives for the whole run.
struct BlendState {
    int mode = 0;     // 0 none, 1 alpha, 2 additive
    int param = 255;  // opacity or strength 0..255
};
extern BlendState gBlend;

// Sets both the kit's blend and gBlend.
void SetBlend(int mode, int param);
