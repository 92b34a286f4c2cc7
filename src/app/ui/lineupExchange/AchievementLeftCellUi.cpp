/*
 * Fills one list row from a layout by hiding the panel it doesn't need and writing into the other.
 * The constructor only stores its three arguments; the choice between heading and step falls in
 * bindLocalString, which hands a step to showStep. There the step number serves twice, as the key
 * of the config row and as the suffix of the name's text key, so both must exist for the same
 * number.
 */
#include "app/ui/lineupExchange/AchievementLeftCellUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/manualStarCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/dev/DevOpener.h"
#include "app/models/MatrixFunc.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, AchievementLeftCellUi, int, std::optional<int>, std::optional<std::string>);
static const DevOpener devOpener{"AchievementLeftCellUi",
                                 {.arguments = {{"kind", DevOpener::Kind::Number},
                                                {"achievement", DevOpener::Kind::Number, true},
                                                {"step", DevOpener::Kind::Text, true}},
                                  .sample = "1,1,1"}};

AchievementLeftCellUi::AchievementLeftCellUi(int cellType, std::optional<int> achievementType,
                                             std::optional<std::string> getTheTitle)
    : BaseListViewCellUi(uiPath("lineupExchange", "AchievementLeftCellUi")),
      cellType_(cellType),
      achievementType_(achievementType),
      getTheTitle_(std::move(getTheTitle)) {}

void AchievementLeftCellUi::bindLocalString() {
    // A row of a step kind that comes without a step number falls through to the heading layout,
    // with an empty title if none was given.
    if (cellType_ != kHeading && achievementType_) {
        showStep(*achievementType_);
        return;
    }
    setShown(field("achievementPanel"), false);
    setStringForLabel("titleNameLabel", getTheTitle_.value_or(""));
    auto* root = field("rootPanel");
    auto* title = field("getTheTitlePanel");
    // Only the height shrinks to the title's; the width stays, and nothing is resized when either
    // node is absent.
    if (root && title) root->setContentSize({root->contentSize().width, title->contentSize().height});
}

void AchievementLeftCellUi::showStep(int step) {
    const nlohmann::json& row = manualStarCfg::row(step);
    setShown(field("getTheTitlePanel"), false);
    setStringForLabel("acctitle1", getlocal("maintask_achievement_" + std::to_string(step)));

    auto* panel = field("achievementPanel");
    auto* marker = field("acctitle2");
    // The layout's own label is hidden but still supplies the position and parent for the rich
    // text that replaces it.
    setShown(marker, false);
    if (panel && marker) {
        // The text gets what is left of the panel to the right of the marker, less the margin: a
        // panel 500 wide with the marker at x 120 leaves 350.
        const double width = panel->contentSize().width - marker->position().x - kConditionMargin;
        auto condition = RichTextNode::create(
            engine::Size{width, kConditionHeight},
            getlocal("maintask_achievement_activation",
                     {LocalValue(engine::member(row, "num")), LocalValue(engine::member(row, "level"))}),
            "", kConditionFontSize, 0, engine::Color3B{255, 255, 255});
        condition->setAnchorPoint({0, 0.5});
        condition->setPosition(marker->position());
        condition->setName("conditionText");
        marker->parent()->addChild(condition);
    }

    // The type completes a text key, so type 3 reads "tank_add_type_3"; a new type needs its own
    // text.
    const std::string type = engine::valueText(engine::member(row, "type"));
    setStringForLabel("acctitle3",
                      getlocal("maintask_AddRange1") + getlocal("maintask_battleTank") +
                          getlocal("tank_add_type_" + type) +
                          MatrixFunc::starTotalText(engine::numberOr(engine::member(row, "value"), 0)));
    // Quality falls back to 1 and drives both the icon's frame and the name's colour.
    const int quality = static_cast<int>(engine::wholeOr(engine::member(row, "quality"), 1, "quality"));
    setSpriteByQuality(field("achievementIconImage"), quality);
    if (auto* name = field<engine::Label>("acctitle1")) {
        const engine::Color3B colour = getQualityColor(quality);
        name->setTextColor({colour.r, colour.g, colour.b, 255});
    }
    auto* plate = field("achievementBg");
    // Any kind other than kReached gets the unreached plate.
    const char* picture = cellType_ == kReached ? kReachedPlate : kUnreachedPlate;
    if (auto* image = dynamic_cast<engine::ImageView*>(plate)) loadTextureForImage(image, picture);
}
