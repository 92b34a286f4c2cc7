/*
 * Draws one part from the id it holds. Every frame fastTick looks that id up in the TankPart
 * model, shows or hides the panel, and hands onValueChange a small array of the values drawn, so
 * that labels, pictures and buttons are rewritten on a difference and not on every frame. The
 * click handlers read the same id and do nothing without one, apart from the line-up button, which
 * needs no part. A new id goes through the same redraw at once.
 */
#include "app/ui/parts/PartsDetailUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/PartRecords.h"
#include "app/models/Tank.h"
#include "app/models/TankPart.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/camp/CampPartChangeDialog.h"
#include "app/ui/camp/CampPartInfoDialog.h"
#include "app/ui/camp/CampPartText.h"
#include "app/ui/camp/CampPartUpgradeDialog.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, PartsDetailUi, std::optional<std::string>);
// Shows the first part of the inventory.
static const DevOpener devOpener{
    "PartsDetailUi", {.make = [](const nlohmann::json&) -> std::shared_ptr<BaseUi> {
        // front() on an empty list is undefined, so an empty inventory opens the panel without a
        // part.
        const auto& ids = TankPart::instance().getAllPartsIdsForPartsSort();
        return BaseUi::make<PartsDetailUi>(ids.empty() ? std::nullopt : std::optional(ids.front()));
    }}};

PartsDetailUi::PartsDetailUi(std::optional<std::string> partId)
    : BaseUi(uiPath("parts", "PartsDetailUi")), partId_(std::move(partId)) {
    FLEET_HANDLERS(PartsDetailUi, infoButtonClick, changeButtonClick, upgradeButtonClick, lineupButtonClick);
}

void PartsDetailUi::bindLocalString() {
    setLocalStringForLabel("useToTitleLabel", "use_for");
    setLocalStringForLabel("typeTitleLabel", "type_str");
    setLocalStringForLabel("levelTitleLabel", "level");
    setLocalStringForLabel("qualityTitleLabel", "class");
    setLocalStringForButton("changeButton", "change");
    setLocalStringForButton("upgradeButton", "upgrade");
    setLocalStringForButton("lineupButton", "parts_lineup");
}

void PartsDetailUi::setPartId(std::optional<std::string> partId) {
    partId_ = std::move(partId);
    // Redraws now, so the old part does not stay up until the next frame. fastTick ignores its
    // time argument, so zero will do.
    fastTick(0);
}

void PartsDetailUi::infoButtonClick() {
    if (partId_) BaseUi::make<CampPartInfoDialog>(*partId_)->show();
}

void PartsDetailUi::changeButtonClick() {
    if (partId_) BaseUi::make<CampPartChangeDialog>(*partId_, CampPartText::Paging::AllParts)->show();
}

void PartsDetailUi::upgradeButtonClick() {
    if (partId_) BaseUi::make<CampPartUpgradeDialog>(*partId_, CampPartText::Paging::AllParts)->show();
}

void PartsDetailUi::lineupButtonClick() {
    SceneDialogs::open("CampDialog");
}

void PartsDetailUi::fastTick(double) {
    static const nlohmann::json none;
    const nlohmann::json& part = partId_ ? TankPart::instance().getPartByPartId(*partId_) : none;
    // No id gives the static null value, which is not an object, and neither is a lookup that
    // finds no record. Both hide the panel and return, which also keeps every later *partId_ from
    // reading an empty optional.
    const bool has = part.is_object();
    setShown(field("hasPartPanel"), has);
    if (!has) return;
    const nlohmann::json& row = PartRecords::rowOf(part);
    // Whole numbers make std::to_string print 5, where a floating value would print 5.000000.
    const long long quality = static_cast<long long>(PartRecords::quality(part));
    const long long level = static_cast<long long>(PartRecords::level(part));
    const long long change = static_cast<long long>(PartRecords::change(part));
    const std::string type = engine::valueText(engine::member(part, "parttype"));
    const std::optional<std::string> wearer = TankPart::instance().getLoadForByPartsId(*partId_);
    // These six values are the key of the redraw: a level going from 4 to 5 changes the array and
    // runs the lambda. A newly drawn value needs its source in here too. No wearer counts as an
    // empty string. The lambda captures locals by reference, so it must run within this call.
    onValueChange(
        "part", nlohmann::json::array({*partId_, type, quality, level, change, wearer.value_or("")}), [&] {
            setStringForLabel("nameLabel", TankPart::instance().getPartNameWithChange(*partId_));
            CampPartText::setColour(field<engine::Label>("nameLabel"), CampPartText::qualityColour(quality));
            setSpriteByQuality(field("qualityBg"), static_cast<int>(quality));
            if (auto* picture = field<engine::Sprite>("mainSprite")) {
                const std::string file = PartRecords::bigPicture(type);
                // Without a file name the sprite is hidden, or the picture of the part shown
                // before would remain.
                picture->setVisible(!file.empty());
                if (!file.empty()) loadTextureForSprite(picture, file);
            }
            setLocalStringForLabel("typeLabel",
                                   "parts_type_" + engine::valueText(engine::member(row, "type")));
            setStringForLabel("levelLabel", std::to_string(level));
            setStringForLabel("qualityLabel", std::to_string(quality));
            // Both attributes share one title; the first value follows from the level, the second
            // from the refit count.
            const std::string title = CampPartText::attributeTitle(row);
            setStringForLabel("attri1TitleLabel", title);
            setStringForLabel("attri2TitleLabel", title);
            setStringForLabel("attri1Label", std::to_string(CampPartText::mainValue(row, level)));
            setStringForLabel("attri2Label", CampPartText::bonusText(row, change));
            auto* worn = field<engine::Label>("useToLabel");
            if (worn) {
                // An unworn part clears the text, so the last wearer's name does not linger. A
                // wearer without a known quality takes the colour of quality 1.
                worn->setString(wearer ? Tank::instance().getTankNameWithChange(*wearer) : std::string());
                if (wearer)
                    CampPartText::setColour(
                        worn, CampPartText::qualityColour(
                                  Tank::instance().getQualityByInstanceId(*wearer).value_or(1)));
            }
            // The line-up button and the refit and upgrade pair exclude each other, so all three
            // are set from the same wearer test.
            setShown(field("lineupButton"), !wearer);
            setShown(field("changeButton"), wearer.has_value());
            setShown(field("upgradeButton"), wearer.has_value());
        });
}
