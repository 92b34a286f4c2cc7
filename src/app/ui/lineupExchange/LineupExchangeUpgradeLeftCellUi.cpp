/*
 * Draws one cell from the formation model and reports taps on it through a callback. The key is
 * fixed at construction; from then on fastTick reads the model anew each frame, so a gained level
 * or a new current formation appears without a call to the cell. The selection frame is not read
 * from the model: it changes through formationSelected, which the cell's own tap also calls.
 */
#include "app/ui/lineupExchange/LineupExchangeUpgradeLeftCellUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Matrix.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"

namespace {
std::shared_ptr<BaseUi> makeCell(std::string key, LineupExchangeUpgradeLeftCellUi::Callback callback) {
    return BaseUi::make<LineupExchangeUpgradeLeftCellUi>(std::move(key), std::move(callback));
}
const engine::ClassRegistrar<BaseUi, LineupExchangeUpgradeLeftCellUi> registrar{
    "LineupExchangeUpgradeLeftCellUi", &makeCell};
const DevOpener devOpener{
    "LineupExchangeUpgradeLeftCellUi",
    {.arguments = {{"formation", DevOpener::Kind::Text}},
     .sample = "m3",
     .make = [](const nlohmann::json& args) { return makeCell(engine::valueText(args.at(0)), {}); }}};
}  // namespace

// A key without a row in the model becomes "m1", and the callback then receives "m1" too. The row
// is looked up before the key is moved from, so the check sees the full key.
LineupExchangeUpgradeLeftCellUi::LineupExchangeUpgradeLeftCellUi(std::string key, Callback callback)
    // Only a formation key reaches a picture path.
    : BaseListViewCellUi(uiPath("lineupExchange", "LineupExchangeUpgradeLeftCellUi")),
      MatrixType_(Matrix::rowOf(key) ? std::move(key) : "m1"),
      callback_(std::move(callback)) {
    FLEET_HANDLERS(LineupExchangeUpgradeLeftCellUi, upgradeLeftCellButtonClick);
}

std::string LineupExchangeUpgradeLeftCellUi::picture(const std::string& key) {
    return "ccs/UiImages/icon/camp_icon_formation_c" + key + ".jpg";
}

void LineupExchangeUpgradeLeftCellUi::bindLocalString() {
    setStringForLabel("formationNameLabel", getlocal("maintask_name_" + MatrixType_));
    setLocalStringForLabel("notObtainedLabel", "maintask_enabled");
}

void LineupExchangeUpgradeLeftCellUi::fastTick(double) {
    const Matrix& matrix = Matrix::instance();
    auto* icon = field<engine::Sprite>("skillIconSprite");
    loadTextureForSprite(icon, picture(MatrixType_));
    // An empty level means locked, and both the label and the grey follow from it; a level of 0
    // would count as unlocked.
    const std::optional<long long> level = matrix.getMaintaskLevel(MatrixType_);
    setStringForLabel("levelLabel", level ? getlocal("maintask_level") + std::to_string(*level)
                                          : getlocal("maintask_current_no"));
    const bool unlocked = level.has_value();
    // shownUnlocked_ starts empty, which equals neither true nor false, so the first tick sets the
    // grey either way. Later ticks touch it only when the lock state changes.
    if (shownUnlocked_ != unlocked) {
        unlocked ? greyOff(icon) : greyOn(icon);
        shownUnlocked_ = unlocked;
    }
    setShown(field("enableSprite"), matrix.currentKey() == MatrixType_);
}

void LineupExchangeUpgradeLeftCellUi::formationSelected(bool selected) {
    setShown(field("selectedImage"), selected);
}

void LineupExchangeUpgradeLeftCellUi::upgradeLeftCellButtonClick() {
    // The callback may be empty, as in the developer opener. It runs before the frame is shown, so
    // a callback that clears the frames does not take this one away.
    if (callback_) callback_(MatrixType_);
    formationSelected(true);
}
