#pragma once
// The opener form of a common dialog frame, which the dialog it frames gives a title: the frame alone,
// titled with the text of its one argument.

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/GameTable.h"
#include "app/core/ui/BaseUi.h"
#include "app/dev/DevOpener.h"
#include "engine/core/JsonRead.h"

template <class Frame>
DevOpener::Form devTitledFrame() {
    return {.arguments = {{"title", DevOpener::Kind::Text}},
            .sample = "Rewards",
            .make = [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
                auto frame = BaseUi::make<Frame>();
                frame->setTitle(engine::valueText(listAt(args, 1)));
                return frame;
            }};
}
