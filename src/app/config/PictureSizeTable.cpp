#include "app/config/PictureSizeTable.h"

#include <nlohmann/json.hpp>

#include "app/config/ConfigFile.h"
#include "engine/media/PictureSizes.h"

namespace {
constexpr const char* kFile = "config/pictureSizes.json";
}

void loadPictureSizeTable() {
    auto table = readConfigJson(kFile);
    engine::PictureSizes::instance().load(table ? *table : nlohmann::json::object(), kFile);
}
