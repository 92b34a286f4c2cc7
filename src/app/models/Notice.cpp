/*
 * Keeps one JSON object behind a shared instance: each update replaces it whole, and the model
 * centre and the reset registry both empty it through the same clear.
 */
#include "app/models/Notice.h"

#include <nlohmann/json.hpp>

#include "app/models/ModelCenter.h"
#include "engine/core/ResetRegistry.h"

Notice& Notice::instance() {
    static Notice notice;
    return notice;
}

// The object is created here and later only assigned to, so the getter can dereference the pointer
// without a check.
Notice::Notice() : noticeData_(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}
Notice::~Notice() = default;

void Notice::update(const nlohmann::json& data) {
    *noticeData_ = data;
}

const nlohmann::json& Notice::getNoticeData() const {
    return *noticeData_;
}

void Notice::clear() {
    *noticeData_ = nlohmann::json::object();
}

namespace {
const ModelCenter::Registration kModel({
    .name = "Notice",
    .update = [](const nlohmann::json& part) { Notice::instance().update(part); },
    .clear = [] { Notice::instance().clear(); },
    .reads = {},
});
const engine::ResetRegistry::Entry kReset{"Notice", engine::ResetRegistry::Layer::Game,
                                          [] { Notice::instance().clear(); }};
}  // namespace
