/*
 * Splits one reward string into items and lays them out as a centred row of icons beside the
 * sweep's number, gold and experience. The constructor filters the string into items_, and
 * bindUiNode builds one cell for each entry, so later steps need not check an item again. Up to
 * three cells go straight into the panel; more go into a scroll view at the same positions.
 */
#include "app/ui/challenge/ChallengeSweepRewardUi.h"

#include <algorithm>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonText.h"
#include "engine/ui/ScrollView.h"

// The listed types must agree with the constructor's parameters in number and order, as the row is
// made from them by name.
REGISTER_CLASS(BaseUi, ChallengeSweepRewardUi, std::string, int, double, double);
static const DevOpener devOpener{"ChallengeSweepRewardUi",
                                 {.arguments = {{"rewards", DevOpener::Kind::Text},
                                                {"sweep", DevOpener::Kind::Number},
                                                {"gold", DevOpener::Kind::Number},
                                                {"exp", DevOpener::Kind::Number}},
                                  .sample = "1_2_1012|3_5000,1,12000,300"}};

namespace {
constexpr int kItemsInView = 3;
}  // namespace

ChallengeSweepRewardUi::ChallengeSweepRewardUi(std::string rewards, int cellNum, double gold, double exp)
    : BaseListViewCellUi(uiPath("challenge", "ChallengeSweepRewardUi")),
      cellNum_(cellNum),
      gold_(gold),
      exp_(exp) {
    if (rewards.empty()) return;
    // The pieces belong to the temporary list, which lives until the loop ends, so they can be
    // moved out. A piece that is_valid_reward refuses is dropped and leaves no gap in the row.
    for (std::string& item : Split(rewards, "|"))
        if (is_valid_reward(item)) items_.push_back(std::move(item));
}

void ChallengeSweepRewardUi::bindLocalString() {
    setStringForLabel("titleLabel", getlocal("challenge_times", {cellNum_}));
    setStringForLabel("goldNumLabel", engine::numberText(gold_));
    setStringForLabel("expNumLabel", engine::numberText(exp_));
}

void ChallengeSweepRewardUi::bindUiNode() {
    auto* panel = field("listViewPanel");
    // Stopping on an empty list also protects cells.front() below, which needs at least one cell.
    if (!panel || items_.empty()) return;
    const engine::Size view = panel->contentSize();
    engine::Node* holder = panel;
    std::vector<std::shared_ptr<CommonItemCellUi>> cells;
    for (const std::string& item : items_)
        cells.push_back(BaseUi::make<CommonItemCellUi>(item, std::nullopt, false, true));
    // The first cell's size stands for all of them, which is why the cells are made before
    // anything is placed.
    const engine::Size cell = cells.front()->contentSize();
    // The distance between the middles of two neighbours: a cell 100 wide gives 100 * 0.8 + 40 =
    // 120.
    const double step = cell.width * kItemScale + kItemGap;
    if (static_cast<int>(cells.size()) > kItemsInView) {
        // Past three items the row scrolls; its content ends a gap beyond the last item.
        const double last = view.width / 2 + static_cast<double>(cells.size() - 2) * step;
        auto scroll = engine::ScrollView::create(view, engine::ScrollView::Direction::Horizontal);
        scroll->setName("itemScroll");
        // With a view 360 wide, a step of 120 and five items, the last middle is at 180 + 3 * 120
        // = 540 and the content is 540 + 40 + 20 = 600 wide. The maximum keeps the content from
        // being narrower than the view.
        scroll->setInnerContainerSize(
            {std::max(view.width, last + cell.width * kItemScale / 2 + kItemGap / 2), view.height});
        // The panel keeps the scroll view after this block's own pointer is gone; holder points
        // into it from here on.
        panel->addChild(scroll);
        holder = &scroll->innerContainer();
    }
    for (std::size_t k = 0; k < cells.size(); ++k) {
        auto& item = cells[k];
        setShown(item->findField("desLabel"), false);
        item->setAnchorPoint({0.5, 0.5});
        item->setScale(kItemScale);
        // The second item stands in the middle, so k counts from -1: with a view 360 wide and a
        // step of 120 the first three are at 60, 180 and 300. The same formula serves panel and
        // scroll content.
        item->setPosition(view.width / 2 + (static_cast<double>(k) - 1) * step,
                          (cell.height - view.height) / 2 + kItemRise);
        item->setName("item" + std::to_string(k + 1));
        holder->addChild(item);
    }
}
