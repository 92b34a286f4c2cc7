#pragma once
// Mask pictures for the alpha-mask effect: ETC1 ".pkm" files, the form in which alpha channels ship
// beside sheets whose texture has none, or any picture file SDL2_image reads. A mask's brightness is
// the alpha it gives (times its own alpha, for a picture that has one).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "engine/render/PixelEffects.h"

namespace engine {

// Nothing when the bytes are no ETC1 ".pkm" file or are cut short.
std::optional<AlphaImage> decodePkmAlpha(std::span<const std::uint8_t> bytes);
// Nothing when the file cannot be read or decoded.
std::optional<AlphaImage> loadAlphaMask(const std::filesystem::path& file);

}  // namespace engine
