/*
 * Fills a small dialog that explains one science at the level the alliance has now. The
 * constructor fixes the key and the level, and init draws everything from these two once, so a
 * later change of the model does not reach an open tip. The texts come from AllianceTechCellUi and
 * allianceScienceCfg, which keeps the wording equal to that of the science cell. Labels are
 * written first and placed afterwards, because each place depends on the width of the text to its
 * left.
 */
#include "app/ui/alliance/AllianceTechCellTipDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/allianceScienceCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/dev/DevOpener.h"
#include "app/network/GameRequests.h"
#include "app/ui/alliance/AllianceTechCellUi.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, AllianceTechCellTipDialog, std::optional<std::string>);
// Nothing in the client opens it; the development driver shows it over the alliance state it fetches.
static const DevOpener devOpener{
    "AllianceTechCellTipDialog", {.request = [](const nlohmann::json&, DevOpener::Ready ready) {
        GameRequests::unguarded().initAlliance(DevOpener::whenAnswered(std::move(ready)));
    }}};

namespace {

// The right end of a node in its parent's coordinates.
double rightEnd(const engine::Node& node) {
    // With x 100, width 80 and scale 1, an anchor of 0 gives 180 and an anchor of 0.5 gives 140.
    return node.position().x + (1 - node.anchorPoint().x) * node.contentSize().width * node.scaleX();
}

}  // namespace

// key_ is declared before level_ and so is initialised first; the level is looked up with key_, so
// that order in the class must stay.
AllianceTechCellTipDialog::AllianceTechCellTipDialog(std::optional<std::string> key)
    : BaseDialog(uiPath("alliance", "AllianceTechCellTipDialog")),
      key_(key.value_or("s1")),
      level_(AllianceTechCellUi::scienceLevel(key_)) {}

std::string AllianceTechCellTipDialog::effectText(const std::string& key, long long level) {
    // The bonus text already ends in its own percent sign. Below the highest level a bracket with
    // the coloured value of level + 1 follows; at the highest level there is no next value and the
    // bracket is left out.
    std::string text = AllianceTechCellUi::bonusText(key, level);
    if (level < allianceScienceCfg::maxLevel(key))
        text += "(" + getlocal("alliance_Tech_UpgradeEffectInfo") + "[color=3fa1f4]" +
                allianceScienceCfg::percentText(allianceScienceCfg::value(key, level + 1)) + "[/color]%)";
    return text;
}

// Blanks the labels whose texts depend on the science; init writes them, as it knows the key and
// the level.
void AllianceTechCellTipDialog::bindLocalString() {
    for (const char* name :
         {"itemTitleLabel", "itemTitleLvLabel", "itemTitle1Label", "itemValue1Label", "itemDescTitleLabel"})
        setStringForLabel(name, "");
}

void AllianceTechCellTipDialog::init() {
    BaseDialog::init();
    setDialogOuterOpacityEnabled(false);
    setLocalStringForLabel("itemTitleLabel", "alliance_Tech_PrivilegeName_" + key_);
    setStringForLabel("itemTitleLvLabel",
                      getlocal("militaryRank_PrivilegeLV") + engine::numberText(static_cast<double>(level_)));
    // Must follow both texts above: the place is computed from the width the title has once its
    // text is set.
    placeRightOf("itemTitleLvLabel", "itemTitleLabel");
    setStringForLabel("itemTitle1Label",
                      getlocal("alliance_Tech_upgrade_consumption") + getlocal("alliance_construction"));
    // At the highest level there is no next upgrade, so the need read for level + 1 is not shown
    // and "--" stands in its place.
    const bool top = level_ >= allianceScienceCfg::maxLevel(key_);
    const long long need =
        engine::wholeOr(engine::member(allianceScienceCfg::levelRow(key_, level_ + 1), "need"), 0, "need");
    setStringForLabel("itemValue1Label", top ? "--" : engine::numberText(static_cast<double>(need)));
    placeRightOf("itemValue1Label", "itemTitle1Label");
    setLocalStringForLabel("itemDescTitleLabel", "militaryRank_UpgradeEffectInfo");
    auto* descTitle = field("itemDescTitleLabel");
    auto* mark = field("itemDescInfoLabel");
    auto* panel = field("dialogPanel");
    if (descTitle && mark && panel) {
        // itemDescInfoLabel serves only as a marker for the height of the line. The rich text is
        // hung from its top left corner at that height, directly at the end of the description
        // title, and the marker is then hidden so that the two do not overlap.
        RichTextNode::Style style;
        style.fontSize = kEffectFontSize;
        style.color = engine::Color3B{255, 255, 255};
        effect_ = RichTextNode::create(kEffectSize.width, effectText(key_, level_), style);
        effect_->setAnchorPoint({0, 1});
        effect_->setPosition({rightEnd(*descTitle), mark->position().y});
        panel->addChild(effect_);
        mark->setVisible(false);
    }
    if (auto icon = AllianceTechCellUi::tipIcon(key_))
        loadTextureForSprite(field<engine::Sprite>("iconSprite"), *icon);
}

// Both nodes must share a parent, since the end of one is used as the position of the other. The
// horizontal anchor is set to 0 so that x means the left edge: a left node ending at 180 puts the
// placed one at 200 with the gap of 20.
void AllianceTechCellTipDialog::placeRightOf(const char* placed, const char* anchor) {
    auto* node = field(placed);
    auto* left = field(anchor);
    if (!node || !left) return;
    node->setAnchorPoint({0, node->anchorPoint().y});
    node->setPosition({rightEnd(*left) + kGap, node->position().y});
}
