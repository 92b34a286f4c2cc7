/*
 * Shows one shop row and decides whether its purchase may be sent. fill writes the labels from the
 * table row, the parsed reward and the models, at binding and again on each tick, and ends in
 * checkLevel, which settles the line above the button. A tap asks refusal for a text key, and only
 * an empty answer lets the request go out. The shop type picks the currency, the purchase record,
 * the medal list and the command.
 */
#include "app/ui/arena/ArenaExchangeCellUi.h"

#include <algorithm>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Arena.h"
#include "app/models/Medal.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/arena/ArenaExchangeShop.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonItemCellIconUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"

using namespace arenaExchange;

namespace {

long long playerLevel() {
    return Player::instance().level();
}

long long ownRank() {
    return Arena::instance().getMyRank();
}

// The medals held: the entries of the medal record.
long long medalsHeld() {
    // Object and array records are both counted by their entries. The type test matters because
    // the JSON library gives a plain number or string a size of 1, which would count as a medal.
    const nlohmann::json& medals = Medal::instance().get("info");
    return medals.is_object() || medals.is_array() ? static_cast<long long>(medals.size()) : 0;
}

}  // namespace

// Made by name from [row id, row, shop].
static const engine::ClassRegistrar<BaseUi> registrar{
    "ArenaExchangeCellUi", [](const nlohmann::json& args) {
        const nlohmann::json& list = engine::arrayOr(args);
        // A missing argument reads as JSON null instead of running past the array, so [5, row]
        // makes row 5 of the score shop.
        const auto at = [&list](std::size_t i) { return i < list.size() ? list[i] : nlohmann::json(); };
        return BaseUi::make<ArenaExchangeCellUi>(engine::wholeOr(at(0), 0), at(1),
                                                 static_cast<int>(engine::wholeOr(at(2), kScoreShop)));
    }};
static const DevOpener devOpener{"ArenaExchangeCellUi",
                                 {.arguments = {{"cellNum", DevOpener::Kind::Number, true},
                                                {"info", DevOpener::Kind::Json, true},
                                                {"showType", DevOpener::Kind::Number, true}}}};

ArenaExchangeCellUi::ArenaExchangeCellUi(long long cellNum, nlohmann::json info, int showType)
    : BaseListViewCellUi(uiPath("arena", "ArenaExchangeCellUi")),
      cellNum_(cellNum),
      info_(std::move(info)),
      showType_(showType) {
    FLEET_HANDLERS(ArenaExchangeCellUi, exchangeButtonClick);
    // Only the first reward of the drop is shown and checked against the medal cap. If nothing
    // parses, reward_ keeps its default state.
    const RewardList rewards = parseReward(engine::valueText(engine::member(info_, "drop")));
    if (!rewards.empty()) reward_ = rewards.front();
    setName("exchange " + std::to_string(cellNum_));
}

// The optional nodes are hidden before fill runs, because fill ends in checkLevel, which shows the
// line that applies. The red point has to be hidden here, as no later step turns it off.
void ArenaExchangeCellUi::bindLocalString() {
    setStringForButton("exchangeButton", getlocal("arena_exchange"));
    setShown(findField("needLevelTitleLabel"), false);
    setShown(findField("descInfoLabel"), false);
    setShown(findField("exchange_cell_redPoint"), false);
    fill();
}

long long ArenaExchangeCellUi::number(const char* key, long long fallback) const {
    return engine::wholeOr(engine::member(info_, key), fallback, key);
}

void ArenaExchangeCellUi::fill() {
    auto* name = field<engine::Label>("descTtileLabel");
    if (auto* icon = dynamic_cast<CommonItemCellIconUi*>(findField("commonItemCellIconUi"))) {
        icon->setNameLabel(name);
        icon->setFromRewardData(reward_);
    }
    if (name) name->setColor(getQualityColor(reward_.quality));
    const long long cost = number("itemCost", 0);
    if (showType_ == kHonourShop) {
        setStringForLabel("descLabel", getlocal("nowHonor_exchange_desc_" + std::to_string(cellNum_)));
        setStringForLabel("scoreTitleLabel", getlocal("countryBattle_needHonor", {cost}));
    } else {
        setStringForLabel("descLabel", reward_.desc);
        setStringForLabel("scoreTitleLabel",
                          cost == 0 ? getlocal("arena_free_score") : getlocal("arena_needScore", {cost}));
    }
    setStringForLabel("needLevelTitleLabel", getlocal("arena_needLevel", {number("buyLevelLimited", 0)}));
    checkLevel();
}

// The first matching case wins: level too low, then rank too low, then a purchase limit. Ranks
// count downwards, so with a buyRank of 10 rank 12 falls short, and a buyRank of 0 asks for none.
// A limit of 5 with 2 bought shows 3 left.
void ArenaExchangeCellUi::checkLevel() {
    auto* levelLine = findField("needLevelTitleLabel");
    auto* limitLine = findField("descInfoLabel");
    const long long buyRank = number("buyRank", 0);
    const long long daily = number("buyTimeLimited", kNoLimit);
    const long long rank = ownRank();
    if (playerLevel() < number("buyLevelLimited", 0)) {
        setShown(levelLine, true);
        setShown(limitLine, false);
        return;
    }
    setShown(levelLine, false);
    if (buyRank > 0 && rank > buyRank) {
        setStringForLabel("descInfoLabel", getlocal("error_player_rank_notEnough", {buyRank}));
        setShown(limitLine, true);
    } else if (daily > 0) {
        const long long left = daily - boughtCount(purchases(showType_), cellNum_);
        setStringForLabel("descInfoLabel", getlocal("arena_exchange_desc_today", {left}));
        setShown(limitLine, true);
    } else {
        setShown(limitLine, false);
    }
}

void ArenaExchangeCellUi::tick(double) {
    fill();
}

void ArenaExchangeCellUi::fastTick(double) {
    // Only score shop rows without a level requirement can carry the point. With a buyRank of 10,
    // rank 3 turns it on and rank 12 does not; the test for a rank above 0 keeps unranked players
    // out.
    if (showType_ != kScoreShop || number("buyLevelLimited", 0) != 0) return;
    const long long rank = ownRank();
    if (rank > 0 && rank <= number("buyRank", 0)) setShown(findField("exchange_cell_redPoint"), true);
}

// A once-only row is refused as soon as its id is in the record, whatever the count. Other rows
// compare counts, so a limit of 3 refuses the fourth purchase, and a limit that is not positive
// refuses nothing.
bool ArenaExchangeCellUi::limitReached(const nlohmann::json& bought) const {
    const long long daily = number("buyTimeLimited", kNoLimit);
    if (daily == kOnceOnly) return isBought(bought, cellNum_);
    return daily > 0 && boughtCount(bought, cellNum_) >= daily;
}

// A reward without an id compares as empty text and matches no medal. The cap already holds at
// equality: with a limit of 50, holding 50 stops the purchase.
bool ArenaExchangeCellUi::medalCapped() const {
    const std::string item = reward_.rewardId.value_or("");
    const bool medal = showType_ == kHonourShop
                           ? std::find(std::begin(kHonourShopMedals), std::end(kHonourShopMedals), item) !=
                                 std::end(kHonourShopMedals)
                           : item == kScoreShopMedal;
    return medal && medalsHeld() >= Medal::getMedalsUpperLimit();
}

// The order decides which text appears when several checks fail: level, then price, then the
// shop's own conditions, then the medal cap. The honour shop checks its two purchase limits; the
// score shop checks rank first, then its limit.
std::string ArenaExchangeCellUi::refusal() const {
    const nlohmann::json& bought = purchases(showType_);
    if (playerLevel() < number("buyLevelLimited", 0)) return "error_player_level_notEnough";
    if (balance(showType_) < static_cast<double>(number("itemCost", 0)))
        return showType_ == kHonourShop ? "error_honour_score_notEnough" : "error_arena_score_notEnough";
    if (showType_ == kHonourShop) {
        if (limitReached(bought)) return "error_arena_buyTime_notEnough";
        const long long weekly = number("buyWeekLimited", kNoLimit);
        if (weekly > 0 && boughtCount(bought, cellNum_) >= weekly) return "error_arena_buyTime_notEnough";
    } else {
        const long long rank = ownRank();
        const long long buyRank = number("buyRank", 0);
        // Unranked is tested apart because a rank of 0 would pass the next comparison, which
        // refuses only ranks greater than buyRank.
        if (rank <= 0) return "error_arena_playerRank_notEnough";
        if (buyRank > 0 && rank > buyRank) return "error_arena_playerRank_notEnough";
        if (limitReached(bought)) return "error_arena_buyTime_notEnough";
    }
    if (medalCapped()) return "buyMedalMax_error";
    return {};
}

void ArenaExchangeCellUi::exchangeButtonClick() {
    // Other shop types stop here, since refusal and the final else would otherwise treat them as
    // the score shop.
    if (showType_ != kScoreShop && showType_ != kHonourShop) return;
    if (const std::string refused = refusal(); !refused.empty()) {
        CommonDialogTool::tips(getlocal(refused));
        return;
    }
    // The new balance and counts reach the row through the models that the reply updates.
    const auto done =
        onSuccess([](const nlohmann::json&) { CommonDialogTool::tips(getlocal("arena_exchange_success")); });
    if (showType_ == kHonourShop)
        requests().honourexchange(cellNum_, done);
    else
        requests().rankexchange(cellNum_, done);
}
