// The program's mirror of the kit's blend state.
#include "media/blend_state.h"

#include "kit/kit.h"

BlendState gBlend;

void SetBlend(Blend mode, int param) {
    gBlend.mode = mode;
    gBlend.param = param;
    KitSetBlend(static_cast<int>(mode), param);
}
