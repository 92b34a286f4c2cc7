#pragma once
// The development opener form of a row of an alliance list (the join list, the search list): the test
// server's search answered first, so that the list holds the alliances, then the row made for the list's
// place given and the alliance id at that place.

#include <nlohmann/json.hpp>

#include "app/dev/DevOpener.h"
#include "app/network/GameRequests.h"

inline DevOpener::Form allianceRowOpener() {
    return {.arguments = {{"index", DevOpener::Kind::Number}, {"allianceId", DevOpener::Kind::Number}},
            .sample = "2,7102",
            .request = [](const nlohmann::json&, DevOpener::Ready ready) {
                GameRequests::unguarded().searchAlliance("Gale", DevOpener::whenAnswered(std::move(ready)));
            }};
}
