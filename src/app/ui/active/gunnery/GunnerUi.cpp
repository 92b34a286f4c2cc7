/*
 * Fills the gunnery activity's page and turns its buttons into openings of other screens. The
 * constructor ties the click handlers to the page, while bindLocalString and bindUiNode dress the
 * layout, the latter also sending the request for the ship table. The reply lands in gunnerCfg_,
 * the one piece of state that decides whether the game can be opened, and fastTick keeps the
 * header's time current.
 */
#include "app/ui/active/gunnery/GunnerUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/dev/DevOpener.h"
#include "app/models/Activity.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/gunnery/GunnerDialog.h"
#include "app/ui/commonDialog/CommonDescDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, GunnerUi, std::optional<int>);

static const DevOpener devOpener{"GunnerUi", {.arguments = {{"index", DevOpener::Kind::Number, true}}}};

namespace {

constexpr int kGunnerCfgKey = 1;
constexpr int kPrizeLists = 2;
constexpr int kRankingType = 3;

}  // namespace

GunnerUi::GunnerUi(std::optional<int> index) : BaseUi(uiPath("active", "GunnerUi")), index_(index) {
    FLEET_HANDLERS(GunnerUi, gotoParadeClick, FigntlingButtonClick, rewardInfoButtonClick,
                   gunnerInfoButtonClick, rankingButtonClick);
}

void GunnerUi::bindLocalString() {
    setLocalStringForLabel("active_timeTitle", "accchargetimelab");
    setLocalStringForLabel("active_content", "active_info");
    setLocalStringForLabel("alltimeLableTitle", "limtankalltime");
    setLocalStringForButton("FigntlingButton", "GrowthPlanGoToChage");
    setLocalStringForButton("gotoParade", "gunnerFire");
    setLocalStringForButton("rewardInfoButton", "secretlablab2");
    setLocalStringForButton("gunnerInfoButton", "alliance_BossPalyInfoTitle");
}

void GunnerUi::bindUiNode() {
    activityPage::placeHeaderByGameCfg(*this, {.countdown = {}, .window = "ttileBg1", .content = "titleBg2"});
    // The layout's label serves as a place marker: it is hidden and a rich text takes its spot as
    // a sibling, since the label's position is in its parent's coordinates. Without a label or a
    // parent the page goes without the description.
    if (auto* label = findField("activityDescLabel"); label && label->parent()) {
        label->setVisible(false);
        auto text = RichTextNode::create(kDescriptionBox, getlocal("gunnerDes"), "", kDescriptionFontSize, 0,
                                         engine::Color3B{255, 255, 255});
        text->setName("gunnerDes");
        // The anchor (0, 1) makes the position the text's top left corner, so a long text grows
        // downwards from 15 units above the label's own point.
        text->setAnchorPoint({0, 1});
        text->setPosition(label->position().x, label->position().y + kDescriptionAbove);
        label->parent()->addChild(text);
    }
    requests().getGunnerCfg(kGunnerCfgKey, onSuccess([this](const nlohmann::json& data) {
                                gunnerCfg_ = engine::objectOr(engine::member(data, "activeCfg"));
                            }));
}

void GunnerUi::fastTick(double) {
    activityPage::refreshHeader(*this, Activity::instance().getActivityDataByKey(kKey), true);
}

void GunnerUi::gotoParadeClick() {
    // The empty object held before any reply counts as empty here, and so does null, so the game
    // dialog is made only with a table that has entries.
    if (gunnerCfg_.empty()) return;
    BaseUi::make<GunnerDialog>(gunnerCfg_)->show();
}

void GunnerUi::FigntlingButtonClick() {
    activityPage::openRecharge();
}

void GunnerUi::rewardInfoButtonClick() {
    SceneDialogs::open("SecretLabInfoDialog", nlohmann::json::array({kPrizeLists}));
}

void GunnerUi::gunnerInfoButtonClick() {
    CommonDescDialog(getlocal("explainTitle_Gunner"), getlocal("explainDesc_Gunner"));
}

void GunnerUi::rankingButtonClick() {
    SceneDialogs::open("LimtankLankingDialog", nlohmann::json::array({kRankingType}));
}
