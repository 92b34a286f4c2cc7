// Sprite-sheet descriptions (engine/media/PropertyList and SpriteFrameCache): the property list of a
// sheet and the frames it adds.
//
// Properties beyond not crashing:
// - a text that is no property list adds no frame;
// - the frames of a sheet are added once: adding the same sheet again adds nothing, and removing the
//   sheet's frames leaves the cache as it was before the sheet came.

#include "FuzzTarget.h"
#include "engine/media/PropertyList.h"
#include "engine/media/SpriteFrameCache.h"

namespace {

void run(std::string_view input) {
    auto& frames = engine::SpriteFrameCache::instance();
    frames.reset();
    const std::string path = fuzz::writeScratch("sheet.plist", input);
    const bool added = frames.addSpriteFramesWithFile(path, "sheet.png");
    const std::size_t count = frames.size();
    if (!engine::parsePropertyList(input)) fuzz::require(!added && count == 0, "no list adds no frame");
    frames.addSpriteFramesWithFile(path, "sheet.png");
    fuzz::require(frames.size() == count, "a sheet's frames are added once");
    frames.removeSpriteFramesFromFile(path);
    fuzz::require(frames.size() == 0, "removing the sheet's frames empties the cache");
}

const fuzz::Targets::Registration registration{{"sheets", {"tests/**/*.plist"}, run}};

}  // namespace
