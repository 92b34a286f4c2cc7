/*
 * Reads the exchange's terms from the tables once, in the constructor, and keeps them in members.
 * `bindUiNode` draws what stays fixed from them and ends with one `fastTick`, which weighs the
 * player's VIP level and held blueprints against those terms. Later ticks repeat that check, so
 * the right-hand spot follows the models without being told of a change. A click sends the request
 * and touches no node itself.
 */
#include "app/ui/paper/PaperExchangeCellUi.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/paperCfg.h"
#include "app/config/gameConfig/paperChargeCfg.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Player.h"
#include "app/models/TankPaper.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/paper/PaperIconUi.h"
#include "app/ui/paper/PaperRowTexts.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"

REGISTER_CLASS(BaseUi, PaperExchangeCellUi, std::string);
static const DevOpener devOpener{"PaperExchangeCellUi",
                                 {.arguments = {{"shipId", DevOpener::Kind::Text}}, .sample = "10100"}};

namespace {

std::string digitPicture(long long digit) {
    // The remainder lets a caller pass a whole level and get its last digit: 12 picks the picture
    // for 2.
    return std::string(PaperExchangeCellUi::kVipDigits) + std::to_string(digit % 10) + ".png";
}

}  // namespace

// The body reads the member `shipId_`, since the parameter has already been moved from. The ship's
// `tankCfg` row names the blueprint, while the price, grade and VIP level come from its
// `paperChargeCfg` row.
PaperExchangeCellUi::PaperExchangeCellUi(std::string shipId)
    : BaseListViewCellUi(uiPath("paper", "PaperExchangeCellUi")), shipId_(std::move(shipId)) {
    FLEET_HANDLERS(PaperExchangeCellUi, exchangeButtonClick);
    const nlohmann::json& row = paperChargeCfg::get(shipId_);
    paperId_ = engine::valueText(engine::member(tankCfg::get(shipId_), "paperId"));
    // Any type other than 1 becomes grade 2, so the picture and the count below have just two
    // cases to handle.
    grade_ = engine::wholeOr(engine::member(row, "type"), 1, "type") == 1 ? 1 : 2;
    price_ = engine::wholeOr(engine::member(row, "num"), 0, "num");
    vipLevel_ = engine::wholeOr(engine::member(row, "vipLevel"), 0, "vipLevel");
}

void PaperExchangeCellUi::bindUiNode() {
    if (auto* icon = field<PaperIconUi>("paperIconUi")) {
        icon->setIconType(PaperIconUi::kShipLook);
        icon->setPaperId(paperId_);
    }
    const int quality =
        static_cast<int>(engine::wholeOr(engine::member(paperCfg::get(paperId_), "quality"), 1, "quality"));
    PaperRowTexts{.rank = "rankLabel", .colour = "colorLabel"}.show(*this, getlocal("tank" + shipId_),
                                                                    quality);
    loadTextureForSprite(field<engine::Sprite>("itemSprite"), grade_ == 1
                                                                  ? "ccs/UiImages/mall/Props_icon_1.png"
                                                                  : "ccs/UiImages/mall/Props_icon_2.png");
    setStringForLabel("countLabel", std::to_string(price_));
    showVipLevel(vipLevel_);
    fastTick(0);
}

void PaperExchangeCellUi::bindLocalString() {
    setLocalStringForButton("exchangeButton", "paper_exchange_button");
    setLocalStringForLabel("desLabel", "paper_not_enough");
}

void PaperExchangeCellUi::showVipLevel(long long level) {
    // Two digit pictures: a level outside 0 to 99 is no table's.
    level = std::clamp(level, 0LL, 99LL);
    // Level 7 hides the tens picture and shows 7 alone; level 12 shows 12 / 10 = 1 and then 2;
    // level 150 has been cut to 99 and shows two nines.
    const bool tens = level >= 10;
    setShown(field("numsprite1"), tens);
    if (tens) loadTextureForSprite(field<engine::Sprite>("numsprite1"), digitPicture(level / 10));
    loadTextureForSprite(field<engine::Sprite>("numsprite3"), digitPicture(level));
}

void PaperExchangeCellUi::fastTick(double) {
    const long long vip = Player::instance().vip();
    // The model numbers the paper types from 0, so grade 1 asks for type 0 and grade 2 for type 1.
    const double held = TankPaper::instance().getUniversalPaperCountByPaperType(grade_ == 1 ? 0 : 1);
    const bool vipShort = vip < vipLevel_;
    // Holding exactly the price is enough: 5 held against a price of 5 shows the button. As this
    // is false while the VIP level is short, exactly one of the three conditions below holds.
    const bool short_ = !vipShort && held < static_cast<double>(price_);
    setShown(field("vipPanel"), vipShort);
    setShown(field("desLabel"), short_);
    setShown(field("exchangeButton"), !vipShort && !short_);
}

void PaperExchangeCellUi::exchangeButtonClick() {
    // The reply handler captures nothing from the cell, so it does not depend on the row still
    // existing when the answer comes.
    requests().exchangePaper(paperId_, [](const engine::Reply& reply) { base().checkServerData(reply); });
}
