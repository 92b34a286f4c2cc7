/*
 * Runs the hub page for free, single and ten-fold draws on the limited ship. bindUiNode() fills
 * the parts that stay fixed: name, picture, prices, description and panel position. fastTick()
 * then follows the activity state, writing points and countdown and switching the look of the
 * single-draw button when the free draw opens or closes. Both draw buttons end in draw(), which
 * checks the gems for paid kinds, sends the request and shows the rewards from the reply. The
 * ranked flag is set at construction and alters only the description and the panel position.
 */
#include "app/ui/active/draws/LimTankUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/paperCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/models/Player.h"
#include "app/models/Tank.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/network/base.h"
#include "app/platform/PlatformManager.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/rankings/ActivityRankingDialog.h"
#include "app/ui/active/rankings/LimTankRankingRewardUi.h"
#include "app/ui/camp/CampTankDetailDialog.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonRewardNewUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

// One class is registered under two names, and the name picks the constructor flag: LimTankUi
// gives the plain page and LimRankUi below the ranked one. The JSON argument is ignored in both.
static const engine::ClassRegistrar<BaseUi, LimTankUi> registrar{
    "LimTankUi",
    [](const nlohmann::json&) -> std::shared_ptr<BaseUi> { return BaseUi::make<LimTankUi>(false); }};
static const engine::ClassRegistrar<BaseUi> rankedRegistrar{
    "LimRankUi",
    [](const nlohmann::json&) -> std::shared_ptr<BaseUi> { return BaseUi::make<LimTankUi>(true); }};

namespace {

const nlohmann::json& config() {
    return ActivityCfg::instance().getCfgByKey(LimTankUi::kKey);
}

const nlohmann::json& state() {
    return Activity::instance().getLimTank();
}

// A configuration without gem gives 0. The price labels then show 0, and the gem check in draw()
// lets paid kinds through.
double gemPrice() {
    return engine::numberOr(engine::member(config(), "gem"), 0);
}

// The paths are in the order loadTextures() takes them in showDrawLook(). The third is the same
// picture in both sets, so the two looks differ only in the first two.
constexpr const char* kYellow[] = {"ccs/UiImages/image9/common_btn_yellow_0.png",
                                   "ccs/UiImages/image9/common_btn_yellow_1.png",
                                   "ccs/UiImages/image9/common_btn_2.png"};
constexpr const char* kBlue[] = {"ccs/UiImages/image9/common_btn_blue_0.png",
                                 "ccs/UiImages/image9/common_btn_blue_1.png",
                                 "ccs/UiImages/image9/common_btn_2.png"};

}  // namespace

LimTankUi::LimTankUi(bool ranked) : BaseUi(uiPath("active", "LimTankUi")), ranked_(ranked) {
    FLEET_HANDLERS(LimTankUi, freeButtonClick, diamondButtonClick, tankinfoButtonClick,
                   rankingListButtonClick, rewardInfoButtonClick);
}

bool LimTankUi::freeDrawOpen() {
    const nlohmann::json& limtank = state();
    if (!limtank.is_object()) return false;
    return static_cast<double>(base().serverTime) - engine::numberOr(engine::member(limtank, "gettime"), 0) >=
           0;
}

std::string LimTankUi::featuredShip() {
    const auto paper = idText(engine::member(config(), "paperId"));
    return paper ? engine::valueText(engine::member(paperCfg::get(*paper), "tankId")) : "";
}

// The bar is put in only between two parts that are both filled. Parts "a|b" and "c" give "a|b|c";
// an empty first part gives "c" with no leading bar, and two empty parts give an empty string.
std::string LimTankUi::drawRewards(const nlohmann::json& data) {
    std::string rewards;
    for (const char* field : {"paperRewards", "paperpieceRewards"}) {
        const std::string part = engine::textOr(engine::member(data, field));
        if (part.empty()) continue;
        rewards += (rewards.empty() ? "" : "|") + part;
    }
    return rewards;
}

void LimTankUi::bindLocalString() {
    setLocalStringForLabel("alltimeLableTitle", "limtankalltime");
    setLocalStringForButton("freeButton", "limtankfreedes");
    setLocalStringForButton("diamondButton", "limtankdiamonddes");
    setLocalStringForLabel("timeLabledes", "limtanktimelab");
    setLocalStringForLabel("rankLable", "limtankrank");
    setLocalStringForLabel("active_timeTitle", "accchargetimelab");
    setLocalStringForLabel("active_content", "active_info");
    setLocalStringForLabel("DowndesLabel", "limtankpiecedes");
}

void LimTankUi::bindUiNode() {
    initLoading();
    screenAdaptation();
}

void LimTankUi::initLoading() {
    const std::string ship = featuredShip();
    const std::string name = getlocal("tank" + ship);
    setStringForLabel("tanknameLable", name);
    if (auto* sprite = field<engine::Sprite>("tanksprite"); sprite && !ship.empty())
        PlatformManager::instance().loadTextureForSprite(*sprite, Tank::getTankSImage(ship));
    // At a gem price of 30 this label reads 300 and the one below 30. draw() charges its check by
    // the same kTenDraws, so label and check agree.
    setStringForLabel("priceLable", " " + engine::numberText(gemPrice() * kTenDraws));
    setStringForLabel("priceLableOnce", " " + engine::numberText(gemPrice()));
    const std::string folder = "languageRes/" + getPlatLanguage() + "/newactivity/";
    for (const auto& [button, picture] : {std::pair{"rewardInfoButton", "newactivity_rewardbtn.webp"},
                                          std::pair{"rankingListButton", "newactivity_paihangbang.webp"}})
        if (auto* widget = field<engine::Button>(button))
            widget->loadTextures(folder + picture, folder + picture, folder + picture);
    // The same sentence takes a different filling for each form: the rank value under
    // rewardsRequire for the ranked page, the ship's name for the plain one.
    const LocalValue filling =
        ranked_ ? LocalValue(engine::member(engine::member(config(), "rewardsRequire"), "rank"))
                : LocalValue(name);
    setStringForLabel("activityDescLabel", getlocal("limtankinfodes_limtank2", {filling}));
    // The conversion works on the label as it stands, so it has to come after the text has been
    // set.
    changeLabel2Rich(field<engine::Label>("activityDescLabel"));
    activityPage::titleInPlaceOf(*this, "TitleLable", "limActivity_limtank");
}

// The panel's y is reduced by half of the height beyond 960: a height of 1136 gives (1136 - 960) /
// 2 = 88. The shift is relative to the present position, so a second call would move the panel
// again; bindUiNode() makes the one call.
void LimTankUi::screenAdaptation() {
    if (ranked_) return;
    const double height = engine::Director::instance().winSize().height;
    if (height <= kDesignHeight) return;
    if (auto* panel = findField("btnPanel"))
        panel->setPosition(panel->position().x, panel->position().y - (height - kDesignHeight) / 2);
}

// The single-draw button serves both kinds. While the draw is free, the countdown and the single
// price are hidden and the button is yellow; otherwise they return and the button turns blue with
// the limtankOnce title.
void LimTankUi::showDrawLook(bool free) {
    for (const char* name : {"timeLable", "timeLabledes", "diamondIconOnce", "priceLableOnce"})
        setShown(findField(name), !free);
    auto* button = field<engine::Button>("freeButton");
    if (!button) return;
    button->setTitleText(getlocal(free ? "limtankfreedes" : "limtankOnce"));
    const auto& look = free ? kYellow : kBlue;
    button->loadTextures(look[0], look[1], look[2], engine::TextureType::Frame);
}

void LimTankUi::fastTick(double) {
    const nlohmann::json& limtank = state();
    if (!limtank.is_object()) return;
    setStringForLabel("rankNumLable", " " + engine::valueText(engine::member(limtank, "point")));
    const bool free = freeDrawOpen();
    // The look is applied only when the value changes, so titles and textures are not reloaded on
    // every tick.
    if (onValueChange("free", free)) showDrawLook(free);
    // With gettime 5000 and a server time of 4940, formatSecond() is given 60. The label is hidden
    // while the draw is free, so it is not written then.
    if (!free)
        setStringForLabel("timeLable",
                          " " + formatSecond(engine::numberOr(engine::member(limtank, "gettime"), 0) -
                                             static_cast<double>(base().serverTime)));
    activityPage::refreshHeader(*this, limtank, true);
}

// The kind is decided from the state at the moment of the click and not from the button's look,
// which is only as fresh as the last tick.
void LimTankUi::freeButtonClick() {
    draw(freeDrawOpen() ? kFree : kOnce);
}

void LimTankUi::diamondButtonClick() {
    draw(kTen);
}

void LimTankUi::draw(Draw kind) {
    // A free draw skips the gem check altogether. At a price of 30, kOnce needs 30 gems and kTen
    // needs 300; with fewer, the tip is shown and no request goes out.
    if (kind != kFree) {
        const double price = gemPrice() * (kind == kTen ? kTenDraws : 1);
        const double gems = Player::instance().gem();
        if (price > gems) {
            CommonDialogTool::tips(getlocal("gem") + getlocal("not_enough"));
            return;
        }
    }
    // The popup needs nothing of the page: a reply after the hub dropped it still shows what was won.
    GameRequests::unguarded().getLimTankReward(static_cast<int>(kind),
                                               onSuccess([](const nlohmann::json& data) {
                                                   BaseUi::make<CommonRewardNewUi>(drawRewards(data))->show();
                                               }));
}

void LimTankUi::tankinfoButtonClick() {
    const std::string ship = featuredShip();
    // Without a configured blueprint there is no ship id to open, so the click does nothing.
    if (ship.empty()) return;
    auto detail = BaseUi::make<CampTankDetailDialog>(nullptr, "handbook");
    detail->setShowType(2);
    detail->setTankId(ship);
    detail->show();
}

void LimTankUi::rankingListButtonClick() {
    BaseUi::make<LimTankRankingDialog>()->show();
}

void LimTankUi::rewardInfoButtonClick() {
    LimTankRankingRewardUi::showLimTankRewards();
}
