/*
 * Builds the page of one level once, at binding: the title, a list with one line for each
 * privilege, and the gift pack's cell. The lines come from a static function that needs no page,
 * so they can be had for any level. A new number in a config row becomes a line without a change
 * here, but it needs its own `vip_privilege_` text.
 */
#include "app/ui/vip/VipShowInfoUi.h"

#include <nlohmann/json.hpp>

#include <string_view>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/vipCfg.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/ui/vip/VipPackageCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, VipShowInfoUi, long long);
static const DevOpener devOpener{"VipShowInfoUi",
                                 {.arguments = {{"level", DevOpener::Kind::Number}}, .sample = "3"}};

namespace {

constexpr double kLineHeight = 40;
constexpr int kLineSize = 22;
// Numbers of the row that are no privilege of their own: the level's need and its gift.
constexpr std::string_view kNotShown[] = {"costCash", "giftId"};

}  // namespace

VipShowInfoUi::VipShowInfoUi(long long level) : BaseUi(uiPath("vip", "VipShowInfoUi")), level_(level) {
    setName("level " + std::to_string(level));
}

std::vector<std::string> VipShowInfoUi::privileges(long long level) {
    std::vector<std::string> lines;
    const nlohmann::json& row = vipCfg::row(level);
    // A level without an object row in the table gives no lines, and the list stays empty.
    if (!row.is_object()) return lines;
    for (auto it = row.begin(); it != row.end(); ++it) {
        bool hidden = false;
        for (std::string_view name : kNotShown)
            hidden = hidden || it.key() == name;
        // A row of costCash 100, giftId 7, slots 0 and speed 5 gives one line,
        // `vip_privilege_speed` with 5. Texts, lists and booleans are not numbers and are passed
        // over too.
        if (hidden || !it.value().is_number() || it.value().get<double>() == 0) continue;
        lines.push_back(getlocal("vip_privilege_" + it.key(), {it.value()}));
    }
    return lines;
}

void VipShowInfoUi::bindUiNode() {
    setStringForLabel("vipCellTitleLabel", getlocal("vip_page_title", {level_}));
    if (auto* panel = field("vipInfoListView")) {
        const double width = panel->contentSize().width;
        auto list = ListView::create(*panel, width, kLineHeight, 1);
        for (const std::string& line : privileges(level_)) {
            auto label = engine::Label::create(line, getFont(), kLineSize, {width, kLineHeight});
            label->setAnchorPoint({0, 0});
            list->addCell(label);
        }
    }
    if (auto* panel = field("vipListView")) {
        // The pack derives from the list cell base but is added straight to the panel, with no
        // list around it.
        auto cell = BaseUi::make<VipPackageCellUi>(level_);
        panel->addChild(cell);
    }
}
