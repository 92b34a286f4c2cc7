/*
 * Reads the picture size file and installs its table in the engine's PictureSizes; a missing or
 * undecodable file is treated as an empty object, so a table is handed over in either case.
 */
#include "app/config/PictureSizeTable.h"

#include <nlohmann/json.hpp>

#include "app/config/ConfigFile.h"
#include "engine/core/ParseCache.h"
#include "engine/media/PictureSizes.h"

namespace {
constexpr const char* kFile = "config/pictureSizes.json";
}

void loadPictureSizeTable() {
    using engine::PictureSizes;
    auto file = readConfigText(kFile);
    if (!file) {
        PictureSizes::instance().load(nlohmann::json::object(), kFile);
        return;
    }
    // Static, so that the cache outlives the call and a later load can reuse what was parsed.
    static engine::ParseCache<PictureSizes::Table> parsed;
    PictureSizes::instance().use(parsed.get(file->path, file->text, [](const std::string& text) {
        auto table = decodeConfigJson(kFile, text);
        return PictureSizes::parse(table ? *table : nlohmann::json::object(), kFile);
    }));
}
