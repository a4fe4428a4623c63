// Which renderer draws the window. OpenGL is the first choice on real graphics hardware; when
// the only OpenGL there is runs on the processor (Mesa's llvmpipe, softpipe or swrast), SDL's
// own software renderer is several times cheaper. QUORVANE_RENDERER=software|accelerated
// forces either.
#pragma once

#include <string>

enum class RendererChoice { Automatic, Software, Accelerated };

// The value of QUORVANE_RENDERER (nullptr when unset); anything unknown is Automatic.
RendererChoice RendererChoiceFrom(const char* setting);

// True when an OpenGL renderer string names a rasteriser that runs on the processor.
bool IsProcessorRasteriser(const char* glRenderer);

// True when `devices` (normally "/dev") holds a graphics device OpenGL could drive: a DRM
// node under dri/, the NVIDIA driver's control node, or WSL's graphics node. Without one,
// OpenGL can only run on the processor, and is not even loaded.
bool HasGraphicsDevice(const std::string& devices);
