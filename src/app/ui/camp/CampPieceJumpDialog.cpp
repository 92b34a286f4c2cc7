/*
 * Lists where a ship type's blueprint pieces can be found, under a head that counts the pieces
 * held. The constructor turns the ship type into its blueprint id, on which the icon, the count
 * and the list all depend. `init` builds the head and the list once; afterwards `fastTick` just
 * rewrites the count, while the rows keep their own state current.
 */
#include "app/ui/camp/CampPieceJumpDialog.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/paperCfg.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/models/PaperPiece.h"
#include "app/ui/camp/CampPieceJumpCellUi.h"
#include "app/ui/commonDialog/CommonItemCell.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, CampPieceJumpDialog, std::string);
// A ship type reads as a number on the command line; the dialog takes it as the table's text id.
static const DevOpener devOpener{"CampPieceJumpDialog",
                                 {.arguments = {{"shipType", DevOpener::Kind::Text}}, .sample = "10100"}};

namespace {

// Keeps the original text beside its parsed form, so that sorting need not parse again and the
// rows get the entry unchanged.
struct Entry {
    std::string text;
    CampPieceJumpCellUi::Source source;
};

// Meaningful for campaign stages alone; the sort deals with other types before it asks.
bool isOpen(const CampPieceJumpCellUi::Source& source, long long normalMark, long long eliteMark) {
    return source.id <= (source.type == CampPieceJumpCellUi::kEliteStage ? eliteMark : normalMark);
}

}  // namespace

// The blueprint id is looked up through `pTankId_`, so that member has to stay declared ahead of
// `pPaperId_`.
CampPieceJumpDialog::CampPieceJumpDialog(std::string shipType)
    : BaseDialog(uiPath("camp", "CampPieceJumpDialog")),
      pTankId_(std::move(shipType)),
      pPaperId_(engine::valueText(engine::member(tankCfg::get(pTankId_), "paperId"))) {}

std::vector<std::string> CampPieceJumpDialog::sortedSources(const std::string& paperId) {
    std::vector<Entry> entries;
    const nlohmann::json& drops = engine::objectOr(engine::member(paperCfg::get(paperId), "drop"));
    for (auto it = drops.begin(); it != drops.end(); ++it) {
        const std::string text = engine::valueText(it.value());
        // Entries that do not parse are dropped here and get no row.
        if (auto source = CampPieceJumpCellUi::parse(text)) entries.push_back({text, *source});
    }
    // Both marks are read once, so all comparisons of one sort use the same values.
    const long long normalMark = CampPieceJumpCellUi::openMark(CampPieceJumpCellUi::kNormalStage);
    const long long eliteMark = CampPieceJumpCellUi::openMark(CampPieceJumpCellUi::kEliteStage);
    // Other sources are compared by type alone, which cannot clash with the order among stages
    // because the stage types 1 and 2 are neighbours. With marks 100103 and 4, the entries 2_3,
    // 5_1, 1_100104, 1_100103 come out as 1_100103, 2_3, 1_100104, 5_1. Equal entries keep the
    // table's order.
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        if (!CampPieceJumpCellUi::isStage(a.source.type) || !CampPieceJumpCellUi::isStage(b.source.type))
            return a.source.type < b.source.type;
        const bool openA = isOpen(a.source, normalMark, eliteMark);
        const bool openB = isOpen(b.source, normalMark, eliteMark);
        if (openA != openB) return openA;
        if (a.source.type != b.source.type) return a.source.type < b.source.type;
        return a.source.id < b.source.id;
    });
    std::vector<std::string> sorted;
    for (const auto& entry : entries)
        sorted.push_back(entry.text);
    return sorted;
}

void CampPieceJumpDialog::init() {
    BaseDialog::init();
    setActionType(kPopAction);
    setDialogOuterOpacityEnabled(false);
    setLocalStringForLabel("labelTitle", "tankPiece_Get");
    buildHead();
    buildList();
}

void CampPieceJumpDialog::buildHead() {
    if (auto* title = field<engine::Label>("labelItemTitle")) {
        title->setString(getlocal("tank" + pTankId_) + getlocal("piece"));
        // A ship type without a quality takes the colour of quality 1.
        const engine::Color3B colour =
            getQualityColor(static_cast<int>(tankCfg::quality(pTankId_).value_or(1)));
        title->setTextColor({colour.r, colour.g, colour.b, 255});
    }
    if (auto* head = field("headPanel")) {
        auto icon = CommonItemCell::create(4, "7_1_" + pPaperId_);
        icon->setPosition(head->contentSize().width * kIconAcross, head->contentSize().height / 2);
        head->addChild(icon);
    }
}

void CampPieceJumpDialog::buildList() {
    auto* panel = field("listViewPanel");
    if (!panel) return;
    listView_ = ListView::create(*panel, panel->contentSize().width, kRowHeight, 1);
    // The maker copies the entry, since the vector it comes from is gone after the loop and a row
    // may be made later.
    for (const std::string& entry : sortedSources(pPaperId_))
        listView_->addCell([entry] { return BaseUi::make<CampPieceJumpCellUi>(entry); });
}

void CampPieceJumpDialog::fastTick(double) {
    const double held = PaperPiece::instance().getCountByPaperId(pPaperId_);
    // Empty before the first pass, so a count of 0 is written too; after that the label changes
    // only when the number held does.
    if (shownPieces_ == held) return;
    shownPieces_ = held;
    const double needed = engine::numberOr(engine::member(paperCfg::get(pPaperId_), "pieceCount"), 0);
    setStringForLabel("labelItemNum", getlocal("tankPiece_Num") + engine::numberText(held) + "/" +
                                          engine::numberText(needed));
}
