// The program's mirror of the kit's blend state.
#include "media/blend_state.h"

#include "kit/kit.h"

BlendState gBlend;

void SetBlend(int mode, int param) {
    gBlend.mode = mode;
    gBlend.param = param;
    KitSetBlend(mode, param);
}
