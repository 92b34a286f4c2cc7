#pragma once
// The development opener's form of a page of a growth dialog's pager (a ship's or a part's): made empty,
// then shown the own ship or part given by id, as its dialog shows it.

#include <memory>
#include <nlohmann/json.hpp>

#include "app/config/gameConfig/GameTable.h"
#include "app/core/ui/BaseUi.h"
#include "app/dev/DevOpener.h"
#include "engine/core/JsonRead.h"

template <class Page>
DevOpener::Form growthPageOpener(const char* argument, const char* sample) {
    return {.arguments = {{argument, DevOpener::Kind::Text}},
            .sample = sample,
            .make = [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
                auto page = BaseUi::make<Page>();
                page->updateView(engine::valueText(listAt(args, 1)));
                return page;
            }};
}
