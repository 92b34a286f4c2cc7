/*
 * Looks up a server entry by place or zone id when a cell is bound, and keeps its zone for the
 * tap, which does not search the list again.
 */
#include "app/ui/login/LoginSelectServerCell.h"

#include "app/config/ServerCfg.h"
#include "engine/ui/Button.h"

namespace {
constexpr engine::Color3B kNewTitle{0, 255, 0};
constexpr engine::Color3B kHotTitle{255, 0, 0};
}  // namespace

FoundServer findServer(long long number, bool byZone) {
    const auto entries = serverEntries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto position = static_cast<long long>(i + 1);
        // An entry without a zone id matches no zone lookup, but by place it is still found, with
        // zone 0. Of duplicate zone ids the first wins.
        if (byZone ? entries[i].zone != number : position != number) continue;
        return {true, entries[i].zone.value_or(0), entries[i].name, position};
    }
    return {};
}

LoginSelectServerCell::LoginSelectServerCell(long long number, Callback callback, bool byZone)
    : BaseListViewCellUi(uiPath("login", "LoginSelectServerPositionCellUi2")),
      number_(number),
      callback_(std::move(callback)),
      byZone_(byZone) {
    FLEET_HANDLERS(LoginSelectServerCell, ServerButtonClick);
}

void LoginSelectServerCell::bindUiNode() {
    const FoundServer server = findServer(number_, byZone_);
    zone_ = server.zone;
    // Without the `found` test, position 0 of a missing entry would equal the length of an empty
    // list. A missing entry gets the hot look and an empty title.
    const bool newest = server.found && server.position == getServerTableLength();
    if (auto* badge = findField("imgNew")) badge->setVisible(newest);
    if (auto* badge = findField("imgHot")) badge->setVisible(!newest);
    if (auto* button = field<engine::Button>("ServerButton")) {
        button->setTitleText(server.name);
        button->setTitleColor(newest ? kNewTitle : kHotTitle);
    }
}

void LoginSelectServerCell::ServerButtonClick() {
    if (callback_) callback_(zone_);
}
