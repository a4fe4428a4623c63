// The frame pacing's millisecond clock: the real one, or a virtual one that only moves when
// the game sleeps (headless runs never wait).
#pragma once

void ClockUseVirtual(bool isVirtual);
