/*
 * Shows the next remould step of one medal and sends it on a tap. init sets the fixed texts and
 * draws once, then fastTick calls draw again and again. draw reads the medal, its wearer and the
 * MedalRemould step afresh, but rewrites the nodes only when a key made from them has changed. The
 * tap handler therefore redraws nothing itself: a change in the models reaches the screen through
 * the next fastTick.
 */
#include "app/ui/medal/MedalTrainning.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/dev/DevOpener.h"
#include "app/models/Medal.h"
#include "app/models/Tank.h"
#include "app/ui/camp/CampPartText.h"
#include "app/ui/commonDialog/CommonDescDialog.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "app/ui/medal/MedalBigIconUi.h"
#include "app/ui/medal/MedalRemould.h"
#include "app/ui/medal/MedalText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, MedalTrainning, std::string);
static const DevOpener devOpener{"MedalTrainning",
                                 {.arguments = {{"medalId", DevOpener::Kind::Text}}, .sample = "w1"}};

namespace {
constexpr engine::Color4B kShort{255, 0, 0, 255};
constexpr engine::Color4B kEnough{255, 255, 255, 255};
// Where the wearer's labels stand while the medal is worn: under the icon.
constexpr double kWearerY = -20;
constexpr double kWearerTitleX = 10;
constexpr double kWearerNameX = 110;
}  // namespace

MedalTrainning::MedalTrainning(std::string medalId)
    : BaseDialog(uiPath("medal", "MedalTrainning")), medalId_(std::move(medalId)) {
    FLEET_HANDLERS(MedalTrainning, upgradeButtonClick, getMoreClick);
}

void MedalTrainning::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi()))
        frame->setTitle(getlocal("medal_remould"));
    setLocalStringForLabel("lvTitleLabel", "level");
    setLocalStringForLabel("rankTitleLabel", "class");
    setLocalStringForLabel("levelTitleLabel", "medal_remould_level");
    setLocalStringForLabel("trainNeedLabel", "medal_remould_cost");
    setLocalStringForLabel("loadForTitleLabel", "parts_belong_to");
    setLocalStringForButton("upgradeButton", "change");
    setLocalStringForButton("getMore", "getMore");
    // Both labels share the height -20 and stand at x 10 and x 110, so the name is placed 100 to
    // the right of its title. This is done once, as draw only shows or hides them.
    if (auto* title = field("loadForTitleLabel")) title->setPosition(kWearerTitleX, kWearerY);
    if (auto* name = field("loadForLabel")) name->setPosition(kWearerNameX, kWearerY);
    draw();
}

void MedalTrainning::fastTick(double) {
    draw();
}

void MedalTrainning::draw() {
    const Medal& medals = Medal::instance();
    const nlohmann::json& medal = medals.getMedalByMedalId(medalId_);
    const MedalRemould step = MedalRemould::of(medalId_);
    const std::optional<std::string> wearer = medals.getLoadForByMedalId(medalId_);
    const std::string wearerName = wearer ? Tank::instance().getTankNameWithChange(*wearer) : std::string();
    // The key has to cover what the lambda draws and can change: the medal's record, the number of
    // remould items held and the wearer's name. A new value drawn below from another source must
    // be added here too, or it stays stale on the screen until one of these changes.
    const nlohmann::json key = {medal, step.held, wearerName};
    onValueChange("medal", key, [&] {
        const std::string& type = step.type;
        if (auto* icon = dynamic_cast<MedalBigIconUi*>(findField("medalBigIconUi"))) icon->setMedalType(type);
        setStringForLabel("medalNameLabel", medals.getMedalNameWithChange(medalId_));
        MedalText::colourByQuality(field<engine::Label>("medalNameLabel"), MedalText::quality(type));
        setStringForLabel("lvLabel", std::to_string(MedalText::level(medal)));
        setStringForLabel("rankLabel", std::to_string(MedalText::quality(type)));
        setStringForLabel("levelLabel", std::to_string(step.level));
        // `next` may be dereferenced only after hasStep has said yes; without a step the label
        // reads "Max".
        setStringForLabel("levelNewLabel", step.hasStep() ? std::to_string(*step.next) : "Max");
        setStringForLabel("attri1TitleLabel", MedalText::levelTitle(type));
        setStringForLabel("attri1Label", Medal::getLevelValue(type, MedalText::level(medal)));
        setStringForLabel("attri2TitleLabel", MedalText::remouldTitle(type));
        setStringForLabel("attri2Label", step.bonusNow);
        setStringForLabel("attri1NewLabel", step.hasStep() ? step.bonusNext : "Max");
        // The old cell leaves its parent before the pointer is dropped. Without this, each change
        // would put one more cost cell on top of the earlier ones, and at the top level the last
        // cost would stay visible.
        if (costCell_) costCell_->removeFromParent();
        costCell_ = nullptr;
        if (auto* holder = field("cost1Node"); holder && step.hasStep()) {
            costCell_ = BaseUi::make<CommonItemCellUi>(step.costReward());
            costCell_->setAnchorPoint({0.5, 0.5});
            holder->addChild(costCell_);
        }
        setStringForLabel("numLabel", std::to_string(step.held));
        // Red needs both a step and too few items. When no step is left there is no cost to fall
        // short of, so the count stays white whatever is held.
        CampPartText::setColour(field<engine::Label>("numLabel"),
                                step.hasStep() && step.shortOfItems() ? kShort : kEnough);
        // Only a missing step turns the button off. With too few items it stays on, and the tap
        // goes on to MedalRemould::send.
        setButtonDisable(field<engine::Button>("upgradeButton"), !step.hasStep());
        setShown(field("loadForTitleLabel"), wearer.has_value());
        setShown(field("loadForLabel"), wearer.has_value());
        setStringForLabel("loadForLabel", wearerName);
    });
}

void MedalTrainning::upgradeButtonClick() {
    // Passes on the medal's id and not the step last drawn, so nothing computed for the screen is
    // reused for the request.
    MedalRemould::send(*this, medalId_);
}

void MedalTrainning::getMoreClick() {
    CommonDescDialog(getlocal("item_" + MedalText::remouldItem()), getlocal("medal_remould_item_source"));
}
