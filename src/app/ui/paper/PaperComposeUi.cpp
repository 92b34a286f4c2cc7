/*
 * Keeps two lists in one panel and shows one at a time, with a bar that depends on the list shown.
 * The compose list is described by `composeRows_`, strings that name a form and a blueprint id.
 * Each tick works out the wanted strings from the models and rebuilds the list only when they
 * differ. The exchange list comes from the config tables and is built once. Buttons therefore need
 * not touch the rows: a reply that changes the models is picked up by the next tick.
 */
#include "app/ui/paper/PaperComposeUi.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <tuple>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/paperCfg.h"
#include "app/config/gameConfig/paperChargeCfg.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/PaperPiece.h"
#include "app/models/TankPaper.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/paper/PaperComposeCellUi.h"
#include "app/ui/paper/PaperExchangeCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"

REGISTER_CLASS(BaseUi, PaperComposeUi);

namespace {

// The prefix keeps the two forms apart, as one blueprint can be held whole and in pieces at the
// same time: "build 13" and "pieces 13" are two rows.
constexpr const char* kBuildRow = "build ";
constexpr const char* kPiecesRow = "pieces ";

double number(const nlohmann::json& row, const char* key) {
    return engine::numberOr(engine::member(row, key), 0);
}

bool anyReady() {
    for (const std::string& id : PaperPiece::instance().getPaperPieceIdsForSort())
        if (PaperComposeCellUi::isReady(id)) return true;
    return false;
}

}  // namespace

PaperComposeUi::PaperComposeUi() : BaseUi(uiPath("paper", "PaperComposeUi")) {
    FLEET_HANDLERS(PaperComposeUi, blueButtonClick, redButtonClick);
}

void PaperComposeUi::bindUiNode() {
    auto* panel = field("listViewPanel");
    if (!panel) return;
    composeList_ = ListView::create(*panel, PaperComposeCellUi::kWidth, PaperComposeCellUi::kHeight, 1).get();
    exchangeList_ =
        ListView::create(*panel, PaperExchangeCellUi::kWidth, PaperExchangeCellUi::kHeight, 1).get();
    // Both lists must exist before they are filled, and `showList` comes last because it hides one
    // of them and draws the bar.
    rebuildCompose(wantedComposeRows());
    buildExchange();
    showList(List::Compose);
}

void PaperComposeUi::bindLocalString() {
    setLocalStringForButton("blueButton", "paper_allCompose");
    setLocalStringForLabel("desLabel", "paper_compose_des");
}

std::vector<std::string> PaperComposeUi::exchangeOrder() {
    using Key = std::tuple<double, double, double, std::string>;
    // Tuples compare from left to right: `type` first, then `vipLevel`, then the blueprint's
    // `sortId`. The ship id at the end settles ties as text, so "10" comes before "9", and the
    // order stays the same from run to run.
    std::vector<Key> keyed;
    const nlohmann::json& rows = paperChargeCfg::table().data();
    if (rows.is_object())
        for (auto it = rows.begin(); it != rows.end(); ++it) {
            if (!it->is_object()) continue;
            // The exchange rows are keyed by ship, while `sortId` belongs to the blueprint, so the
            // ship's config row leads from one to the other. A missing number sorts as 0.
            const std::string paper = engine::valueText(engine::member(tankCfg::get(it.key()), "paperId"));
            keyed.emplace_back(number(*it, "type"), number(*it, "vipLevel"),
                               number(paperCfg::get(paper), "sortId"), it.key());
        }
    std::sort(keyed.begin(), keyed.end());
    std::vector<std::string> ships;
    for (auto& key : keyed)
        ships.push_back(std::get<3>(key));
    return ships;
}

std::vector<std::string> PaperComposeUi::wantedComposeRows() const {
    std::vector<std::string> rows;
    for (const std::string& id : TankPaper::instance().getAllPaperIdsForTankSortId())
        if (TankPaper::instance().getCountByPaperId(id) > 0) rows.push_back(kBuildRow + id);
    for (const std::string& id : PaperPiece::instance().getPaperPieceIdsForSort())
        rows.push_back(kPiecesRow + id);
    return rows;
}

void PaperComposeUi::rebuildCompose(std::vector<std::string> rows) {
    // The strings are stored as built, since `fastTick` compares against them; without this the
    // list would be rebuilt on every tick.
    composeRows_ = std::move(rows);
    composeList_->removeAllItems();
    const std::string build = kBuildRow;
    for (const std::string& row : composeRows_) {
        const bool isBuild = row.starts_with(build);
        // "build 13" loses 6 characters and "pieces 13" loses 7, and both leave "13".
        const std::string id = row.substr(isBuild ? build.size() : std::string(kPiecesRow).size());
        const int form = isBuild ? PaperComposeCellUi::kBuild : PaperComposeCellUi::kPieces;
        composeList_->addCell([id, form]() -> std::shared_ptr<engine::Node> {
            return BaseUi::make<PaperComposeCellUi>(id, form);
        });
    }
}

void PaperComposeUi::buildExchange() {
    exchangeList_->removeAllItems();
    for (const std::string& ship : exchangeOrder())
        exchangeList_->addCell(
            [ship]() -> std::shared_ptr<engine::Node> { return BaseUi::make<PaperExchangeCellUi>(ship); });
}

void PaperComposeUi::showList(List list) {
    shown_ = list;
    setShown(composeList_, list == List::Compose);
    setShown(exchangeList_, list == List::Exchange);
    // The red button names the list it leads to, not the one shown.
    setLocalStringForButton("redButton", list == List::Compose ? "paper_exchange" : "paper_compose");
    showBar();
}

void PaperComposeUi::showBar() {
    const bool compose = shown_ == List::Compose;
    // Readiness is looked up only for the compose list. The bar then shows exactly one of three
    // things: the compose-all button, the text line or the universal blueprints held.
    const bool ready = compose && anyReady();
    setShown(field("blueButton"), ready);
    setShown(field("desLabel"), compose && !ready);
    setShown(field("itemPanel"), !compose);
    if (compose) return;
    const std::string low = engine::numberText(TankPaper::instance().getUniversalPaperCountByPaperType(0));
    const std::string high = engine::numberText(TankPaper::instance().getUniversalPaperCountByPaperType(1));
    // Both counts are joined into one watched value, such as "5/2", so a change in either
    // refreshes both labels.
    onValueChange("held", low + "/" + high, [&] {
        setStringForLabel("itemLabel1", low);
        setStringForLabel("itemLabel2", high);
    });
}

void PaperComposeUi::fastTick(double) {
    // The lists stay null when the layout has no `listViewPanel`, and there is then nothing to
    // follow.
    if (!composeList_) return;
    std::vector<std::string> wanted = wantedComposeRows();
    // Rows hold ids but no counts, so going from 3 blueprints to 2 keeps the list as it is and
    // leaves the new number to the cell.
    if (wanted != composeRows_) rebuildCompose(std::move(wanted));
    showBar();
}

void PaperComposeUi::blueButtonClick() {
    requests().paperAllCompose([](const engine::Reply& reply) { base().checkServerData(reply); });
}

void PaperComposeUi::redButtonClick() {
    showList(shown_ == List::Compose ? List::Exchange : List::Compose);
}
