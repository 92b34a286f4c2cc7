/*
 * Draws a member's specialties as a column of rows and keeps a counter of held specialty items
 * current. The member and list type are not stored: each redraw asks the source callback, so a
 * host changes its own selection and then calls updateShow. Binding the nodes draws once, showing
 * the tab draws again if something is selected, and the counter is polled separately on the tick.
 */
#include "app/ui/crew/CrewMemberSpecialtyUi.h"

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/crewBaseCfg.h"
#include "app/config/gameConfig/crewCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Storage.h"
#include "app/platform/PlatformManager.h"
#include "app/ui/crew/CrewRules.h"
#include "app/ui/crew/CrewSpecialtyCellUi.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"

namespace {

// The item id comes from the crew base table; the icon and the counter both use it, so they stay
// on the same item.
std::string skillItem() {
    return engine::valueText(crewBaseCfg::get("skillNeedItem"));
}

// Made by name with [crew id, list type, background shown, item counter shown]: a fixed member.
const engine::ClassRegistrar<BaseUi> registrar{
    "CrewMemberSpecialtyUi", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        const std::string id = engine::textOr(listAt(args, 1));
        const int type = static_cast<int>(engine::wholeOr(listAt(args, 2), 1, "type"));
        // There is no host selection when the page is made by name, so the source returns the same
        // captured pair each time.
        return BaseUi::make<CrewMemberSpecialtyUi>(
            [id, type] {
                return std::pair{id, type};
            },
            engine::boolOr(listAt(args, 3), true), engine::boolOr(listAt(args, 4), true));
    }};
const DevOpener devOpener{
    "CrewMemberSpecialtyUi",
    {.arguments = {{"crewId", DevOpener::Kind::Text}, {"type", DevOpener::Kind::Number, true}},
     .sample = "c101"}};

}  // namespace

CrewMemberSpecialtyUi::CrewMemberSpecialtyUi(Source callBack, bool bgShow, bool isHaveItem)
    : BaseUi(uiPath("crew", "CrewMemberSpecialtyUi")),
      callBack_(std::move(callBack)),
      bgShow_(bgShow),
      isHaveItem_(isHaveItem) {}

void CrewMemberSpecialtyUi::bindUiNode() {
    loadTextureForSprite(field<engine::Sprite>("itemSprite"),
                         "ccs/UiImages/icon/item_" + skillItem() + ".png");
    setShown(findField("itemPanel"), isHaveItem_);
    setShown(findField("backGroundImage"), bgShow_);
    setShowSkill();
}

void CrewMemberSpecialtyUi::setShowSkill() {
    auto* panel = field("dialogPanel");
    if (!panel) return;
    // The old rows go before the id is checked, so an id without a crewCfg row leaves an empty
    // panel instead of the previous member's specialties.
    panel->removeAllChildren();
    const auto [id, type] = callBack_ ? callBack_() : std::pair<std::string, int>{};
    if (!crewCfg::has(id)) return;
    const engine::Size rowSize =
        BaseUi::getStaticSize("CrewSpecialtyCellUi", uiPath("crew", "CrewSpecialtyCellUi"));
    const double top = panel->contentSize().height;
    const auto keys = CrewRules::specialties(id);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        auto row = BaseUi::make<CrewSpecialtyCellUi>(type, keys[i].first, keys[i].second, id);
        // Rows hang from the top edge and are placed by their bottom. With a panel 400 high and
        // rows of 100, the first sits at 300 and the second at 200.
        const double bottom = top - static_cast<double>(i + 1) * rowSize.height;
        row->setPosition(0, bottom);
        panel->addChild(row);
        // The last row gets no line under it, so three rows have two separators.
        if (i + 1 == keys.size()) continue;
        auto line = PlatformManager::instance().createSprite(std::string(kSeparator));
        line->setName("separator");
        line->setScaleX(kSeparatorStretch);
        line->setPosition(rowSize.width / 2, bottom);
        panel->addChild(line);
    }
}

void CrewMemberSpecialtyUi::onTabShow() {
    // With nothing selected the redraw is skipped and the panel keeps what it last showed.
    if (callBack_ && !callBack_().first.empty()) updateShow();
}

void CrewMemberSpecialtyUi::fastTick(double) {
    if (!isHaveItem_) return;
    const long long count = Storage::instance().getItemNumById(skillItem());
    // The count is read on each tick, but the label is rewritten only when the number differs from
    // the last one seen.
    onValueChange("items", count, [this, count] { setStringForLabel("itemLabel", std::to_string(count)); });
}
