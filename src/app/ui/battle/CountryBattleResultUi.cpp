/*
 * Lays out the summary of one country-battle fight from the report handed to `setReward`. That
 * call stores the report in the panel's fields first, because the icon and side helpers read those
 * fields rather than arguments. It then adds the reward icons, sets the fonts, and fills the two
 * sides, the military points and the name plates. Each side's line is measured after its text is
 * set, so that the labels beside it can be placed at its ends.
 */
#include "app/ui/battle/CountryBattleResultUi.h"

#include <algorithm>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/dev/DevOpener.h"
#include "app/ui/commonDialog/CommonItemCell.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, CountryBattleResultUi);
// A won fight of the war map against an NPC squadron, with its side records and rewards.
static const DevOpener devOpener{
    "CountryBattleResultUi",
    {.arguments = {{"sides", DevOpener::Kind::Json},
                   {"reward", DevOpener::Kind::Text, true},
                   {"players", DevOpener::Kind::Json, true}},
     .sample = R"([[1,120,4],[3,0,15]],3_20000|1_2_1231,[{"name":"Admiral"},{"id":35}])",
     .make = [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
         auto panel = BaseUi::make<CountryBattleResultUi>();
         panel->setReward(listAt(args, 1), engine::valueText(listAt(args, 2)), nullptr, nullptr,
                          listAt(args, 3));
         return panel;
     }}};

namespace {
constexpr int kSides = 2;
// Positions within a side's record, counted from 1 as `listAt` does: [1,120,4] is country 1, 120
// military points and a loss of 4.
constexpr int kCountryField = 1;
constexpr int kMilitaryField = 2;
constexpr int kLossField = 3;

struct SideLabels {
    const char* country;
    const char* line;
    const char* loss;
};
// Indexed by side minus 1. The loss labels are spelled differently on the two sides, and the names
// must match the layout's nodes as they stand.
constexpr SideLabels kSideLabels[kSides] = {{"countryName1", "font1Label", "numberToMili1"},
                                            {"countryName2", "font2Label", "numberToMil2"}};

engine::Color4B opaque(engine::Color3B colour) {
    return {colour.r, colour.g, colour.b, 255};
}
}  // namespace

CountryBattleResultUi::CountryBattleResultUi() : BaseUi(uiPath("battle", "CountryBattleResultUi")) {}

engine::Color3B CountryBattleResultUi::countryColor(long long country) {
    switch (country) {
        case 1:
            return {42, 144, 255};
        case 2:
            return {227, 35, 20};
        case 3:
            return {255, 210, 0};
        default:
            return {255, 255, 255};
    }
}

void CountryBattleResultUi::setReward(const nlohmann::json& fontInfo, const std::string& reward,
                                      const nlohmann::json& attackpos, const nlohmann::json& attackflag,
                                      const nlohmann::json& playerData) {
    fontInfo_ = fontInfo;
    reward_ = reward;
    attackpos_ = attackpos;
    attackflag_ = attackflag;
    playerData_ = playerData;
    splitedRewards_.clear();
    if (!reward_.empty()) {
        splitedRewards_ = Split(reward_, "|");
        addCommonItem();
    }
    // The fonts go on before `showSide` measures the name lines; changed afterwards, they would
    // leave the country and loss labels at the ends of the old width.
    for (const char* name :
         {"aNameLabel", "bNameLabel", "font1Label", "font2Label", "countryName1", "countryName2"})
        if (auto* label = field<engine::Label>(name)) label->setFontName(getFont(1));

    // Too short a report is logged but does not stop the panel from being filled; the numbers read
    // below fall back to 0.
    if (!fontInfo_.is_array() || fontInfo_.size() < kSides || !playerData_.is_array() ||
        playerData_.size() < kSides)
        sendLog("country battle result: fewer than two sides or players", "error");

    const std::string firstName = engine::valueText(engine::member(listAt(playerData_, 1), "name"));
    const nlohmann::json& second = listAt(playerData_, 2);
    std::string secondName = engine::valueText(engine::member(second, "name"));
    // A nameless second player with an id is a computer defender: id 35 takes its name from the
    // text "countryNpc_35". With neither name nor id the name stays empty.
    if (secondName.empty() && !engine::member(second, "id").is_null())
        secondName = getlocal("countryNpc_" + engine::valueText(engine::member(second, "id")));

    showSide(1, getlocal("countryBattleInfo", {firstName}));
    const double secondLoss = engine::numberOr(listAt(listAt(fontInfo_, 2), kLossField), 0);
    // The loss is reported as a positive number and shown as a drop, so 15 goes into the text as
    // -15. Only the second side's line receives it.
    showSide(2, getlocal("countryBattleInfo", {secondName, -secondLoss}));

    setStringForLabel(
        "militaryInfo",
        getlocal("militaryInfoFont", {engine::numberOr(listAt(listAt(fontInfo_, 1), kMilitaryField), 0)}));
    setStringForLabel("aNameLabel", firstName);
    setStringForLabel("bNameLabel", secondName);
}

// `side` is 1 or 2, and `fontInfo_` must already hold the report.
void CountryBattleResultUi::showSide(int side, const std::string& line) {
    const SideLabels& labels = kSideLabels[side - 1];
    const nlohmann::json& record = listAt(fontInfo_, side);
    const std::optional<long long> country = engine::wholeOf(listAt(record, kCountryField), "country");
    // An unknown country is only logged: its name text is still looked up and its colour falls
    // back to white. Country 0 passes this check and is white too.
    if (country && (*country < 0 || *country > 3))
        sendLog("country battle result: country " + std::to_string(*country) + " outside 0-3", "error");

    auto* countryLabel = field<engine::Label>(labels.country);
    auto* lineLabel = field<engine::Label>(labels.line);
    auto* lossLabel = field<engine::Label>(labels.loss);
    if (countryLabel) {
        countryLabel->setString(country ? getlocal("Country_" + std::to_string(*country) + "_name") : "");
        countryLabel->setTextColor(opaque(countryColor(country.value_or(0))));
    }
    if (lineLabel) lineLabel->setString(line);
    if (lossLabel) {
        const auto loss = engine::numberOf(listAt(record, kLossField));
        // The leading space keeps the number off the name line it is attached to: a loss of 15
        // becomes " -15". Without a number the label is cleared.
        lossLabel->setString(loss ? " " + engine::numberText(-*loss) : "");
        lossLabel->setTextColor(opaque(kLossColor));
    }
    // Without the name line there is nothing to align the other two labels to, so they keep their
    // layout positions.
    if (!lineLabel) return;
    // The country name and the loss stay glued to the ends of the centred name line, however long it is.
    const double half = lineLabel->contentSize().width * lineLabel->scaleX() / 2;
    // With the line centred at x 200 and 120 wide after scaling, the country label goes to 140 and
    // the loss to 260. Only x changes; each label keeps its own height.
    const engine::Vec2 centre = lineLabel->position();
    if (countryLabel) countryLabel->setPosition({centre.x - half, countryLabel->position().y});
    if (lossLabel) lossLabel->setPosition({centre.x + half, lossLabel->position().y});
}

void CountryBattleResultUi::addCommonItem() {
    // The panel has three slots; a longer reward shows its first three pieces.
    const std::size_t shown = std::min<std::size_t>(splitedRewards_.size(), kRewardSlots);
    // The slots' node names count from 1, so piece 0 goes into "EquipmentFrame1". A slot absent
    // from the layout drops its piece without moving the later ones up.
    for (std::size_t i = 0; i < shown; ++i) {
        auto* slot = field("EquipmentFrame" + std::to_string(i + 1));
        if (!slot) continue;
        auto cell = CommonItemCell::create(1, splitedRewards_[i], {}, true);
        // A centred anchor at position 0,0 puts the middle of the icon on the slot's origin.
        cell->setAnchorPoint({0.5, 0.5});
        cell->setPosition({0, 0});
        slot->addChild(cell);
    }
}
