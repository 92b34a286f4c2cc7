/*
 * Stores the latest `newcomment` record for the prompt to read, replacing it on each update and
 * emptying it on reset.
 */
#include "app/models/EventNewComment.h"

#include "app/models/ModelCenter.h"
#include "engine/core/ResetRegistry.h"

EventNewComment& EventNewComment::instance() {
    static EventNewComment comment;
    return comment;
}

void EventNewComment::update(const nlohmann::json& record) {
    // Anything but an object, null included, becomes an empty object, so readers of
    // `getNewCommentData` can look up members without checking the type first.
    eventNewCommentData_ = record.is_object() ? record : nlohmann::json::object();
}

void EventNewComment::reset() {
    eventNewCommentData_ = nlohmann::json::object();
}

namespace {
const ModelCenter::Registration kModel({
    .name = "EventNewComment",
    .dataKey = "newcomment",
    .update = [](const nlohmann::json& part) { EventNewComment::instance().update(part); },
    .accountReset = [] { EventNewComment::instance().reset(); },
});
const engine::ResetRegistry::Entry kReset{"EventNewComment", engine::ResetRegistry::Layer::Game,
                                          [] { EventNewComment::instance().reset(); }};
}  // namespace
