// Pictures' headers (engine/media/ImageInfo): the pixel size of a PNG, JPEG or WebP file read without
// decoding it.
//
// Properties beyond not crashing:
// - a size answered is made of finite, non-negative numbers;
// - the size comes from the header alone: bytes appended to a file whose size was answered change nothing.

#include <cmath>

#include "FuzzTarget.h"
#include "engine/media/ImageInfo.h"

namespace {

void run(std::string_view input) {
    const auto size = engine::readImageSize(fuzz::writeScratch("picture", input));
    if (!size) return;
    fuzz::require(
        std::isfinite(size->width) && std::isfinite(size->height) && size->width >= 0 && size->height >= 0,
        "a size is finite and not negative");
    const auto longer =
        engine::readImageSize(fuzz::writeScratch("picture", std::string(input) + std::string(16, '\xff')));
    fuzz::require(longer && longer->width == size->width && longer->height == size->height,
                  "bytes after the header change no size");
}

const fuzz::Targets::Registration registration{{"images", {}, run}};

}  // namespace
