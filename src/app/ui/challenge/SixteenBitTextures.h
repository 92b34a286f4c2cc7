#pragma once
// While it lives, textures made are 16-bit RGB565; the default 32-bit RGBA8888 comes back when it goes,
// also when a picture failed to load. The campaign's large map pictures load inside one.

#include "app/scenes/MainScene.h"

class SixteenBitTextures {
  public:
    SixteenBitTextures() { useTexturePixelFormat("565"); }
    ~SixteenBitTextures() { useTexturePixelFormat("8888"); }
    SixteenBitTextures(const SixteenBitTextures&) = delete;
    SixteenBitTextures& operator=(const SixteenBitTextures&) = delete;
};
