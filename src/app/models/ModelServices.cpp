#include "app/models/ModelServices.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

namespace {

struct Services {
    ModelServices::ServerTime serverTime;
    ModelServices::Text text;
    ModelServices::TextWidth textWidth;
    ModelServices::Toast tips;
};

Services& services() {
    static Services current;
    return current;
}

}  // namespace

long long ModelServices::serverTime() {
    if (services().serverTime) return services().serverTime();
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
    return estimateTextWidth(text, fontSize);
}

void ModelServices::setTextWidth(TextWidth textWidth) {
    services().textWidth = std::move(textWidth);
}

double ModelServices::estimateTextWidth(const std::string& text, double fontSize) {
    double width = 0;
    for (unsigned char c : text) {
        if (c < 0x80)
            width += fontSize / 2;
        else if ((c & 0xC0) != 0x80)  // the lead byte of a multi-byte character
            width += fontSize;
    }
    return width;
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

void ModelServices::reset() {
    services() = Services{};
}

namespace {
const engine::ResetRegistry::Entry kReset{"ModelServices", engine::ResetRegistry::Layer::Game,
                                          [] { ModelServices::reset(); }};
}  // namespace
