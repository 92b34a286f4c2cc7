/*
 * Takes in the viewed player's paintings and passes them to `PaintingRecords`, which does the
 * lookups and builds the picture paths.
 */
#include "app/models/OtherPainting.h"

#include <nlohmann/json.hpp>

#include "app/models/ModelCenter.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

OtherPainting& OtherPainting::instance() {
    static OtherPainting model;
    return model;
}

// A part that is not an object leaves the earlier paintings in place. An object without `info` is
// accepted, and `set` then receives null.
void OtherPainting::update(const nlohmann::json& data) {
    if (!data.is_object()) {
        engine::log("OtherPainting: the painting part is not a record; it is ignored");
        return;
    }
    records_.set(engine::member(data, "info"));
}

namespace {
const ModelCenter::Registration kModel({
    .name = "OtherPainting",
    .dataKey = "otherpainting",
    .update = [](const nlohmann::json& part) { OtherPainting::instance().update(part); },
});
const engine::ResetRegistry::Entry kReset{"OtherPainting", engine::ResetRegistry::Layer::Game,
                                          [] { OtherPainting::instance().reset(); }};
}  // namespace
