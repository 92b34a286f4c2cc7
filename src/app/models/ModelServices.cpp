/*
 * Keeps one replaceable function for each outside service and forwards the models' calls to it.
 * Each call looks at its slot afresh: a filled slot gets the call, an empty one leads to the
 * built-in default, which computes an answer or writes a log line. Services can therefore be set
 * in any order and at any time, and passing an empty function to a setter brings the default back.
 */
#include "app/models/ModelServices.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/media/FontCache.h"
#include "engine/media/TextLayout.h"

namespace {

// An empty function means "use the default", so a new service needs a test for that before its
// slot is called; calling an empty `std::function` throws.
struct Services {
    ModelServices::ServerTime serverTime;
    ModelServices::Text text;
    ModelServices::TextWidth textWidth;
    ModelServices::Toast tips;
    ModelServices::RedPoint redPoint;
    ModelServices::PowerToast warPointTips;
    ModelServices::UserReport userReport;
};

// Created on first use, so a setter may run before this file's own statics are ready.
Services& services() {
    static Services current;
    return current;
}

}  // namespace

long long ModelServices::serverTime() {
    if (services().serverTime) return services().serverTime();
    // Rounds down to whole seconds: 12.9 becomes 12.
    return static_cast<long long>(std::floor(engine::Clock::current().now()));
}

void ModelServices::setServerTime(ServerTime serverTime) {
    services().serverTime = std::move(serverTime);
}

std::string ModelServices::text(const std::string& key, const std::vector<std::string>& values) {
    if (services().text) return services().text(key, values);
    return key;
}

void ModelServices::setText(Text text) {
    services().text = std::move(text);
}

double ModelServices::textWidth(const std::string& text, double fontSize) {
    if (services().textWidth) return services().textWidth(text, fontSize);
    // The font cache is asked for a whole size of at least 1: 23.5 becomes 24, and 0.3 rounds to 0
    // and is raised to 1.
    const int pointSize = std::max(1, static_cast<int>(std::lround(fontSize)));
    return engine::TextLayout::layout(text, engine::FontCache::instance().fallback(pointSize)).width;
}

void ModelServices::setTextWidth(TextWidth textWidth) {
    services().textWidth = std::move(textWidth);
}

void ModelServices::tips(const std::string& text) {
    if (services().tips)
        services().tips(text);
    else
        engine::log("tips: ", text);
}

void ModelServices::setTips(Toast tips) {
    services().tips = std::move(tips);
}

// Shares one slot with `redPointLater`; the missing delay is what marks the change as immediate.
void ModelServices::redPoint(const std::string& key, bool on) {
    if (services().redPoint)
        services().redPoint(key, on, std::nullopt);
    else
        engine::log("red point ", key, on ? " on" : " off");
}

void ModelServices::redPointLater(const std::string& key, bool on, double seconds) {
    if (services().redPoint)
        services().redPoint(key, on, seconds);
    else
        engine::log("red point ", key, on ? " on" : " off", " in ", seconds, " s");
}

void ModelServices::setRedPoint(RedPoint redPoint) {
    services().redPoint = std::move(redPoint);
}

void ModelServices::warPointTips(double change) {
    if (services().warPointTips)
        services().warPointTips(change);
    else
        engine::log("warPointTips: ", change);
}

void ModelServices::setWarPointTips(PowerToast warPointTips) {
    services().warPointTips = std::move(warPointTips);
}

void ModelServices::setLoginUserInfo(const std::string& logType) {
    if (services().userReport)
        services().userReport(logType);
    else
        engine::log("setLoginUserInfo: ", logType);
}

void ModelServices::setUserReport(UserReport report) {
    services().userReport = std::move(report);
}

// Replacing the whole struct also releases whatever the set functions had captured, and covers
// slots added later.
void ModelServices::reset() {
    services() = Services{};
}

namespace {
const engine::ResetRegistry::Entry kReset{"ModelServices", engine::ResetRegistry::Layer::Game,
                                          [] { ModelServices::reset(); }};
}  // namespace
