/*
 * Gives list rows their shared drawing, all of it through record(), which looks the alliance up by
 * place on each call. The rank art and badge are drawn by showPlaceAndBadge, the texts by
 * refreshFacts from a record the caller has already found.
 */
#include "app/ui/alliance/AllianceListRowUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/Alliance.h"
#include "app/ui/alliance/AllianceBadgeArt.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"

AllianceListRowUi::AllianceListRowUi(std::string filePath, int index, nlohmann::json id)
    : BaseListViewCellUi(std::move(filePath)), index_(index), id_(std::move(id)) {}

const nlohmann::json* AllianceListRowUi::record() const {
    const nlohmann::json& list = engine::arrayOr(Alliance::instance().getAlianceList());
    // The test for less than 1 comes first, as a negative place would turn into a huge unsigned
    // number. The pointer returned refers into the model's list, so fetch it anew instead of
    // keeping it.
    if (index_ < 1 || static_cast<std::size_t>(index_) > list.size()) return nullptr;
    const nlohmann::json& entry = list[static_cast<std::size_t>(index_) - 1];
    return entry.is_object() ? &entry : nullptr;
}

std::string AllianceListRowUi::text(const nlohmann::json& record, const char* key) {
    return engine::valueText(engine::member(record, key));
}

void AllianceListRowUi::showPlaceAndBadge(const PlaceArt& art) {
    // Also guards the art arrays, which hold three entries: place 3 reads element 2, and place 4
    // would read past the end.
    const bool top = index_ >= 1 && index_ <= 3;
    if (top) {
        AllianceBadgeArt::showPicture(field(art.frameField), art.frames[index_ - 1]);
        AllianceBadgeArt::showPicture(field("numSprite"), art.numbers[index_ - 1]);
    }
    setShown(field("numSprite"), top);
    setShown(field("allianceNumLabel"), !top);
    if (const nlohmann::json* alliance = record())
        AllianceBadgeArt::showBadge(field<engine::Sprite>("legionSprite"), engine::member(*alliance, "pic"));
}

void AllianceListRowUi::refreshFacts(const nlohmann::json& record, const char* levelField) {
    setStringForLabel("allianceNumLabel", std::to_string(index_));
    setStringForLabel("allianceNameLabel", text(record, "name"));
    setStringForLabel("allianceLevelLabel", getlocal("level") + ":");
    setStringForLabel(levelField, text(record, "level"));
    // With mn 12 and maxmn 30 this reads "12/30".
    setStringForLabel("allianceMbLabel", text(record, "mn") + "/" + text(record, "maxmn"));
}
