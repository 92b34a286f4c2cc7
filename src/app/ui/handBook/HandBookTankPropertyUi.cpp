/*
 * Works out the bonuses that a tab's collection grants and shows them as rows of name and value.
 * The constructor picks the source by tab name, sums raw amounts by attribute type and turns them
 * into finished text; binding merely copies the rows into numbered labels. The summing and
 * formatting steps are static and separate, so sums can be had without a dialog. The rows always
 * number kRows by the time they are bound.
 */
#include "app/ui/handBook/HandBookTankPropertyUi.h"

#include <array>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/medalBookCfg.h"
#include "app/config/gameConfig/medalCfg.h"
#include "app/config/gameConfig/officerBookCfg.h"
#include "app/models/Medal.h"
#include "app/models/Officer.h"
#include "app/models/TankAttrFunc.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"

namespace {

// The ship and officer rows; the first eight show per cent.
constexpr std::array<int, HandBookTankPropertyUi::kRows> kAttributeRows = {22, 2,  4, 6, 8, 10, 17,
                                                                           19, 24, 1, 3, 5, 7,  9};
// Counts places in the array above, not types: 22, 2, 4, 6, 8, 10, 17 and 19 get the percent sign.
// Moving a type across this boundary changes how its value is shown.
constexpr std::size_t kPercentRows = 8;
constexpr std::array<int, 5> kMedalRows = {1, 3, 5, 7, 9};

std::string nameOf(int type) {
    return getlocal("tank_add_type_" + std::to_string(type));
}

// A type that no collected item grants reads as 0, so its row is still shown; find is used because
// the const map cannot insert one.
double sumOf(const std::map<int, double>& sums, int type) {
    auto it = sums.find(type);
    return it == sums.end() ? 0 : it->second;
}

bool collectedIn(const nlohmann::json& collected, const std::string& id) {
    return collected.is_object() && collected.contains(id);
}

}  // namespace

HandBookTankPropertyUi::HandBookTankPropertyUi(int filter, std::string tabName)
    : BaseDialog(uiPath("commonDialog", "CommonHBpropertyDialog")),
      filter_(filter),
      tabName_(std::move(tabName)) {
    FLEET_HANDLERS(HandBookTankPropertyUi, blueButtonClick);
    setActionType(1);
    if (tabName_ == "tabTankButton" || tabName_ == "tabSuperTankButton") {
        // Only 1 to 5 are passed on as a quality; -1 and 100 both become no quality.
        const std::optional<int> quality =
            filter_ >= 1 && filter_ <= 5 ? std::optional<int>(filter_) : std::nullopt;
        rows_ = attributeRows(TankAttrFunc::getHandbookAddAttr(quality));
    } else if (tabName_ == "tabMedalButton") {
        rows_ = medalRows(medalSums(filter_));
    } else if (tabName_ == "tabheroButton") {
        rows_ = attributeRows(officerSums());
    }
    // Brings every case to the same length. A tab name that matches none of the above gives blank
    // rows throughout.
    rows_.resize(kRows);
}

std::vector<HandBookTankPropertyUi::Row> HandBookTankPropertyUi::attributeRows(
    const std::map<int, double>& sums) {
    std::vector<Row> rows;
    for (std::size_t i = 0; i < kAttributeRows.size(); ++i) {
        const int type = kAttributeRows[i];
        double value = sumOf(sums, type);
        // The scale is applied to the finished sum: a raw 50 with a factor of 0.001 becomes 50 *
        // 0.1 = 5. A type without a factor keeps its raw sum.
        if (auto factor = gameCfg::attributeFactor(type)) value *= *factor * 100;
        rows.push_back({nameOf(type), "+ " + engine::numberText(value) + (i < kPercentRows ? "%" : "")});
    }
    return rows;
}

std::map<int, double> HandBookTankPropertyUi::officerSums() {
    std::map<int, double> sums;
    const nlohmann::json& collected = Officer::instance().get("handbook");
    const nlohmann::json& table = officerBookCfg::table().data();
    for (auto it = table.begin(); it != table.end(); ++it) {
        if (!collectedIn(collected, it.key())) continue;
        const auto type = engine::wholeOf(engine::member(it.value(), "effectType"), "effectType");
        // A row without a whole-number type has no attribute to count towards and is skipped.
        // Otherwise the map starts a new type at 0, so two officers with 3 and 4 of one type give
        // 7.
        if (!type) continue;
        sums[static_cast<int>(*type)] += engine::numberOr(engine::member(it.value(), "effectValue"), 0);
    }
    return sums;
}

std::map<int, double> HandBookTankPropertyUi::medalSums(int filter) {
    std::map<int, double> sums;
    const nlohmann::json& collected = Medal::instance().get("handbook");
    const nlohmann::json& table = medalBookCfg::table().data();
    for (auto it = table.begin(); it != table.end(); ++it) {
        if (!collectedIn(collected, it.key())) continue;
        // Zero and negative filters keep every collected medal. Above 0 the quality must match,
        // and a medal without one counts as quality 1.
        if (filter > 0 &&
            engine::wholeOr(engine::member(medalCfg::get(it.key()), "quality"), 1, "quality") != filter)
            continue;
        const auto type = engine::wholeOf(engine::member(it.value(), "type"), "type");
        if (!type) continue;
        sums[static_cast<int>(*type)] += engine::numberOr(engine::member(it.value(), "value"), 0);
    }
    return sums;
}

std::vector<HandBookTankPropertyUi::Row> HandBookTankPropertyUi::medalRows(
    const std::map<int, double>& sums) {
    std::vector<Row> rows;
    // Medal sums are shown as they are, with neither the factor nor the percent sign of the other
    // tabs.
    for (int type : kMedalRows)
        rows.push_back({nameOf(type), "+ " + engine::numberText(sumOf(sums, type))});
    // Pads the five medal rows with nine blank ones, so that binding also empties the labels this
    // tab does not use.
    rows.resize(kRows);
    return rows;
}

void HandBookTankPropertyUi::bindUiNode() {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // The label names count from 1, so the first row goes to propertyLabel1 and
        // propertyNumLabel1 and the last to those ending in 14.
        const std::string row = std::to_string(i + 1);
        setStringForLabel("propertyLabel" + row, rows_[i].name);
        setStringForLabel("propertyNumLabel" + row, rows_[i].value);
    }
}

void HandBookTankPropertyUi::bindLocalString() {
    setLocalStringForLabel("titelLabel", "handbook_property");
    setLocalStringForButton("blueButton", "confirm");
}

void HandBookTankPropertyUi::blueButtonClick() {
    close();
}
