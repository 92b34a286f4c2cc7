/*
 * Builds the war-point ranking page from configuration and opens the ranking board on request.
 * init runs initLoading, which creates the list, writes the description, derives the row keys and
 * adds one FightingRankingCellUi per key. After that only the header is refreshed, from the
 * war-point state in fastTick. The ranking button handles its raw reply itself, so that a failure
 * can show a message.
 */
#include "app/ui/active/rankings/FightingRankingUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/rankings/FightingRankingCellUi.h"
#include "app/ui/active/thresholds/AccchargeCellUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, FightingRankingUi);

FightingRankingUi::FightingRankingUi() : BaseUi(uiPath("active", "FightingRankingUi")) {
    FLEET_HANDLERS(FightingRankingUi, RankingButtonClick, FigntlingButtonClick);
}

void FightingRankingUi::bindLocalString() {
    setLocalStringForLabel("active_timeTitle", "accchargetimelab");
    setLocalStringForButton("FigntlingButton", "limActivity_Upwarpoint");
    setLocalStringForLabel("active_content", "active_info");
    setLocalStringForLabel("alltimeLableTitle", "limtankalltime");
}

void FightingRankingUi::init() {
    BaseUi::init();
    initLoading();
}

void FightingRankingUi::initLoading() {
    // list_ stays null without the panel; the row keys are still worked out below.
    if (auto* panel = field("Listview")) {
        // The rows take the accumulated-recharge row's slot, a little taller than their own layout.
        const engine::Size slot = BaseUi::getStaticSize("AccchargeCellUi", AccchargeCellUi::filePath());
        list_ = ListView::create(*panel, slot.width, slot.height, 1);
    }

    const nlohmann::json& config = ActivityCfg::instance().getCfgByKey(kKey);
    setStringForLabel(
        "activityDescLabel",
        getlocal("warpointDes1", {engine::member(config, "warPointRequire"), engine::member(config, "max")}));
    // The parent is checked too, because the rich text is added to it. The plain label is hidden
    // but kept, as its text, size and position are read here.
    if (auto* label = field<engine::Label>("activityDescLabel"); label && label->parent()) {
        label->setVisible(false);
        auto description = RichTextNode::create({kDescriptionWidth, kDescriptionHeight}, label->string(), "",
                                                kDescriptionFontSize);
        description->setName("activityDescLabelRich");
        description->setAnchorPoint({0, 1});
        const engine::Size size = label->contentSize();
        // Finds the label's top left corner, where the rich text is anchored with (0, 1). A label
        // of 200 by 40 at (300, 100) with anchor (0.5, 0.5) gives x = 300 - 100 = 200 and y = 100
        // + 20 = 120.
        description->setPosition(label->position().x - label->anchorPoint().x * size.width,
                                 label->position().y + (1 - label->anchorPoint().y) * size.height);
        label->parent()->addChild(description);
    }

    rowKeys_ = {FightingRankingCellUi::kSpecialRow};
    const nlohmann::json& brackets = engine::member(config, "rankRewards");
    // Anything but an object counts as no brackets, which leaves the special row alone.
    const std::size_t count = brackets.is_object() ? brackets.size() : 0;
    // Keys are counted up, not taken from the object, whose text order would put "10" before "2".
    // This needs brackets numbered from 1 without gaps: three of them give "0", "1", "2", "3".
    for (std::size_t k = 1; k <= count; ++k)
        rowKeys_.push_back(std::to_string(k));
    if (list_) {
        list_->clear();
        for (const std::string& key : rowKeys_)
            list_->addCell([key]() -> std::shared_ptr<engine::Node> {
                // The key was captured by value, so the factory does not depend on the loop or on
                // rowKeys_.
                return BaseUi::make<FightingRankingCellUi>(key);
            });
    }

    if (auto* sprite = field<engine::Sprite>("rankSprite"))
        loadTextureForSprite(sprite,
                             "languageRes/" + getPlatLanguage() + "/newactivity/newactivity_paihangbang.png");
    // The title is added to the plate's parent because the plate's position is given in the
    // parent's coordinates.
    if (auto* plate = field("sprite3"); plate && plate->parent())
        activityPage::addTitle(*plate->parent(), plate->position(), "limActivity_warpoint");
}

void FightingRankingUi::fastTick(double) {
    activityPage::refreshHeader(*this, Activity::instance().getwWarPoint(), false);
}

void FightingRankingUi::RankingButtonClick() {
    // The callback receives the whole reply, not just accepted data, so it has to check the reply
    // before using it.
    requests().getwarpointrank([](const engine::Reply& reply) {
        auto [ok, envelope] = base().checkServerData(reply);
        if (!ok) {
            CommonDialogTool::tips(getlocal("error_rank_noData"));
            return;
        }
        // The arguments are positional: the board type, a null that holds the second place, and
        // the reply's data.
        SceneDialogs::open(
            "RankDialog", nlohmann::json::array({kRankBoardType, nullptr, engine::member(envelope, "data")}));
    });
}

void FightingRankingUi::FigntlingButtonClick() {
    BaseDialog::openDialogUi("StrongerDialog");
}
