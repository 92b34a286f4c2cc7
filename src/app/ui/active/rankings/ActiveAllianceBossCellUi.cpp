/*
 * Fills one row of the alliance-boss ranking from the whole ranking list and the row's position in
 * it. The position, counted from 1, decides both the place shown and the entry read, so the list
 * must be in ranking order. The place is either a medal picture or a text, never both, and the
 * medal table shared with `LimtankCellUi` makes that choice.
 */
#include "app/ui/active/rankings/ActiveAllianceBossCellUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/ActivityCfg.h"
#include "app/ui/active/rankings/LimtankCellUi.h"
#include "app/ui/alliance/controller/AllianceController.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, ActiveAllianceBossCellUi, int, nlohmann::json);
// The sample gives the arguments in the constructor's order: the position, then a ranking list
// with one entry, which position 1 reads.
static const DevOpener devOpener{
    "ActiveAllianceBossCellUi",
    {.arguments = {{"position", DevOpener::Kind::Number}, {"rank", DevOpener::Kind::Json}},
     .sample =
         R"(1,[{"dps":9800000,"allienceinfo":{"name":"Iron Gull Fleet","level":10,"mn":30,"pic":1}}])"}};

std::string ActiveAllianceBossCellUi::filePath() {
    return uiPath("active", "ActiveAllianceBossCellUi");
}

std::string ActiveAllianceBossCellUi::placeText(int position) {
    const nlohmann::json& band =
        engine::member(engine::member(ActivityCfg::instance().getCfgByKey("allianceboss"), "rankRewards"),
                       std::to_string(position));
    const nlohmann::json& first = engine::member(band, "rankUp");
    return getlocal("limtankrankingnum", {first.is_null() ? LocalValue(position) : LocalValue(first)});
}

// The row keeps its own copy of the list, so it does not depend on how long the reply lives.
ActiveAllianceBossCellUi::ActiveAllianceBossCellUi(int position, nlohmann::json rank)
    : BaseListViewCellUi(filePath()), position_(position), rank_(std::move(rank)) {}

void ActiveAllianceBossCellUi::bindUiNode() {
    const std::string medal = LimtankCellUi::medalOf(std::to_string(position_));
    if (auto* sprite = field<engine::Sprite>("rankSprite")) {
        // The medal and the text label are switched by the same test in opposite directions, so
        // one of them stands in for the other.
        sprite->setVisible(!medal.empty());
        if (!medal.empty()) loadTextureForSprite(sprite, medal);
    }
    setShown(findField("rankingLable"), medal.empty());
    if (medal.empty()) setStringForLabel("rankingLable", placeText(position_));
    // `entry` is a reference, so the null used in its place must outlive the expression; a static
    // one does.
    static const nlohmann::json kNone;
    // Position 1 reads index 0. The lower bound is needed as well as the upper one, since position
    // 0 would pass the size test and read index -1. With 3 entries, position 4 gets the null
    // value, and its fields then count as missing.
    const nlohmann::json& entry =
        position_ >= 1 && rank_.is_array() && static_cast<std::size_t>(position_) <= rank_.size()
            ? rank_[position_ - 1]
            : kNone;
    const nlohmann::json& info = engine::member(entry, "allienceinfo");
    setStringForLabel("damagelab",
                      getlocal("alliancebossallDamage") + engine::valueText(engine::member(entry, "dps")));
    if (auto* label = field<engine::Label>("namelab")) label->setFontName(getFont(1));
    setStringForLabel("namelab", engine::valueText(engine::member(info, "name")));
    setStringForLabel("levellab", "lv:" + engine::valueText(engine::member(info, "level")));
    setStringForLabel(
        "numlab", getlocal("alliance_member_count") + ": " + engine::valueText(engine::member(info, "mn")));
    AllianceController::instance().setBadgeShowUi(this, engine::member(info, "pic"), true);
}
