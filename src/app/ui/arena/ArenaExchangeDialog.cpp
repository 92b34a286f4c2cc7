/*
 * Lists the rows of one exchange shop under a header with the current balance, and rebuilds the
 * list after a once-only row is bought. loadListView stores the ids bought so far alongside the
 * new list; each tick refreshes the header and compares the purchase record with that snapshot.
 * Other purchases leave the list standing, since the cells update their own counts.
 */
#include "app/ui/arena/ArenaExchangeDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/core/ui/dialogs/DialogOpener.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/network/GameRequests.h"
#include "app/ui/arena/ArenaExchangeCellUi.h"
#include "app/ui/arena/ArenaExchangeShop.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/ui/Label.h"

using namespace arenaExchange;

REGISTER_CLASS(BaseUi, ArenaExchangeDialog, std::optional<int>);

static const DialogOpener dialogOpener{"ArenaExchangeDialog"};

namespace {

// The score shop reads the arena table, which its openers make sure is loaded.
const DevOpener devOpener{"ArenaExchangeDialog",
                          {.arguments = {{"showType", DevOpener::Kind::Number, true}},
                           .request = [](const nlohmann::json&, DevOpener::Ready ready) {
                               GameRequests::unguarded().getranksection(
                                   nlohmann::json::object(), DevOpener::whenAnswered(std::move(ready)));
                           }}};

// Turned into a set because every tick looks up each bought id in it.
std::set<std::string> idsOf(const nlohmann::json& record) {
    const std::vector<std::string> ids = boughtIds(record);
    return {ids.begin(), ids.end()};
}

}  // namespace

ArenaExchangeDialog::ArenaExchangeDialog(std::optional<int> showType)
    : BaseDialog(uiPath("arena", "ArenaExchangeDialog")), showType_(showType.value_or(kScoreShop)) {}

ArenaExchangeDialog::~ArenaExchangeDialog() = default;

void ArenaExchangeDialog::init() {
    BaseDialog::init();
    if (auto* panel = field("contentPanel")) {
        const engine::Size row =
            BaseUi::getStaticSize("ArenaExchangeCellUi", uiPath("arena", "ArenaExchangeCellUi"));
        listView_ = ListView::create(*panel, row.width, row.height, 1);
    }
    loadListView();
}

void ArenaExchangeDialog::bindLocalString() {
    auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(findField("commonDialogFrame1Ui"));
    if (frame && (showType_ == kScoreShop || showType_ == kHonourShop))
        frame->setTitle(getlocal("arena_exchange_2"));
}

void ArenaExchangeDialog::loadListView() {
    cells_.clear();
    setUserField(kCellsField, cells_);
    listedIds_ = arenaExchange::listedIds(showType_);
    // Taken before the test for a list view: without the panel the method returns early, and an
    // old snapshot would make each later tick find the same purchase and load again.
    snapshot_ = idsOf(purchases(showType_));
    if (!listView_) return;
    listView_->clear();
    const int type = showType_;
    int place = 0;
    for (const long long id : listedIds_) {
        ++place;
        // The id, type and place are captured by value, as they do not outlive the loop or the
        // method. The table row is looked up when the builder runs, and cells_ is keyed by the
        // place, counted from 1, not by the row id.
        listView_->addCell(guarded([this, id, type, place]() -> std::shared_ptr<engine::Node> {
            auto cell = BaseUi::make<ArenaExchangeCellUi>(id, row(type, id), type);
            cells_[place] = cell;
            setUserField(kCellsField, cells_);
            return cell;
        }));
    }
    listView_->doLayout();
}

void ArenaExchangeDialog::showHeader() {
    auto* value = field<engine::Label>("currentScoreLabel");
    auto* icon = findField("zhangongSprite");
    if (showType_ == kScoreShop) {
        setStringForLabel("currentScoreTitleLabel", getlocal("arena_currentScore") + ":");
        setShown(icon, false);
        setStringForLabel("currentScoreLabel", engine::numberText(balance(showType_)));
    } else if (showType_ == kHonourShop) {
        setStringForLabel("currentScoreTitleLabel", getlocal("nowHonor"));
        setShown(icon, true);
        setStringForLabel("currentScoreLabel", engine::numberText(balance(showType_)));
        if (value && icon) {
            // The icon's right edge, where the balance begins: its position plus the part of its
            // scaled width to the right of the anchor. At x 100, width 40, scale 0.5 and anchor
            // 0.5 that is 110. It is worked out from the icon alone, so repeating it on each tick
            // does not shift the label.
            const double right =
                icon->position().x + icon->contentSize().width * icon->scaleX() * (1 - icon->anchorPoint().x);
            value->setPosition({right, value->position().y});
        }
    }
}

// Looks for an id that is bought now, was not bought at the last load and belongs to a once-only
// row of this shop. New ids of other rows are passed over. The rebuild that follows takes a new
// snapshot, so one purchase leads to one rebuild.
bool ArenaExchangeDialog::onceOnlyBoughtSince() const {
    for (const std::string& id : boughtIds(purchases(showType_))) {
        if (snapshot_.count(id)) continue;
        const nlohmann::json& bought = engine::member(rows(showType_), id);
        if (bought.is_object() && isOnceOnly(bought)) return true;
    }
    return false;
}

void ArenaExchangeDialog::tick(double) {
    showHeader();
    if (onceOnlyBoughtSince()) loadListView();
}
