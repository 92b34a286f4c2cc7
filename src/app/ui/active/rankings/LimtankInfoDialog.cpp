/*
 * Lists the reward bands of one activity under an explanatory text. `init` picks the branch by
 * type; each branch first shows its text and then adds rows through `addRow`, directly or by way
 * of `addBands`. `addRow` creates the list when the first row arrives, so a type without rows
 * leaves `listView_` null.
 */
#include "app/ui/active/rankings/LimtankInfoDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/countryMapActiveCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/dev/DevOpener.h"
#include "app/models/ActivityCfg.h"
#include "app/ui/active/rankings/LimtankInfoCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"

REGISTER_CLASS(BaseUi, LimtankInfoDialog, std::optional<int>);
static const DevOpener devOpener{"LimtankInfoDialog",
                                 {.arguments = {{"type", DevOpener::Kind::Number, true}}}};

LimtankInfoDialog::LimtankInfoDialog(std::optional<int> type)
    : BaseDialog(uiPath("active", "LimtankInfoDialog")), type_(type.value_or(1)) {}

void LimtankInfoDialog::bindLocalString() {
    setLocalStringForLabel("titleLable", "limtankrewardtitle");
    // The label stays hidden and serves only as a placeholder: `showExplanation` puts a rich text
    // at its position.
    setShown(findField("infoLable"), false);
}

void LimtankInfoDialog::init() {
    BaseDialog::init();
    switch (type_) {
        case 1:
            initLoading();
            break;
        case 2:
            initCountryBattleRank();
            break;
        case 3:
            initSecretLabRank();
            break;
        default:
            break;
    }
}

void LimtankInfoDialog::showExplanation(const std::string& text) {
    auto* place = field("infoLable");
    // The rich text becomes a sibling of the placeholder, so a placeholder without a parent leaves
    // nowhere to add it.
    if (!place || !place->parent()) return;
    auto rich = engine::RichText::create();
    rich->setName("infoRichText");
    RichTextNode::addRichTextAllString(*rich, text);
    rich->formatText();
    rich->setAnchorPoint(place->anchorPoint());
    rich->setPosition(place->position());
    place->parent()->addChild(rich);
}

// Null `params` means a limited-ship row, which reads its own configuration by row number; an
// object makes the row show that object's values.
void LimtankInfoDialog::addRow(int row, const nlohmann::json& params) {
    if (!listView_) {
        auto* panel = field("listView");
        if (!panel) return;
        const engine::Size cell = LimtankInfoCellUi::staticSize();
        listView_ = ListView::create(*panel, cell.width, cell.height, 1);
    }
    // The row number and the JSON are captured by value because the factory can run after the
    // caller's temporary object is gone.
    listView_->addCell([row, params]() -> std::shared_ptr<engine::Node> {
        return BaseUi::make<LimtankInfoCellUi>(
            row, params.is_null() ? std::nullopt : std::optional<nlohmann::json>(params));
    });
}

void LimtankInfoDialog::addBands(const nlohmann::json& bands, int showType) {
    for (int n = 1;; ++n) {
        const nlohmann::json& band = engine::member(bands, std::to_string(n));
        // The loop has no other end than this test, so the keys must run without gaps: bands "1",
        // "2" and "4" produce two rows.
        if (!band.is_object()) return;
        addRow(n, {{"showType", showType},
                   {"rankUp", engine::member(band, "rankUp")},
                   {"rankDown", engine::member(band, "rankDown")},
                   {"gift", engine::member(band, "gift")}});
    }
}

void LimtankInfoDialog::initLoading() {
    const nlohmann::json& cfg = ActivityCfg::instance().getCfgByKey("limtank");
    // The participation requirement is put into the text from the configuration, so the wording
    // follows the configured value.
    showExplanation(getlocal("limtankinfodes1",
                             {LocalValue(engine::member(engine::member(cfg, "rewardsRequire"), "join"))}));
    // `nullptr` becomes a JSON null, which `addRow` turns into absent params; rows 1 to 4 are the
    // bands and row 5 the participation reward.
    for (int row = 1; row <= kLimtankRows; ++row)
        addRow(row, nullptr);
}

void LimtankInfoDialog::initCountryBattleRank() {
    showExplanation(getlocal("countryBattleRankFont"));
    addBands(countryMapActiveCfg::get("rewards"), 2);
    // Added after the bands so that it closes the list. It belongs to no band, hence row 0 and the
    // limits 0 to 0, which the cell's caption depends on together with type 2.
    addRow(0, {{"showType", 2},
               {"rankUp", 0},
               {"rankDown", 0},
               {"gift", engine::member(countryMapActiveCfg::get("countryrewards"), "1")}});
}

void LimtankInfoDialog::initSecretLabRank() {
    showExplanation(getlocal("paradeRewardDes"));
    // Type 3 also tells the cells to keep their first caption instead of refreshing it each frame.
    addBands(engine::member(ActivityCfg::instance().getCfgByKey("parade"), "rankRewards"), 3);
}
