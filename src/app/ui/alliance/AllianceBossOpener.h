#pragma once
// The development opener form of a screen made from the alliance's bosses (the boss page, the damage
// ranking): the alliance entered, then the bosses asked for, and the screen made for the boss at the
// place given from the sorted list of the reply.

#include <nlohmann/json.hpp>

#include "app/core/ui/BaseUi.h"
#include "app/dev/DevOpener.h"
#include "app/network/GameRequests.h"
#include "app/ui/alliance/AllianceBossDialog.h"
#include "engine/core/JsonRead.h"

template <class Screen>
DevOpener::Form allianceBossOpener() {
    return {.arguments = {{"place", DevOpener::Kind::Number}},
            .sample = "1",
            .request = DevOpener::after(
                [](const nlohmann::json&, DevOpener::Ready ready) {
                    GameRequests::unguarded().initAlliance(DevOpener::whenAnswered(std::move(ready)));
                },
                DevOpener::keepingReply([](engine::ReplyCallback done) {
                    GameRequests::unguarded().reqAllianceBossInfo(std::move(done));
                })),
            .make = [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
                return BaseUi::make<Screen>(static_cast<int>(engine::wholeOr(args.at(0), 1, "place")),
                                            AllianceBossDialog::sortedBosses(engine::member(
                                                engine::member(DevOpener::keptReply(), "data"), "bossinfo")));
            }};
}
