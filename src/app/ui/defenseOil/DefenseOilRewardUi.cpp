/*
 * Draws one wave's row: the title first, then the pictures behind it, then the item cells from
 * left to right. The items come from the reward config by the wave number given at construction.
 * The title and its backings need only their own fields, so a layout without the list panel still
 * shows them.
 */
#include "app/ui/defenseOil/DefenseOilRewardUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/defenceRewardCfg.h"
#include "app/dev/DevOpener.h"
#include "app/platform/PlatformManager.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, DefenseOilRewardUi, int);
static const DevOpener devOpener{"DefenseOilRewardUi",
                                 {.arguments = {{"wave", DevOpener::Kind::Number}}, .sample = "1"}};

namespace {
constexpr int kTitleOrder = 5;
}  // namespace

DefenseOilRewardUi::DefenseOilRewardUi(int wave)
    : BaseListViewCellUi(uiPath("defenseOil", "DefenseOilRewardUi")), wave_(wave) {}

void DefenseOilRewardUi::bindUiNode() {
    // The text is set before placeBackings, which reads the label's width.
    setStringForLabel("titleLabel", getlocal("defenseOilReward_Tile", {wave_}));
    placeBackings();
    auto* row = findField("listViewPanel");
    if (!row) return;
    const double rowHeight = row->contentSize().height;
    double x = 0;
    for (const std::string& item : defenceRewardCfg::items(wave_)) {
        auto cell = BaseUi::make<CommonItemCellUi>(item, std::nullopt, std::nullopt, true);
        const engine::Size size = cell->contentSize();
        // With the anchor at the lower left corner, x is the running left edge and y centres the
        // cell: a row 100 high and a cell 80 high give y = 10.
        cell->setAnchorPoint({0, 0});
        cell->setPosition(x, rowHeight / 2 - size.height / 2);
        const RewardList records = parseReward(item);
        // The first parsed record decides the colour; an item that parses to no record keeps the
        // label's own.
        if (!records.empty())
            if (auto* name = dynamic_cast<engine::Label*>(cell->findField("desLabel"))) {
                const engine::Color3B colour = getQualityColor(records.front().quality);
                name->setTextColor({colour.r, colour.g, colour.b, 255});
            }
        row->addChild(cell);
        x += size.width;
    }
}

void DefenseOilRewardUi::placeBackings() {
    auto* title = findField("titleLabel");
    auto* root = findField("rootPanel");
    if (!title || !root) return;
    title->setLocalZOrder(kTitleOrder);
    // The outer two backings stand just inside half the title's width: a title 200 wide at x = 300
    // gives half = 90 and backings at 300, 210 and 390.
    const double half = title->contentSize().width / 2 - kBackingInset;
    const engine::Vec2 at = title->position();
    int index = 1;
    for (double x : {at.x, at.x - half, at.x + half}) {
        auto backing = PlatformManager::instance().createSprite(std::string(kBacking));
        // A picture that can't be made is skipped without using up an index, so the names stay
        // consecutive from titleBacking1.
        if (!backing) continue;
        backing->setName("titleBacking" + std::to_string(index++));
        backing->setPosition(x, at.y);
        backing->setLocalZOrder(0);
        root->addChild(backing);
    }
}
