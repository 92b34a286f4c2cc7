/*
 * Draws one part as a list row and offers the buttons of the tab it was made for. The button
 * panel, price and icon are set once in bindUiNode. The texts are refreshed by fastTick, which
 * redraws a group only when the values behind it change. Ticks and restores go out through the
 * callbacks, while change and upgrade open their dialogs directly.
 */
#include "app/ui/parts/PartsCellUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/PartRecords.h"
#include "app/models/Tank.h"
#include "app/models/TankPart.h"
#include "app/ui/camp/CampPartChangeDialog.h"
#include "app/ui/camp/CampPartText.h"
#include "app/ui/camp/CampPartUpgradeDialog.h"
#include "app/ui/commonDialog/CommonItemCell.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, PartsCellUi, std::string, int);
static const DevOpener devOpener{
    "PartsCellUi",
    {.arguments = {{"partId", DevOpener::Kind::Text}, {"tab", DevOpener::Kind::Number}}, .sample = "9001,1"}};

// The tab is fixed at construction, so showing the part on another tab takes a new cell.
PartsCellUi::PartsCellUi(std::string partId, int tab, Callbacks callbacks)
    : BaseListViewCellUi(uiPath("parts", "PartsCellUi")),
      partId_(std::move(partId)),
      tab_(tab),
      callbacks_(std::move(callbacks)) {
    FLEET_HANDLERS(PartsCellUi, changeButtonClick, upgradeButtonClick, restoreBtnClick);
}

// Falls back to 50 when the configuration has no usable whole number.
long long PartsCellUi::restorePrice() {
    return engine::wholeOr(gameCfg::get("partsrestorepay"), 50, "partsrestorepay");
}

void PartsCellUi::bindUiNode() {
    // The panels lie in one layout, so those of the other tabs have to be hidden explicitly.
    setShown(field("bntPanel1"), tab_ == kParts);
    setShown(field("bntPanel2"), tab_ == kBreakup);
    setShown(field("bntPanel3"), tab_ == kRestore);
    setStringForLabel("labelDiamand", std::to_string(restorePrice()));
    if (auto* holder = field("nodePartIcon")) {
        // The icon's item key is built from the part's type: a parttype of 7 gives "2_1_7". This
        // happens once, so the icon is not rebuilt on later ticks.
        const std::string type =
            engine::valueText(engine::member(TankPart::instance().getPartByPartId(partId_), "parttype"));
        icon_ = CommonItemCell::create(4, "2_1_" + type);
        icon_->setPartsInstanceId(partId_, 1, false);
        holder->addChild(icon_);
    }
}

void PartsCellUi::bindUiEvent() {
    auto* box = field<engine::CheckBox>("checkBoxPart");
    if (!box) return;
    // The row passes on the new state with its part id. Without a tick callback, nothing outside
    // the row learns of the tap.
    box->addEventListener([this](engine::CheckBox&, engine::CheckBox::EventType type) {
        if (callbacks_.tick) callbacks_.tick(partId_, type == engine::CheckBox::EventType::Selected);
    });
}

void PartsCellUi::bindLocalString() {
    setLocalStringForButton("changeButton", "change");
    setLocalStringForButton("upgradeButton", "upgrade");
    setLocalStringForButton("restoreBtn", "parts_restore");
    setLocalStringForLabel("belongTo", "parts_belong_to");
}

// Lets the owner push its selection into the box; a layout without the box ignores the call.
void PartsCellUi::setTicked(bool ticked) {
    if (auto* box = field<engine::CheckBox>("checkBoxPart")) box->setSelected(ticked);
}

// A missing box, or a node of another type under that name, reads as not ticked.
bool PartsCellUi::isTicked() const {
    auto* box = findField("checkBoxPart");
    auto* check = dynamic_cast<engine::CheckBox*>(box);
    return check && check->isSelected();
}

void PartsCellUi::changeButtonClick() {
    BaseUi::make<CampPartChangeDialog>(partId_, CampPartText::Paging::AllParts)->show();
}

void PartsCellUi::upgradeButtonClick() {
    BaseUi::make<CampPartUpgradeDialog>(partId_, CampPartText::Paging::AllParts)->show();
}

void PartsCellUi::restoreBtnClick() {
    // The cell sends no request of its own; without a restore callback the button does nothing.
    if (callbacks_.restore) callbacks_.restore(partId_);
}

void PartsCellUi::fastTick(double) {
    const nlohmann::json& part = TankPart::instance().getPartByPartId(partId_);
    // A part that is no longer in the model leaves the row as last drawn, and the lookups below
    // never see a record that is not an object.
    if (!part.is_object()) return;
    const nlohmann::json& row = PartRecords::rowOf(part);
    // As whole numbers, these values print without decimals in the labels below.
    const long long quality = static_cast<long long>(PartRecords::quality(part));
    const long long level = static_cast<long long>(PartRecords::level(part));
    const long long change = static_cast<long long>(PartRecords::change(part));
    const std::string kind = engine::valueText(engine::member(row, "type"));
    onValueChange("type", kind, [&] { setLocalStringForLabel("weaponNameLabel", "parts_type_" + kind); });
    // The name is watched with change and quality, since quality also sets its colour and the star
    // number. A level gain alone leaves this group untouched.
    onValueChange("name", nlohmann::json::array({change, quality}), [&] {
        setStringForLabel("labelName", TankPart::instance().getPartNameWithChange(partId_));
        CampPartText::setColour(field<engine::Label>("labelName"), CampPartText::qualityColour(quality));
        setStringForLabel("labeStar", std::to_string(quality));
    });
    // The main value depends on level and the bonus on change, so either one redraws the group.
    // Going from level 4 to 5 with change 1 turns the watched value from [4,1] into [5,1].
    onValueChange("values", nlohmann::json::array({level, change}), [&] {
        const std::string title = CampPartText::attributeTitle(row);
        setStringForLabel("labelLevel", std::to_string(level));
        setStringForLabel("labelAttack", title + " " + std::to_string(CampPartText::mainValue(row, level)));
        setStringForLabel("labelAttBuff", title + " " + CampPartText::bonusText(row, change));
    });
    drawWearer();
}

// An unworn part gives an empty name, so taking a part off counts as a change from the ship's name
// and hides the wearer's mark and caption.
void PartsCellUi::drawWearer() {
    const std::optional<std::string> wearer = TankPart::instance().getLoadForByPartsId(partId_);
    const std::string name = wearer ? Tank::instance().getTankNameWithChange(*wearer) : std::string();
    onValueChange("wearer", name, [&] {
        setShown(field("belongSprite"), wearer.has_value());
        setShown(field("belongTo"), wearer.has_value());
        auto* label = field<engine::Label>("belongToShip");
        if (!label) return;
        label->setString(name);
        // The ship id is read only when there is a wearer; a ship without a known quality gets the
        // colour of quality 1.
        if (wearer)
            CampPartText::setColour(label, CampPartText::qualityColour(
                                               Tank::instance().getQualityByInstanceId(*wearer).value_or(1)));
    });
}
