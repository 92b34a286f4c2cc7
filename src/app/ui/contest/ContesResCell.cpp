/*
 * Turns one row of reward data into a title and a line of icons. The constructor only stores its
 * arguments; `bindLocalString` does the work, choosing by the row type how the title is worded and
 * where the reward string is found, then splitting that string at "|" into one icon cell per
 * piece. `bandTitle` and `getRewardTitle` are static and use no row state, so other code can word
 * its titles through them.
 */
#include "app/ui/contest/ContesResCell.h"

#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, ContesResCell, nlohmann::json, std::optional<int>, std::optional<int>);
// The sample is a type 2 row for ranks 1 to 3; it has no `reward`, so its `gift` is used and gives
// two icons.
static const DevOpener devOpener{"ContesResCell",
                                 {.arguments = {{"showData", DevOpener::Kind::Json},
                                                {"showType", DevOpener::Kind::Number, true},
                                                {"column", DevOpener::Kind::Number, true}},
                                  .sample = R"({"rankUp":1,"rankDown":3,"gift":"4_500|1_2_1009"},2)"}};

namespace {
// A band's reward string: `reward`, or `gift` when it has none.
std::string bandReward(const nlohmann::json& band) {
    const nlohmann::json& reward = engine::member(band, "reward");
    return engine::valueText(reward.is_null() ? engine::member(band, "gift") : reward);
}
}  // namespace

ContesResCell::ContesResCell(nlohmann::json showData, std::optional<int> showType, std::optional<int> showId)
    : BaseListViewCellUi(uiPath("contest", "ContesResCell")),
      showData_(std::move(showData)),
      pShowType_(showType),
      pShowId_(showId) {}

// Equal ends are tested first, so 9999 to 9999 is still a single rank. Otherwise 4 to 10 is a
// range and 101 to 9999 is open from 101. A missing end counts as 0.
std::string ContesResCell::bandTitle(const nlohmann::json& band) {
    const long long up = engine::wholeOr(engine::member(band, "rankUp"), 0, "rankUp");
    const long long down = engine::wholeOr(engine::member(band, "rankDown"), 0, "rankDown");
    if (up == down) return getlocal("limtankrankingnum", {up});
    if (down >= 9999) return getlocal("rankEndFont", {up});
    return getlocal("limtankrankingnums", {up, down});
}

// `index` counts from 1, and the caller passes the text built so far: a first reward titled A with
// 5 gives "A: 5", and a second titled B with 2 makes it "A: 5   B: 2". A reward without a count
// ends after the colon.
std::string ContesResCell::getRewardTitle(const std::string& text, int index, const RewardRecord& reward) {
    const bool currency = reward.rewardType == 3 || reward.rewardType == 4 || reward.rewardType == 19;
    return text + (index == 1 ? "" : "   ") + (currency ? reward.shortTitle : reward.title) + ": " +
           (reward.count ? std::to_string(*reward.count) : std::string());
}

void ContesResCell::bindLocalString() {
    setStringForLabel("ResLable", "");
    if (getPlatLanguage() == "en") {
        if (auto* result = field<engine::Label>("ResLable")) result->setFontSize(20);
        if (auto* rank = field<engine::Label>("RankLable")) rank->setFontSize(22);
    }
    // Without an id the title keys of types 1 and 3 are looked up with no number at their end.
    const std::string id = pShowId_ ? std::to_string(*pShowId_) : std::string();
    std::string title;
    std::string rewards;
    switch (pShowType_.value_or(0)) {
        case 1:
            title = getlocal("allianceAttack_SeeRewName" + id);
            rewards = engine::valueText(showData_);
            break;
        case 2:
            title = bandTitle(showData_);
            rewards = bandReward(showData_);
            break;
        case 3:
            title = getlocal("allianceContest_rank_" + id);
            rewards = bandReward(showData_);
            break;
        // Types outside 1 to 3 land here too; unlike type 2, this case ignores a `reward` in the
        // band.
        default:
            title = bandTitle(showData_);
            rewards = engine::valueText(engine::member(showData_, "gift"));
            break;
    }
    // The title is set before the panel is looked up, so a layout without `rewardPanel` still
    // shows it.
    setStringForLabel("RankLable", title);
    auto* panel = findField("rewardPanel");
    if (!panel) return;
    const std::vector<std::string> items = Split(rewards, "|");
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].empty()) continue;
        auto cell = BaseUi::make<CommonItemCellUi>(items[i], std::nullopt, std::nullopt, true);
        setShown(cell->findField("numLabel"), false);
        cell->setAnchorPoint({0.5, 0.5});
        // The centres step by one cell width: with cells 100 wide they stand at 75, 175 and 275.
        // The slot follows the piece's place in the string, so an empty piece leaves its slot
        // free.
        cell->setPosition(kFirstItemX + static_cast<double>(i) * cell->contentSize().width,
                          panel->contentSize().height / 2);
        panel->addChild(cell);
    }
}
