/*
 * Fills one page of ship training from the models and reads the mode choice back out of its check
 * boxes. updateView is the full fill for a ship: it stores the id, writes the mode costs, stops
 * the effects, draws the values without training, then calls loadTankInfo. loadTankInfo alone is
 * the lighter redraw, covering the kept training, the pending result or the caps, and the item
 * count. The page sends no request itself; the success callbacks merely start particles.
 */
#include "app/ui/camp/CampTankTrainPageUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/trainCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/CampModels.h"
#include "app/models/Storage.h"
#include "app/models/Tank.h"
#include "app/models/TankAttrFunc.h"
#include "app/ui/camp/CampGrowthPageOpener.h"
#include "app/ui/commonDialog/CommonGetMoreDialog.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, CampTankTrainPageUi);
// The account's leader ship, as its growth dialog shows it.
static const DevOpener devOpener{"CampTankTrainPageUi",
                                 growthPageOpener<CampTankTrainPageUi>("tankId", "2001")};

namespace {

// hp, attack, df1, df2: the row's labels and the cap's attribute.
struct Row {
    // Begins the label field names, such as "hp" in hpTrainLabel, and is also the key into the
    // totals that drawUntrainedValues builds, so both must use the same four words.
    const char* prefix;
    const char* cap;
};
// The order is a rule: a row's place also picks the entry of the ship's `train` list, the entry of
// the pending result and the arrow sprite. Moving a row would pair an attribute with another one's
// numbers.
constexpr Row kRows[] = {{"hp", "hp"}, {"atk", "dm"}, {"df1", "df1"}, {"df2", "df2"}};

// The field name in the layout: mode 2 gives "trainType2CheckBox".
std::string checkBox(int mode) {
    return "trainType" + std::to_string(mode) + "CheckBox";
}

}  // namespace

CampTankTrainPageUi::CampTankTrainPageUi() : CampTankGrowthPageUi(uiPath("camp", "CampTankTrainPageUi")) {
    FLEET_HANDLERS(CampTankTrainPageUi, getMoreButtonClick);
}

// All or nothing: a missing list, one that is not four long, or a single entry that is not a
// number gives no result, so callers may index the four places without a check.
std::optional<std::array<double, 4>> CampTankTrainPageUi::pendingResult(const nlohmann::json& ship) {
    const nlohmann::json& pending = engine::member(ship, "trainadd");
    if (!pending.is_array() || pending.size() != 4) return std::nullopt;
    std::array<double, 4> values{};
    for (std::size_t place = 0; place < 4; ++place) {
        if (!pending[place].is_number()) return std::nullopt;
        values[place] = pending[place].get<double>();
    }
    return values;
}

// Zero is no loss: 3, 0, 0, 1 gives true, while 5, -1, 2, 2 gives false. An unknown ship and a
// ship without a pending result both give false.
bool CampTankTrainPageUi::hasAllGainResult(const std::string& tankId) {
    const nlohmann::json* ship = Tank::instance().getTankById(tankId);
    const auto pending = ship ? pendingResult(*ship) : std::nullopt;
    if (!pending) return false;
    for (double value : *pending)
        if (value < 0) return false;
    return true;
}

void CampTankTrainPageUi::bindUiEvent() {
    // Each listener keeps its own copy of `mode`, since the loop variable is gone when the event
    // arrives. The event type is ignored: a press on the box already selected selects it again, so
    // a press cannot leave the page without a mode.
    for (int mode = 1; mode <= kModes; ++mode)
        if (auto* box = field<engine::CheckBox>(checkBox(mode)))
            box->addEventListener([this, mode](engine::CheckBox&, engine::CheckBox::EventType) {
                trainTypeCheckBoxEvent(mode);
            });
}

void CampTankTrainPageUi::bindLocalString() {
    setLocalStringForLabel("hpTitleLabel", "tech_target_t5");
    setLocalStringForLabel("df1TitleLabel", "tech_target_t3");
    setLocalStringForLabel("df2TitleLabel", "tech_target_t4");
    // These four titles get their colon here, after the translated word.
    setStringForLabel("typeTitleLabel", getlocal("type_str") + ":");
    setStringForLabel("qualityTitleLabel", getlocal("class") + ":");
    setStringForLabel("levtitleLabel", getlocal("level") + ":");
    setStringForLabel("changetitleLabel", getlocal("change") + ":");
    setLocalStringForLabel("commonLabel", "camp_tank_train_type1");
    setLocalStringForLabel("enhanceLabel", "camp_tank_train_type2");
    setLocalStringForLabel("devilLabel", "camp_tank_train_type3");
    setLocalStringForLabel("consumeTrainLabel", "own");
    setLocalStringForButton("getMoreButton", "camp_tank_train_getMore");
    setLocalStringForLabel("trainTipLabel", "camp_lineup_tankTrain_tip");
}

// The id is stored first because drawUntrainedValues and loadTankInfo read tankId_ and not a
// parameter. The check boxes are left alone, which keeps the chosen mode when another ship comes
// up.
void CampTankTrainPageUi::updateView(const std::string& tankId) {
    tankId_ = tankId;
    for (int mode = 1; mode <= kModes; ++mode) {
        const nlohmann::json& row = trainCfg::row(mode);
        // The cost of a single training; ten trainings are charged as ten times this by the
        // controller's check.
        setStringForLabel("trainCost" + std::to_string(mode) + "Label",
                          engine::numberText(engine::numberOr(engine::member(row, "itemnum"), 0)));
    }
    // Gold is shown from the row of mode 2 and gems from the row of mode 3; a missing number reads
    // as 0.
    setStringForLabel("trainCostGoldLabel",
                      engine::numberText(engine::numberOr(engine::member(trainCfg::row(2), "gold"), 0)));
    setStringForLabel("trainCostGemLabel",
                      engine::numberText(engine::numberOr(engine::member(trainCfg::row(3), "gem"), 0)));
    if (const nlohmann::json* ship = Tank::instance().getTankById(tankId)) drawUntrainedValues(*ship);
    // Stops both effects so that one started for the ship shown before does not carry on over this
    // one.
    restart("training1Particle", false);
    restart("training2Particle", false);
    // The next level, the next refit level and their arrows are hidden on this page; loadTankInfo
    // still writes the two labels, but does not show them.
    for (const char* name : {"levLabel2", "changeLabel2", "ArrowGreen", "ArrowGreen1112"})
        setShown(field(name), false);
    loadTankInfo();
}

// Takes the ship's total for each attribute and subtracts the training it has kept: a total hp of
// 1200 with 150 trained shows 1050. The totals come from the line-up entry when the ship has one,
// else from TankAttrFunc. Both branches store them under the prefixes of kRows.
void CampTankTrainPageUi::drawUntrainedValues(const nlohmann::json& ship) {
    const bool dm1 = attacksWithDm1();
    const CampModels own(false);
    const nlohmann::json& entry = own.entry(own.getPositionIndex(tankId_));
    nlohmann::json totals;
    if (entry.is_object()) {
        const nlohmann::json& fight = engine::member(entry, "fightattr");
        // The line-up entry has one attack value, `dm`; the totals in the other branch keep `dm1`
        // and `dm2` apart, so there the ship's kind of attack chooses.
        totals = {{"hp", engine::member(fight, "hp")},
                  {"atk", engine::member(fight, "dm")},
                  {"df1", engine::member(fight, "df1")},
                  {"df2", engine::member(fight, "df2")}};
    } else {
        const nlohmann::json all =
            TankAttrFunc::getTankTotalAttrByTankId(tankId_).value_or(nlohmann::json::object());
        totals = {{"hp", engine::member(all, "hp")},
                  {"atk", engine::member(all, dm1 ? "dm1" : "dm2")},
                  {"df1", engine::member(all, "df1")},
                  {"df2", engine::member(all, "df2")}};
    }
    // The kept training is read with listAt from place 1, in the order of kRows; an entry that is
    // missing counts as 0.
    const nlohmann::json& trained = engine::member(ship, "train");
    int place = 1;
    for (const Row& row : kRows)
        setStringForLabel(std::string(row.prefix) + "Label",
                          engine::numberText(engine::numberOr(engine::member(totals, row.prefix), 0) -
                                             engine::numberOr(listAt(trained, place++), 0)));
}

// Redraws the numbers that a training or a save changes. The values without training are not
// touched here, and an unknown ship leaves the page as it was.
void CampTankTrainPageUi::loadTankInfo() {
    const nlohmann::json* ship = Tank::instance().getTankById(tankId_);
    if (!ship) return;
    const long long level = engine::wholeOr(engine::member(*ship, "level"), 1, "level");
    const long long change = engine::wholeOr(engine::member(*ship, "change"), 0, "change");
    drawShipInfo("");
    setStringForLabel("levLabel1", std::to_string(level));
    setStringForLabel("levLabel2", std::to_string(level + 1));
    // Refit levels are shown in steps of six: 8 shows as 2, and 6 as 0.
    setStringForLabel("changeLabel1", std::to_string(change % 6));
    setStringForLabel("changeLabel2", std::to_string(change + 1));

    const engine::Color4B green = colour("colorGreen2", {14, 182, 97, 255});
    const engine::Color4B red = colour("colorRed", {227, 35, 20, 255});
    const engine::Color4B white{255, 255, 255, 255};
    // Zero counts as a gain here: it reads "+0" in green. A negative value brings its own minus
    // sign and turns red.
    auto signed_ = [&](const std::string& label, double value) {
        setStringForLabel(label, (value >= 0 ? "+" : "") + engine::numberText(value));
        setColour(field<engine::Label>(label), value >= 0 ? green : red);
    };
    const nlohmann::json& trained = engine::member(*ship, "train");
    const auto pending = pendingResult(*ship);
    int place = 0;
    for (const Row& row : kRows) {
        const std::string prefix = row.prefix;
        // Two ways of counting meet in this loop: `train` and the arrow names start at 1, the
        // pending array at 0. Hence place + 1 here and plain place below.
        signed_(prefix + "TrainLabel", engine::numberOr(listAt(trained, place + 1), 0));
        auto* arrow = field<engine::Sprite>("arrow" + std::to_string(place + 1) + "Sprite");
        if (pending) {
            const double value = (*pending)[place];
            signed_(prefix + "TrainAddLabel", value);
            loadTextureForSprite(arrow, value >= 0 ? kUpArrow : kDownArrow);
        } else {
            // With nothing pending the same label shows the cap at the ship's present level, so it
            // rises with the ship.
            setStringForLabel(
                prefix + "TrainAddLabel",
                getlocal("max") + engine::numberText(gameCfg::trainCap(row.cap, static_cast<double>(level))));
            // White has to be set again, because a pending result drawn earlier may have left the
            // label green or red.
            setColour(field<engine::Label>(prefix + "TrainAddLabel"), white);
        }
        setShown(arrow, pending.has_value());
        ++place;
    }
    // With no training item configured the count is 0 and the storage is not asked.
    const std::string item = engine::valueText(gameCfg::get("trainCostItem"));
    setStringForLabel("goldNumLabel",
                      std::to_string(item.empty() ? 0 : Storage::instance().getItemNumById(item)));
}

// Looks from the highest mode down, so if boxes 1 and 3 were both selected the answer is 3. Mode 1
// needs no look, being the answer when nothing else is selected.
int CampTankTrainPageUi::trainButtonCallBack() const {
    for (int mode = kModes; mode > 1; --mode)
        if (auto* box = dynamic_cast<engine::CheckBox*>(findField(checkBox(mode))); box && box->isSelected())
            return mode;
    return 1;
}

void CampTankTrainPageUi::selectTrainType(int mode) {
    // Writes every box and not just the chosen one; clearing the others is what makes three
    // separate boxes act as one choice.
    for (int each = 1; each <= kModes; ++each)
        if (auto* box = field<engine::CheckBox>(checkBox(each))) box->setSelected(each == mode);
}

void CampTankTrainPageUi::trainTypeCheckBoxEvent(int mode) {
    selectTrainType(mode);
}

// With `run` it starts the effect afresh, otherwise it stops it. A layout without that particle
// node is accepted and nothing happens.
void CampTankTrainPageUi::restart(const char* particle, bool run) {
    auto* effect = dynamic_cast<engine::ParticleSystem*>(findField(particle));
    if (!effect) return;
    if (run)
        effect->resetSystem();
    else
        effect->stopSystem();
}

void CampTankTrainPageUi::trainSuccessCallback() {
    restart("training1Particle", true);
}

void CampTankTrainPageUi::saveSuccessCallback() {
    restart("training2Particle", true);
}

void CampTankTrainPageUi::getMoreButtonClick() {
    BaseUi::make<CommonGetMoreDialog>(kGetMoreTrainingItems)->show();
}
