#pragma once
// The development opener form of a screen made for one member of the player's alliance (the member's
// card, the member's details): the alliance entered, then the screen made for the member at the list
// place given.

#include <nlohmann/json.hpp>

#include "app/dev/DevOpener.h"
#include "app/network/GameRequests.h"

inline DevOpener::Form allianceMemberOpener() {
    return {
        .arguments = {{"index", DevOpener::Kind::Number}, {"member", DevOpener::Kind::Json}},
        .sample =
            R"(2,{"uid":100002,"name":"Captain Harbour","pic":3,"mililevel":4,"level":48,"warpoint":39100,"ctv":1200,"tctv":6400,"po":1,"day":1,"joint":0})",
        .request = [](const nlohmann::json&, DevOpener::Ready ready) {
            GameRequests::unguarded().initAlliance(DevOpener::whenAnswered(std::move(ready)));
        }};
}
