/*
 * Builds and refreshes a list row whose mode, fixed at construction, picks the visible button
 * panel and decides what a tap does. The binding methods set up what the mode settles once:
 * panels, restore price, item icon, captions and the tick box listener. Values that can change go
 * through fastTick(), which reads the medal model on each call and writes the labels under
 * separate onValueChange() keys for the type, the name with its bonuses, and the wearer. Ticks,
 * restores and selections go out through the owner's callbacks, while the other buttons open a
 * dialog or the store directly.
 */
#include "app/ui/medal/MedalCellUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Medal.h"
#include "app/models/Tank.h"
#include "app/ui/camp/CampPartText.h"
#include "app/ui/commonDialog/CommonItemCell.h"
#include "app/ui/medal/MedalText.h"
#include "app/ui/medal/MedalTrainning.h"
#include "app/ui/medal/MedalUpgradeDialog.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Label.h"

// Registration names the id and the mode alone, so a row made this way has empty callbacks. That
// is why each callback is tested before its call: calling an empty std::function throws.
REGISTER_CLASS(BaseUi, MedalCellUi, std::string, int);
static const DevOpener devOpener{
    "MedalCellUi",
    {.arguments = {{"medalId", DevOpener::Kind::Text}, {"mode", DevOpener::Kind::Number}}, .sample = "w1,1"}};

MedalCellUi::MedalCellUi(std::string medalId, int mode, Callbacks callbacks)
    : BaseListViewCellUi(uiPath("medal", "MedalCellUi")),
      medalId_(std::move(medalId)),
      mode_(mode),
      callbacks_(std::move(callbacks)) {
    FLEET_HANDLERS(MedalCellUi, changeButtonClick, upgradeButtonClick, restoreBtnClick, getMoreButtonClick);
}

void MedalCellUi::bindUiNode() {
    const bool getMore = mode_ == kGetMore;
    setShown(field("contentPanel"), !getMore);
    setShown(field("getMoreButton"), getMore);
    // Medal and select mode share this panel. They differ by the upgrade button, which is switched
    // on its own below, so mode 4 gets the panel without it.
    setShown(field("bntPanel1"), mode_ == kMedal || mode_ == kSelect);
    setShown(field("bntPanel2"), mode_ == kBreakup);
    setShown(field("bntPanel3"), mode_ == kRestore);
    setShown(field("upgradeButton"), mode_ == kMedal);
    setShown(field("loadedMedal"), false);
    setStringForLabel("labelDiamand", std::to_string(MedalText::restorePrice()));
    // The worn mark is the language's "on the line-up" stamp.
    loadTextureForSprite(field<engine::Sprite>("belongSprite"),
                         "languageRes/" + getPlatLanguage() + "/common/common_img_yishangzhen.png");
    // The get-more row has no medal to look up, so it gets no icon; fastTick() leaves early for
    // the same reason.
    if (getMore) return;
    const std::string type = MedalText::typeOf(Medal::instance(), medalId_);
    if (auto* holder = field("nodePartIcon"); holder && isPlainId(type)) {
        // The item key is a fixed prefix plus the medal type: type "301" would give "21_1_301".
        icon_ = CommonItemCell::create(4, "21_1_" + type);
        icon_->setMedalInstanceId(medalId_, 1, false);
        holder->addChild(icon_);
    }
}

void MedalCellUi::bindUiEvent() {
    auto* box = field<engine::CheckBox>("checkBoxPart");
    if (!box) return;
    // The row stores no tick state of its own; the check box holds it. The medal id goes along
    // with the new state, so the owner can tell rows apart with one callback.
    box->addEventListener([this](engine::CheckBox&, engine::CheckBox::EventType type) {
        if (callbacks_.tick) callbacks_.tick(medalId_, type == engine::CheckBox::EventType::Selected);
    });
}

void MedalCellUi::bindLocalString() {
    // The caption follows the same test as changeButtonClick(): in select mode the button reports
    // the medal to the owner, otherwise it opens the remould. Change both together.
    setLocalStringForButton("changeButton", mode_ == kSelect ? "medal_lineup" : "change");
    setLocalStringForButton("upgradeButton", "upgrade");
    setLocalStringForButton("restoreBtn", "medal_recovery");
    setLocalStringForButton("getMoreButton", "medal_get_more");
    setLocalStringForLabel("belongTo", "parts_belong_to");
}

void MedalCellUi::setTicked(bool ticked) {
    if (auto* box = field<engine::CheckBox>("checkBoxPart")) box->setSelected(ticked);
}

// A row without the check box counts as not ticked.
bool MedalCellUi::isTicked() const {
    auto* box = dynamic_cast<engine::CheckBox*>(findField("checkBoxPart"));
    return box && box->isSelected();
}

void MedalCellUi::changeButtonClick() {
    if (mode_ == kSelect) {
        if (callbacks_.select) callbacks_.select(medalId_);
        return;
    }
    BaseUi::make<MedalTrainning>(medalId_)->show();
}

void MedalCellUi::upgradeButtonClick() {
    BaseUi::make<MedalUpgradeDialog>(medalId_)->show();
}

void MedalCellUi::restoreBtnClick() {
    if (callbacks_.restore) callbacks_.restore(medalId_);
}

void MedalCellUi::getMoreButtonClick() {
    MedalText::openStore();
}

void MedalCellUi::fastTick(double) {
    if (mode_ == kGetMore) return;
    const Medal& medals = Medal::instance();
    const nlohmann::json& medal = medals.getMedalByMedalId(medalId_);
    // The medal can be gone from the model while its row is still listed. The labels then keep
    // their last texts, and the value() call below is never made on a non-object, where it would
    // throw.
    if (!medal.is_object()) return;
    const std::string type = MedalText::typeOf(medals, medalId_);
    const long long level = MedalText::level(medal);
    const long long remould = MedalText::remould(medal);
    onValueChange("type", type, [&] {
        setLocalStringForLabel("weaponNameLabel", "medal_type_" + MedalText::kind(type));
        setStringForLabel("labeStar", std::to_string(MedalText::quality(type)));
    });
    // The key has to hold what the texts below depend on, or a label would go stale. The medal's
    // own "ep" is in it so that a change of experience alone also redraws.
    onValueChange(
        "name", nlohmann::json::array({type, level, remould, medal.value("ep", nlohmann::json())}), [&] {
            setStringForLabel("labelName", medals.getMedalNameWithChange(medalId_));
            MedalText::colourByQuality(field<engine::Label>("labelName"), MedalText::quality(type));
            setStringForLabel("labelLevel", std::to_string(level));
            if (MedalText::isExpMedal(type)) {
                setStringForLabel(
                    "labelAttack",
                    getlocal("medal_exp_give", {engine::numberText(medals.getMedalWorthExp(medalId_))}));
                // The second line is emptied, not skipped, so that no bonus text stays beside the
                // experience.
                setStringForLabel("labelAttBuff", "");
                return;
            }
            setStringForLabel("labelAttack",
                              MedalText::levelTitle(type) + " " + Medal::getLevelValue(type, level));
            setStringForLabel("labelAttBuff",
                              MedalText::remouldTitle(type) + " " + Medal::getClvValue(type, remould));
        });
    drawWearer();
}

void MedalCellUi::drawWearer() {
    const std::optional<std::string> wearer = Medal::instance().getLoadForByMedalId(medalId_);
    const std::string name = wearer ? Tank::instance().getTankNameWithChange(*wearer) : std::string();
    // The flag is part of the key because the name alone can't tell an unworn medal from a wearer
    // whose name comes back empty.
    onValueChange("wearer", nlohmann::json::array({wearer.has_value(), name}), [&] {
        setShown(field("belongSprite"), wearer.has_value());
        setShown(field("belongTo"), wearer.has_value());
        auto* label = field<engine::Label>("belongToShip");
        if (!label) return;
        label->setString(name);
        // The colour needs a wearer to look up; a ship of unknown quality takes the colour of
        // quality 1.
        if (wearer)
            CampPartText::setColour(label, CampPartText::qualityColour(
                                               Tank::instance().getQualityByInstanceId(*wearer).value_or(1)));
    });
}
