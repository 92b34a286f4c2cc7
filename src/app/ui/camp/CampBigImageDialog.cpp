/*
 * Fills the dialog from one text argument that is either a ship type or a ship's instance id. init
 * picks the setter by the instance flag; once the ship is found, either setter leaves its type in
 * tankId_. The title, its colour and the class picture are read from that member, so the setter
 * has to run before the titled part. The code before the constructor registers the class by name
 * and turns a JSON argument list into constructor arguments.
 */
#include "app/ui/camp/CampBigImageDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/core/ui/CommonComponentQualityStar.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/CampModels.h"
#include "app/models/Tank.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

namespace {

// The flags are true or false, or on the command line 1 or 0.
std::optional<bool> flagOf(const nlohmann::json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (const auto number = engine::wholeOf(value, "flag")) return *number != 0;
    // A value that is neither leaves the flag unset, and the constructor then takes it as false.
    return std::nullopt;
}

std::shared_ptr<BaseUi> fromArguments(const nlohmann::json& args) {
    // listAt counts from 1: for [2001, 2, 1] entry 1 is the id 2001, entry 2 the show type 2, and
    // entry 3 makes the id an instance id.
    const auto showType = engine::wholeOf(listAt(args, 2), "showType");
    return BaseUi::make<CampBigImageDialog>(
        engine::valueText(listAt(args, 1)),
        showType ? std::optional<int>(static_cast<int>(*showType)) : std::nullopt, flagOf(listAt(args, 3)),
        flagOf(listAt(args, 4)));
}

const engine::ClassRegistrar<BaseUi, CampBigImageDialog> registrar{"CampBigImageDialog", &fromArguments};
// A ship id reads as a number on the command line; the dialog takes it as a text.
const DevOpener devOpener{"CampBigImageDialog",
                          {.arguments = {{"tankId", DevOpener::Kind::Text},
                                         {"showType", DevOpener::Kind::Number, true},
                                         {"isInstance", DevOpener::Kind::Number, true},
                                         {"isOther", DevOpener::Kind::Number, true}},
                           .sample = "2001,2,1"}};

constexpr const char* kStarRow = "qualityStarRow";
}  // namespace

CampBigImageDialog::CampBigImageDialog(std::string tankId, std::optional<int> showType,
                                       std::optional<bool> isInstance, std::optional<bool> isOther)
    : BaseDialog(uiPath("camp", "CampBigImageDialog")),
      argument_(std::move(tankId)),
      showType_(showType.value_or(kPictureOnly)),
      isInstance_(isInstance.value_or(false)),
      isOther_(isOther.value_or(false)) {}

void CampBigImageDialog::init() {
    BaseDialog::init();
    if (isInstance_)
        setTankInstanceId(argument_);
    else
        setTankId(argument_);
    // Every show type other than 1 is titled, so 0 and 2 look the same.
    const bool titled = showType_ != kPictureOnly;
    setShown(field("titleImage"), titled);
    setShown(field("bottomDescLabel"), titled);
    if (!titled) return;
    if (auto* title = field<engine::Label>("titleLabel")) {
        title->setString(getlocal("tank" + tankId_));
        // The colour follows the type's quality in the table, or 1 when the table has none; it
        // does not ask the ship itself.
        const engine::Color3B colour =
            getQualityColor(static_cast<int>(tankCfg::quality(tankId_).value_or(1)));
        title->setTextColor({colour.r, colour.g, colour.b, 255});
    }
    loadTextureForSprite(field<engine::Sprite>("tankTypeIconSprite"), Tank::getTankTypeImage(tankId_));
    setLocalStringForLabel("bottomDescLabel", "level_touchAny");
}

void CampBigImageDialog::setTankId(const std::string& typeId) {
    tankId_ = typeId;
    loadTextureForSprite(field<engine::Sprite>("tankSprite"), Tank::getTankXImage(typeId));
    showStars(static_cast<int>(tankCfg::quality(typeId).value_or(1)));
}

void CampBigImageDialog::setTankInstanceId(const std::string& instanceId) {
    const CampModels models(isOther_);
    const nlohmann::json* ship = models.getTankById(instanceId);
    // An unknown id returns before a member is written, so both ids, the picture and the stars
    // stay as they were.
    if (!ship) {
        engine::log("CampBigImageDialog: no ship ", instanceId, isOther_ ? " in the viewed fleet" : "");
        return;
    }
    tankInstanceId_ = instanceId;
    tankId_ = engine::valueText(engine::member(*ship, "tanktype"));
    // The type's own picture: the worn paint scheme is not shown here.
    loadTextureForSprite(field<engine::Sprite>("tankSprite"), Tank::getTankXImage(tankId_));
    showStars(models.getQualityByInstanceId(instanceId).value_or(1));
}

void CampBigImageDialog::showStars(int quality) {
    auto* holder = field("qualityStarNode");
    if (!holder) return;
    // The name finds the row of an earlier call; without this removal a second setTankId would lay
    // a new row over the old one.
    if (auto* old = holder->getChildByName(kStarRow)) old->removeFromParent();
    auto row = CommonComponentQualityStar::create(quality);
    row->setName(kStarRow);
    holder->addChild(row);
}
