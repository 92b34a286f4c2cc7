/*
 * Builds the parade's activity page: `init` asks for the player's rank and places the header, and
 * the tick keeps the time left current from the activity's state. The rank arrives through a
 * callback that only sets a text, so the layout does not depend on it. The buttons hand over to
 * other screens, two of them shared dialogs that are told by `kParadeMode` which activity to show.
 */
#include "app/ui/active/parade/ParadeUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Activity.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/parade/ParadeReview.h"
#include "app/ui/active/parade/ParadeTanksDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

// The factory ignores its JSON argument, since the page's constructor takes none.
static const engine::ClassRegistrar<BaseUi> registrar{
    "ParadeUi", [](const nlohmann::json&) -> std::shared_ptr<BaseUi> { return BaseUi::make<ParadeUi>(); }};

ParadeUi::ParadeUi() : BaseUi(uiPath("active", "ParadeUi")) {
    FLEET_HANDLERS(ParadeUi, FigntlingButtonClick, rankingButtonClick, rewardInfoButtonClick,
                   gotoParadeClick);
}

void ParadeUi::bindLocalString() {
    setLocalStringForLabel("active_timeTitle", "accchargetimelab");
    setLocalStringForLabel("active_content", "active_info");
    setLocalStringForLabel("alltimeLableTitle", "limtankalltime");
    setLocalStringForButton("FigntlingButton", "GrowthPlanGoToChage");
    setLocalStringForButton("gotoParade", "paradeGoto");
    setLocalStringForButton("rewardInfoButton", "secretlablab6");
    setLocalStringForLabel("goToRankingLab", "ranktitle");
    setLocalStringForLabel("rankingTitle", "secretlablab7");
}

void ParadeUi::init() {
    BaseUi::init();
    // A reply without "myrank" counts as rank 0, which stands for no rank and shows the
    // "limtanknot" text instead of a number.
    requests().getParadeRank(onSuccess([this](const nlohmann::json& data) {
        const double rank = engine::numberOr(engine::member(data, "myrank"), 0);
        setStringForLabel("rankingNum", rank == 0 ? getlocal("limtanknot") : " " + engine::numberText(rank));
    }));
    setHeaderPosition();
}

void ParadeUi::setHeaderPosition() {
    activityPage::placeHeaderByGameCfg(*this, {.countdown = "", .window = "ttileBg1", .content = "titleBg2"});

    // The rank row stands three rows below the first, its value in line with the description.
    const double x = engine::numberOr(gameCfg::get("activity_base_x"), 0);
    // Heights grow upwards, so lower rows are subtracted: a base of 500 and a row spacing of 40
    // put this row at 380.
    const double y = engine::numberOr(gameCfg::get("activity_base_y"), 0) -
                     3 * engine::numberOr(gameCfg::get("activity_spaceTitleAndTitle"), 0);
    const double gap = engine::numberOr(gameCfg::get("activity_spaceTitleAndContent"), 0);
    auto* title = field<engine::Label>("rankingTitle");
    auto* content = field<engine::Label>("active_content");
    if (title) {
        title->setAnchorPoint({0, 0.5});
        // The font size is set before the title's width is read for the plate below, because the
        // width depends on it.
        title->setFontSize(
            static_cast<int>(engine::wholeOr(gameCfg::get("activity_fontSize"), 22, "activity_fontSize")));
        title->setPosition(x, y);
        if (auto* rank = field<engine::Label>("rankingNum")) {
            rank->setAnchorPoint({0, 0.5});
            rank->setFontSize(static_cast<int>(
                engine::wholeOr(gameCfg::get("activity_fontSize_small"), 18, "activity_fontSize_small")));
            // The value starts after the width of the description's caption, not of the rank's own
            // title, which is what lines it up with the row above. With x 20, a caption 100 wide
            // and a gap of 10 it starts at 130.
            rank->setPosition(x + (content ? content->contentSize().width : 0) + gap, y);
        }
        if (auto* plate = field("titleBg3")) {
            // This sprite is made only to measure its picture, and the plate's scale is worked out
            // from that width. For a title 200 wide and a picture 130 wide the scale is 1.3 * 200
            // / 130 = 2, which leaves the plate 30% wider than the title.
            const engine::Size frame =
                engine::Sprite::create("#ccs/UiImages/camp/TankTip.png")->contentSize();
            plate->setAnchorPoint({0.5, 0.5});
            plate->setPosition(x + title->contentSize().width / 2, y);
            // The test keeps a picture without a width from causing a division by zero.
            if (frame.width > 0) plate->setScaleX(1.3 * title->contentSize().width / frame.width);
        }
    }

    // The plain label is hidden and serves only to mark the place of the rich text. Its parent is
    // needed because its position is given in the parent's space.
    if (auto* label = field<engine::Label>("activityDescLabel"); label && label->parent()) {
        label->setVisible(false);
        auto description =
            RichTextNode::create({kDescriptionWidth, kDescriptionHeight}, getlocal("paradeDes"), "",
                                 kDescriptionFontSize, 0, engine::Color3B{255, 255, 255});
        description->setName("activityDescLabelRich");
        description->setAnchorPoint({0, 1});
        // The description becomes a child of the page, not of the label's parent, so the point
        // goes through world space into the page's own. The anchor set above is the top left
        // corner, so the text hangs down from it.
        const engine::Vec2 at = convertToNodeSpace(label->parent()->convertToWorldSpace(label->position()));
        description->setPosition(at.x, at.y + kDescriptionRaise);
        addChild(description);
    }
}

void ParadeUi::fastTick(double) {
    activityPage::refreshHeader(*this, Activity::instance().getActivityDataByKey(paradeReview::kKey), true);
}

void ParadeUi::FigntlingButtonClick() {
    activityPage::openRecharge();
}

void ParadeUi::rankingButtonClick() {
    SceneDialogs::open("LimtankLankingDialog", nlohmann::json::array({kParadeMode}));
}

void ParadeUi::rewardInfoButtonClick() {
    SceneDialogs::open("LimtankInfoDialog", nlohmann::json::array({kParadeMode}));
}

void ParadeUi::gotoParadeClick() {
    BaseUi::make<ParadeTanksDialog>()->show();
}
