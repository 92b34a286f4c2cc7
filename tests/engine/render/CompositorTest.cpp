// The compositor on its own canvas: a fill laid over a whole clear is folded into the clear, and must give
// the pixels that blending it onto the cleared canvas gives.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/render/Compositor.h"

namespace {

using engine::Color4B;
using engine::Compositor;

constexpr int kWidth = 64, kHeight = 48;

struct Canvas {
    Canvas() : surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)) {}
    ~Canvas() { SDL_FreeSurface(surface); }
    std::vector<std::uint32_t> pixels() const {
        std::vector<std::uint32_t> out(std::size_t(kWidth) * kHeight);
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(&out[std::size_t(y) * kWidth],
                        static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch, kWidth * 4);
        return out;
    }
    SDL_Surface* surface;
};

// Draws the fills after a clear, folded or (with a flush between) blended one by one.
std::vector<std::uint32_t> draw(const std::vector<Color4B>& fills, bool blended,
                                const pixman_region32_t* damage) {
    Canvas canvas;
    SDL_FillRect(canvas.surface, nullptr, 0xff336699);
    {
        Compositor compositor(*canvas.surface);
        compositor.setClip({0, 0, kWidth, kHeight});
        compositor.setDamage(damage);
        compositor.clear();
        if (blended) compositor.flush();
        for (Color4B colour : fills)
            compositor.fill({-4, -4, kWidth + 8, kHeight + 8}, colour);
        compositor.fill({10, 10, 5, 5}, {255, 255, 255, 128});
        compositor.flush();
    }
    return canvas.pixels();
}

TEST(Compositor, AFillOverAWholeClearGivesThePixelsOfBlendingIt) {
    pixman_region32_t damage;
    pixman_region32_init_rect(&damage, 8, 6, 30, 20);
    const std::vector<std::vector<Color4B>> cases = {
        {{0, 0, 0, 216}},
        {{200, 120, 40, 190}, {0, 0, 0, 216}},
        {{255, 255, 255, 1}, {10, 250, 90, 254}, {90, 10, 200, 255}},
    };
    for (const auto& fills : cases) {
        EXPECT_EQ(draw(fills, false, nullptr), draw(fills, true, nullptr)) << fills.size() << " fills";
        EXPECT_EQ(draw(fills, false, &damage), draw(fills, true, &damage))
            << fills.size() << " fills, damaged";
    }
    pixman_region32_fini(&damage);
}

}  // namespace
