/*
 * Lets the player choose medals to feed to one medal, previews the result and sends the choice.
 * feedList filters the model's candidates by the ticked boxes, fill puts them in the grid and
 * trims chosen_ to match, and toggle adds or drops one id. After each of these, drawPreview runs
 * the chosen ids through gainOf and hands the result to the detail panel. fastTick refills when
 * the model's list has changed, and a successful request clears the choice and refills as well.
 */
#include "app/ui/medal/MedalUpgradeDialog.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/medalExpLineCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/dev/DevOpener.h"
#include "app/models/Medal.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/medal/MedalDetailUi.h"
#include "app/ui/medal/MedalText.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"

REGISTER_CLASS(BaseUi, MedalUpgradeDialog, std::string);
static const DevOpener devOpener{"MedalUpgradeDialog",
                                 {.arguments = {{"medalId", DevOpener::Kind::Text}}, .sample = "w1"}};

namespace {

constexpr int kQualityBoxes = 3;
constexpr double kFull = 100;

std::string boxName(int quality) {
    return "select" + std::to_string(quality) + "CheckBox";
}

// The experience line the medal levels on; 0 for none.
long long lineOf(const std::string& medalId) {
    const std::string type = MedalText::typeOf(Medal::instance(), medalId);
    return engine::wholeOr(engine::member(MedalText::row(type), "expLine"), 0, "expLine");
}

}  // namespace

MedalUpgradeDialog::MedalUpgradeDialog(std::string medalId)
    : BaseDialog(uiPath("medal", "MedalUpgradeDialog")),
      medalId_(std::move(medalId)),
      grid_(*this, [this](const std::string& id) { toggle(id); }) {
    FLEET_HANDLERS(MedalUpgradeDialog, upgradeButtonClick);
}

void MedalUpgradeDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi())) frame->setTitle(getlocal("upgrade"));
    setLocalStringForButton("upgradeButton", "upgrade");
    setShown(field("leftRightButtonPanel"), false);
    for (int quality = 1; quality <= kQualityBoxes; ++quality) {
        auto* box = field<engine::CheckBox>(boxName(quality));
        if (!box) continue;
        box->setSelected(true);
        // The event's own arguments are not needed: fill reads the state of all the boxes again
        // through feedList.
        box->addEventListener(guarded([this](engine::CheckBox&, engine::CheckBox::EventType) { fill(); }));
    }
    if (auto* detail = dynamic_cast<MedalDetailUi*>(findField("medalDetailUi"))) detail->setMedalId(medalId_);
    setButtonDisable(field<engine::Button>("upgradeButton"),
                     MedalText::isExpMedal(MedalText::typeOf(Medal::instance(), medalId_)));
    grid_.attach(field("listViewPanel"));
    // Has to come after the boxes are ticked, since feedList reads them: with none ticked the
    // first list would be empty.
    fill();
}

std::vector<std::string> MedalUpgradeDialog::feedList() const {
    const Medal& medals = Medal::instance();
    std::vector<std::string> ids;
    for (const std::string& id : medals.getMedalsForUpgrade()) {
        // The medal being upgraded can be in the model's list itself and must not be offered as
        // its own feed.
        if (id == medalId_) continue;
        const long long quality = MedalText::quality(MedalText::typeOf(medals, id));
        auto* box = dynamic_cast<engine::CheckBox*>(findField(boxName(static_cast<int>(quality))));
        // A medal whose quality has no checkbox in the layout is left out, as the lookup then
        // gives null.
        if (box && box->isSelected()) ids.push_back(id);
    }
    return ids;
}

void MedalUpgradeDialog::fill() {
    shownGeneration_ = Medal::instance().getSortGeneration();
    const std::vector<std::string> ids = feedList();
    // Forgets choices that are no longer listed. Without this, a medal that was chosen and then
    // hidden by unticking its quality would come back already chosen when the box is ticked again.
    std::erase_if(chosen_, [&ids](const std::string& id) {
        return std::find(ids.begin(), ids.end(), id) == ids.end();
    });
    grid_.show(ids, chosen_);
    drawPreview();
}

std::vector<std::string> MedalUpgradeDialog::chosenIds() const {
    std::vector<std::string> ids;
    // Walks the grid and not the set, because chosen_ is sorted by id text. It also means that an
    // id outside the grid is never previewed or sent.
    for (const std::string& id : grid_.shownIds())
        if (chosen_.count(id)) ids.push_back(id);
    return ids;
}

void MedalUpgradeDialog::toggle(const std::string& medalId) {
    const bool choose = !chosen_.count(medalId);
    if (choose)
        chosen_.insert(medalId);
    else
        chosen_.erase(medalId);
    grid_.setChosen(medalId, choose);
    drawPreview();
}

MedalUpgradeDialog::Gain MedalUpgradeDialog::gainOf(const std::vector<std::string>& feed) const {
    const Medal& medals = Medal::instance();
    Gain gain;
    for (const std::string& id : feed)
        gain.experience += medals.getMedalWorthExp(id);
    const nlohmann::json& medal = medals.getMedalByMedalId(medalId_);
    const long long from = MedalText::level(medal);
    gain.left = engine::numberOr(engine::member(medal, "ep"), 0) + gain.experience;
    // Keeps the cap from lying below the present level. For a medal at level 12 with a player cap
    // of 10 the cap becomes 12, so the min below cannot turn the upgrade into a loss of levels.
    const long long cap = std::max(from, medals.getMaxLevelCanReached());
    gain.level = std::min(medals.getMedalLvByThisExp(medalId_, gain.left), cap);
    const long long line = lineOf(medalId_);
    // Pays for each level gained, and what remains is the experience stored. For example, a medal
    // at level 3 with 50 stored and a feed worth 250 starts with 300; if it reaches level 5, and
    // levels 4 and 5 cost 100 and 150, 50 is left. Experience beyond the cap stays in `left`, as
    // only levels up to gain.level are paid for.
    for (long long level = from + 1; level <= gain.level; ++level)
        gain.left -= medalExpLineCfg::experience(line, level).value_or(0);
    return gain;
}

void MedalUpgradeDialog::drawPreview() {
    auto* detail = dynamic_cast<MedalDetailUi*>(findField("medalDetailUi"));
    if (!detail) return;
    const std::vector<std::string> feed = chosenIds();
    if (feed.empty()) {
        detail->setPreview(std::nullopt);
        return;
    }
    const Gain gain = gainOf(feed);
    const long long from = MedalText::level(Medal::instance().getMedalByMedalId(medalId_));
    const long long levels = gain.level - from;
    const std::string type = MedalText::typeOf(Medal::instance(), medalId_);
    MedalDetailUi::Preview preview;
    preview.addLv = levels > 0 ? "+" + std::to_string(levels) : std::string();
    // Passes the number of levels gained and not the level reached: from 3 to 5 it asks for 2,
    // matching the "+2" of addLv.
    preview.addValue = levels > 0 ? Medal::getLevelValue(type, levels) : std::string();
    preview.add = "+" + engine::numberText(gain.experience);
    const auto next = medalExpLineCfg::experience(lineOf(medalId_), gain.level + 1);
    // The bar is full once a level is gained, and also when the next level has no cost or none
    // above zero, which keeps zero out of the division. Otherwise it is the stored share: 30 left
    // of 120 gives 25. The clamp matters at the cap, where more can be stored than the next level
    // costs.
    preview.secondPercent =
        levels > 0 || !next || *next <= 0 ? kFull : std::clamp(gain.left / *next * kFull, 0.0, kFull);
    detail->setPreview(preview);
}

void MedalUpgradeDialog::upgradeButtonClick() {
    const Medal& medals = Medal::instance();
    if (MedalText::isExpMedal(MedalText::typeOf(medals, medalId_))) return;
    const std::vector<std::string> feed = chosenIds();
    if (feed.empty()) {
        CommonDialogTool::tips(getlocal("medal_upgrade_none"));
        return;
    }
    // A medal exactly at the cap is refused too, so with a cap of 10 a medal at level 10 gets the
    // tip and nothing is sent.
    if (MedalText::level(medals.getMedalByMedalId(medalId_)) >= medals.getMaxLevelCanReached()) {
        CommonDialogTool::tips(getlocal("medal_upgrade_max"));
        return;
    }
    requests().medalUpgrade(medalId_, nlohmann::json(feed), onSuccess([this](const nlohmann::json&) {
                                CommonDialogTool::tips(getlocal("upgrade_success"));
                                // Cleared before fill, because fill hands chosen_ to the grid and
                                // the preview.
                                chosen_.clear();
                                fill();
                            }));
}

void MedalUpgradeDialog::fastTick(double) {
    if (Medal::instance().getSortGeneration() == shownGeneration_) return;
    // Noted here as well as in fill, since fill is skipped when the list turns out the same;
    // otherwise the list would be rebuilt on every tick from then on. The comparison below is in
    // order, so a mere change of order also refills the grid.
    shownGeneration_ = Medal::instance().getSortGeneration();
    if (feedList() != grid_.shownIds()) fill();
}

void MedalUpgradeDialog::bindLocalString() {
    setLocalStringForLabel("selectLabel", "medal_filter");
}
