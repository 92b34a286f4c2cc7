/*
 * Presents the lab as a page of the hub. Binding the nodes writes the pictures, prices and
 * descriptions once, then shifts the button panel on tall screens; fastTick refreshes the total,
 * the single-research block and the header from the state. Both research buttons go through
 * research, where secretlab::researchToSend decides what is sent, and the reply opens a reward
 * popup. The ranking and the reward lists have dialogs of their own, opened by buttons.
 */
#include "app/ui/active/draws/SecretLabUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/draws/SecretLabResearch.h"
#include "app/ui/active/rankings/ActivityRankingDialog.h"
#include "app/ui/active/rankings/ActivityRewardDialog.h"
#include "app/ui/camp/CampTankDetailDialog.h"
#include "app/ui/commonDialog/CommonRewardNewUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, SecretLabUi);

SecretLabUi::SecretLabUi() : BaseUi(uiPath("active", "SecretLabUi")) {
    FLEET_HANDLERS(SecretLabUi, freeButtonClick, diamondButtonClick, tankinfoButtonClick,
                   rewardInfoButtonClick, rankingListButtonClick);
}

void SecretLabUi::bindLocalString() {
    setLocalStringForLabel("alltimeLableTitle", "limtankalltime");
    setLocalStringForButton("freeButton", "limtankfreedes");
    setLocalStringForButton("diamondButton", "shop_getpaper_ten");
    setLocalStringForLabel("timeLabledes", "limtanktimelab");
    setLocalStringForLabel("rankLable", "limtankrank");
    setLocalStringForLabel("rankingLable", "limtankrranking");
    setLocalStringForLabel("active_timeTitle", "accchargetimelab");
    setLocalStringForLabel("active_content", "active_info");
    setLocalStringForLabel("UpdesLabel", "limtankupDes");
    // Left empty when no featured ship can be found, since shipName then returns an empty text.
    setStringForLabel("tanknameLable", secretlab::shipName());
}

void SecretLabUi::bindUiNode() {
    initLoading();
    screenAdaptation();
}

void SecretLabUi::initLoading() {
    // These button pictures contain language-dependent art, so they load from the folder of the
    // current language. One picture serves all three textures of a button, which therefore looks
    // the same in each state.
    const std::string folder = "languageRes/" + getPlatLanguage() + "/newactivity/";
    for (const auto& [button, picture] : {std::pair{"rewardInfoButton", "newactivity_rewardbtn.webp"},
                                          std::pair{"rankingListButton", "newactivity_paihangbang.webp"}})
        if (auto* widget = field<engine::Button>(button))
            widget->loadTextures(folder + picture, folder + picture, folder + picture);
    // Placed ahead of the configuration test because the title needs no configured value and
    // should appear without one.
    activityPage::titleInPlaceOf(*this, "TitleLable", "limActivity_secretlab");
    // Without a configuration the prices, the description and the requirement keep the layout's texts.
    if (!secretlab::config().is_object()) return;
    setStringForLabel("priceLable", " " + engine::numberText(secretlab::price(true)));
    setStringForLabel("priceLableOnce", " " + engine::numberText(secretlab::price(false)));
    setStringForLabel("activityDescLabel", getlocal("limtankinfodes_secretlab", {secretlab::shipName()}));
    // Runs after the text is set, so the label handed over already holds the localized description
    // with the ship's name.
    changeLabel2Rich(field<engine::Label>("activityDescLabel"));
    setStringForLabel("rankingRewardLable",
                      getlocal("secretlablab9", {engine::member(secretlab::config(), "rewardsRequireNum")}));
}

// Lowers the button panel by half of the height beyond the design: a window 100 units taller moves
// it down 50. Windows of the design height or less keep the layout's position. The shift starts
// from the panel's current position, so a second call would add to the first.
void SecretLabUi::screenAdaptation() {
    const double height = engine::Director::instance().winSize().height;
    if (height <= kDesignHeight) return;
    if (auto* panel = findField("btnPanel"))
        panel->setPosition(panel->position().x, panel->position().y - (height - kDesignHeight) / 2);
}

void SecretLabUi::fastTick(double) {
    const nlohmann::json& state = secretlab::state();
    // Without a state the labels keep their last texts, and the research block and header are not
    // touched.
    if (!state.is_object()) return;
    setStringForLabel("rankNumLable", " " + engine::valueText(engine::member(state, "totalNum")));
    secretlab::showResearchBlock(*this, state);
    activityPage::refreshHeader(*this, state, true);
}

void SecretLabUi::freeButtonClick() {
    research(false);
}

void SecretLabUi::diamondButtonClick() {
    research(true);
}

void SecretLabUi::research(bool ten) {
    const auto free = secretlab::researchToSend(ten);
    // Only an empty result stops here. kFree has the value 0 but is a real choice, and the
    // optional counts as filled with it.
    if (!free) return;
    // The popup needs nothing of the page: a reply after the hub dropped it still shows what was won.
    GameRequests::unguarded().getSecretLabReward(
        static_cast<int>(*free), onSuccess([](const nlohmann::json& data) {
            BaseUi::make<CommonRewardNewUi>(engine::valueText(engine::member(data, "rewards")))->show();
        }));
}

// Opens the camp's ship dialog in its "handbook" form, with type and ship set before it is shown;
// without a featured ship nothing opens.
void SecretLabUi::tankinfoButtonClick() {
    const std::string ship = secretlab::featuredShip();
    if (ship.empty()) return;
    auto detail = BaseUi::make<CampTankDetailDialog>(nullptr, "handbook");
    detail->setShowType(2);
    detail->setTankId(ship);
    detail->show();
}

void SecretLabUi::rewardInfoButtonClick() {
    BaseUi::make<ActivityRewardDialog>(std::nullopt, getlocal("defenseOilRewardBtn"))->show();
}

void SecretLabUi::rankingListButtonClick() {
    BaseUi::make<SecretLabRankingDialog>()->show();
}
