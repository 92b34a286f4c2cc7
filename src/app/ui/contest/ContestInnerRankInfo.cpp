/*
 * Shows one war's ranking inside the host dialog, with the war type read once in the constructor
 * choosing the model, title, config table and reward list. The reward and target texts are written
 * once, when the strings are bound, while the remaining time and the standings are written again
 * on every tick from the model. The panel also reaches into its host to hide the tab strip and
 * change the title. It holds that host as a plain pointer, so the host must still exist whenever
 * the texts are set.
 */
#include "app/ui/contest/ContestInnerRankInfo.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/countryMapActiveCfg.h"
#include "app/config/gameConfig/globalCountryMapActiveCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/CountryBattle.h"
#include "app/models/ServerBattle.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/commonDialog/CommonNewUi.h"
#include "app/ui/contest/ContestDialog.h"
#include "app/ui/contest/ContestStandings.h"
#include "app/ui/contest/ContestTexts.h"
#include "app/ui/countryBattle/CountryBattleUtil.h"
#include "app/ui/countryBattle/controller/CountryBattleController.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"

namespace {

// The result points at a shared model instance that the panel does not own. It is null for a type
// other than 1 or 2, and both users of battleModels_ test for that.
const WarMap* modelOf(int type) {
    if (type == 1) return &CountryBattle::instance();
    if (type == 2) return &ServerBattle::instance();
    return nullptr;
}

}  // namespace

// battleModels_ is derived from countryType_, which works because the class declares countryType_
// first and members are initialised in declaration order.
ContestInnerRankInfo::ContestInnerRankInfo(ContestDialog& host)
    : BaseUi(uiPath("contest", "ContestInnerRankInfo")),
      fatherobj_(&host),
      countryType_(CountryBattleController::instance().countryType),
      battleModels_(modelOf(countryType_)) {
    FLEET_HANDLERS(ContestInnerRankInfo, btnRankClick, btnMillitaryShopClick);
    for (const char* hidden : {ContestDialog::kContestTab, ContestDialog::kWorldTab, "commonArticleBox"})
        setShown(host.findField(hidden), false);
}

void ContestInnerRankInfo::bindLocalString() {
    setLocalStringForLabel("lbActivityRemainTime", "TimeLableFont");
    setLocalStringForButton("btnMillitaryShop", "nowHonor_title");
    setLocalStringForButton("btnRank", "limtankrewardtitle");
    setTexts();
    setRankInfo();
}

// The peak war writes its own set of texts and returns early. The rest serves the camp battle and
// unknown types, which differ in the map id and the buff line.
void ContestInnerRankInfo::setTexts() {
    CommonNewUi* frame = fatherobj_->commonNewUi();
    auto* buff = field<engine::Label>("lbBuffInfo");
    if (countryType_ == 2) {
        if (frame) frame->setTitle(getlocal("rankBotton5"));
        const nlohmann::json& shares = globalCountryMapActiveCfg::get("countryrewards");
        if (auto* note = field<engine::Label>("lbRankInfo")) note->setFontSize(20);
        setStringForLabel("lbRankInfo", getlocal("serverInfoLableFont",
                                                 {ContestTexts::percentOf(engine::member(shares, "1")),
                                                  ContestTexts::percentOf(engine::member(shares, "2"))}));
        setShown(buff, false);
        // Only the first reward of the parsed list is named. An empty list leaves both count and
        // title blank, and a reward without a count leaves just the count blank.
        const RewardList prize =
            parseReward(engine::textOr(globalCountryMapActiveCfg::get("specialrewards")));
        const std::string node =
            CountryBattleUtil::getNodeNameByID(2, globalCountryMapActiveCfg::get("mapid"))
                .value_or(std::string());
        const std::string count =
            prize.empty() || !prize.front().count ? "" : std::to_string(*prize.front().count);
        setStringForLabel("lbTaskInfo", getlocal("loe_RewardInfo",
                                                 {node, count, prize.empty() ? "" : prize.front().title}));
        return;
    }
    if (frame) frame->setTitle(getlocal("building_countryBattle"));
    setLocalStringForLabel("lbRankInfo", "contestScore");
    // Types other than 1 look up a null map id, and a lookup without a result puts an empty node
    // name into the sentence.
    const nlohmann::json mapid = countryType_ == 1 ? countryMapActiveCfg::get("mapid") : nlohmann::json();
    const std::string node = CountryBattleUtil::getNodeNameByID(countryType_, mapid).value_or(std::string());
    setStringForLabel("lbTaskInfo", getlocal("taskInfoLable_font", {node}));
    if (countryType_ != 1) {
        setStringForLabel("lbBuffInfo", "");
        return;
    }
    // The plain text goes in first and the label is then turned into rich text. The lookup at the
    // top may have found no label, hence the test.
    setStringForLabel("lbBuffInfo", ContestTexts::buffLine());
    if (buff) changeLabel2UiRich(buff, std::nullopt, 20);
}

// The model test comes first because the start times are read through that pointer.
std::string ContestInnerRankInfo::overTime() const {
    if (!battleModels_ || battleModels_->startTimes().empty()) return "0";
    return formatSecond(CountryBattleUtil::overTime(countryType_).value_or(0));
}

// There is no counter here, so the standings are redrawn on every tick and setRankInfo has to stay
// cheap and repeatable.
void ContestInnerRankInfo::tick(double dt) {
    BaseUi::tick(dt);
    setStringForLabel("lbRemainTime", overTime());
    setRankInfo();
}

void ContestInnerRankInfo::setRankInfo() {
    ContestStandings::fill(*this, battleModels_ ? battleModels_->getActive() : nlohmann::json());
}

// The two wars open the same screen with a different argument, 2 for the camp battle and 4 for the
// peak war. With another type the tap does nothing.
void ContestInnerRankInfo::btnRankClick() {
    if (countryType_ == 1) SceneDialogs::open("ContestRewardUi", nlohmann::json::array({2}));
    if (countryType_ == 2) SceneDialogs::open("ContestRewardUi", nlohmann::json::array({4}));
}

void ContestInnerRankInfo::btnMillitaryShopClick() {
    SceneDialogs::open("ArenaExchangeDialog", nlohmann::json::array({2}));
}
