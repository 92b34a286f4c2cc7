/*
 * Builds one tab of a strip from a layout that holds two buttons, shows the one the `child` flag
 * picks and passes a tap to the callback. The flag is set at construction, so the caption, the
 * shown button and the selection state all follow the same choice.
 */
#include "app/ui/rank/RankBottonCellUi.h"

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/GameTable.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Button.h"

namespace {
// A tab made by name has no board to tell.
const engine::ClassRegistrar<BaseUi, RankBottonCellUi> registrar{
    "RankBottonCellUi", [](const nlohmann::json& args) {
        // Arguments are counted from 1: the caption, then the child flag. The null callback leaves
        // a tab that takes taps without effect.
        return std::static_pointer_cast<BaseUi>(BaseUi::make<RankBottonCellUi>(
            engine::textOr(listAt(args, 1), ""), engine::boolOr(listAt(args, 2), false), nullptr));
    }};
const DevOpener devOpener{
    "RankBottonCellUi",
    {.arguments = {{"caption", DevOpener::Kind::Text, true}, {"child", DevOpener::Kind::Flag, true}}}};
}  // namespace

RankBottonCellUi::RankBottonCellUi(std::string caption, bool child, OnTap onTap)
    : BaseListViewCellUi(uiPath("rank", "RankBottonCellUi")),
      caption_(std::move(caption)),
      child_(child),
      onTap_(std::move(onTap)) {
    FLEET_HANDLERS(RankBottonCellUi, rankButtonClick, rankChildButtonClick);
}

engine::Button* RankBottonCellUi::button() const {
    return field<engine::Button>(child_ ? "rankChildButton" : "rankButton");
}

void RankBottonCellUi::bindLocalString() {
    setShown(findField("rankButton"), !child_);
    setShown(findField("rankChildButton"), child_);
    setStringForButton(child_ ? "rankChildButton" : "rankButton", caption_);
}

void RankBottonCellUi::setSelected(bool selected) {
    if (auto* shown = button()) {
        shown->setEnabled(!selected);
        shown->setBright(!selected);
    }
}

void RankBottonCellUi::rankButtonClick() {
    // Calling an empty std::function would throw, and a tab made by name has one.
    if (onTap_) onTap_();
}
