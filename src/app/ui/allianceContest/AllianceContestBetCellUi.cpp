/*
 * Fills one row of a ranking from a place and a contest entry array, all in bindUiNode. The place
 * decides between a mark and a number, and the entry supplies the texts and the badge.
 */
#include "app/ui/allianceContest/AllianceContestBetCellUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/AllianceContest.h"
#include "app/ui/allianceBadge/AllianceBadges.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, AllianceContestBetCellUi, nlohmann::json, nlohmann::json);
static const DevOpener devOpener{
    "AllianceContestBetCellUi",
    {.arguments = {{"place", DevOpener::Kind::Number}, {"entry", DevOpener::Kind::Json}},
     .sample = R"(1,[1,8001,2,1,7,"Harbour Watch",2,16,0,"Leader 1"])"}};

AllianceContestBetCellUi::AllianceContestBetCellUi(nlohmann::json place, nlohmann::json entry)
    : BaseListViewCellUi(uiPath("allianceContest", "AllianceContestBetCellUi")),
      place_(engine::wholeOf(place).value_or(1)),
      entry_(std::move(entry)) {}

void AllianceContestBetCellUi::bindUiNode() {
    // Positions in an entry count from 1: in the sample above, 3 is the server, 5 the bets, 6 the
    // name and 7 the badge.
    const auto element = [this](int i) { return engine::valueText(AllianceContest::element(entry_, i)); };
    auto* zid = field<engine::Label>("Zid");
    auto* name = field<engine::Label>("Name");
    if (zid) zid->setString(getlocal("rank_server", {element(3)}));
    if (name) {
        // Font and text are set before the position, because the sum below uses the name's width.
        name->setFontName(getFont(1));
        name->setString(element(6));
        if (zid) {
            // The name follows the server text whatever the labels' anchors.
            const double zidEnd = zid->position().x + zid->contentSize().width * (1 - zid->anchorPoint().x);
            // With a server text ending at 160 and a name 80 wide anchored at 0.5, x is 160 + 10 +
            // 40 = 210, which puts the name's left edge at 170.
            name->setPosition(
                {zidEnd + kNameGap + name->contentSize().width * name->anchorPoint().x, name->position().y});
        }
    }
    setStringForLabel("bet", getlocal("allianceContestBetTitle") + ":" + element(5));
    const nlohmann::json& pic = AllianceContest::element(entry_, 7);
    if (auto* holder = findField("BgImage"); holder && !pic.is_null())
        if (auto badge = AllianceBadges::make(pic, true)) {
            badge->setScale(kBadgeScale);
            badge->setPosition({10, 0});
            holder->addChild(badge);
        }
    for (int mark = 1; mark <= 3; ++mark)
        setShown(findField("rand" + std::to_string(mark) + "Panel"), place_ == mark);
    // Places up to 3 blank the number because the marks above stand in for it.
    setStringForLabel("ranklable", place_ <= 3 ? "" : getlocal("rankNumber_font", {place_}));
}
