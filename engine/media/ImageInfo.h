#pragma once
// The pixel size of a picture file read from its header (PNG, JPEG, WebP), without decoding it, so that
// headless runs size sprites as a renderer would.

#include <filesystem>
#include <optional>

#include "engine/core/Geometry.h"

namespace engine {

std::optional<Size> readImageSize(const std::filesystem::path& file);

}  // namespace engine
