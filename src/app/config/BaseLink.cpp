#include "app/config/BaseLink.h"

namespace {
struct Links {
    BaseLink::ServerTimeSource serverTime;
    BaseLink::ZoneSink zoneSink;
    long long zone = 0;
};

Links& links() {
    static Links value;
    return value;
}
}  // namespace

double BaseLink::serverTime() {
    return links().serverTime ? links().serverTime() : 0;
}

void BaseLink::setServerTimeSource(ServerTimeSource source) {
    links().serverTime = std::move(source);
}

void BaseLink::setCurZoneID(long long zoneId) {
    links().zone = zoneId;
    if (links().zoneSink) links().zoneSink(zoneId);
}

long long BaseLink::curZoneID() {
    return links().zone;
}

void BaseLink::setZoneSink(ZoneSink sink) {
    links().zoneSink = std::move(sink);
}

void BaseLink::reset() {
    links() = Links{};
}
