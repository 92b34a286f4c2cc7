/*
 * Keeps the chosen number of purchases for a buying dialog whose labels and buttons belong to the
 * owner. open sets the starting number and reads the player's money once; buyShowNum then moves
 * the number within the limit, the money and the most allowed at once. A change redraws the
 * labels, and a step that changes nothing shows a tip with the reason.
 */
#include "app/ui/commonDialog/BuyTimesStepper.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/BaseUi.h"
#include "app/models/Alliance.h"
#include "app/models/Player.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"

BuyParams BuyParams::from(const nlohmann::json& record) {
    BuyParams params;
    params.title = engine::valueText(engine::member(record, "title"));
    params.desc = engine::valueText(engine::member(record, "desc"));
    params.price = engine::numberOrTextOf(engine::member(record, "price")).value_or(0);
    params.priceType = static_cast<int>(engine::wholeOr(engine::member(record, "priceType"), 0, "priceType"));
    // A missing limit becomes -1, which means no limit. Anything lower is turned into 0, which
    // allows no purchase.
    params.limit = engine::wholeOr(engine::member(record, "limit"), -1, "limit");
    if (params.limit < -1) params.limit = 0;
    params.limitText = engine::valueText(engine::member(record, "limitText"));
    return params;
}

BuyTimesStepper::BuyTimesStepper(BaseUi& owner, BuyParams params)
    : owner_(owner), params_(std::move(params)) {}

void BuyTimesStepper::open() {
    buyNum_ = params_.limit == 0 ? 0 : 1;
    // Type 0 is paid in alliance contribution; every other type is paid in gems.
    const bool contribution = params_.priceType == 0;
    if (auto* gems = owner_.field("pricePanel")) gems->setVisible(!contribution);
    if (auto* total = owner_.field("priceAllLabel")) total->setVisible(contribution);
    // Later steps compare against this reading, so money gained or spent while the dialog is open
    // isn't seen until open runs again.
    haveMoney_ =
        contribution
            ? engine::numberOrTextOf(engine::member(Alliance::instance().getMyguildList(), "ctv")).value_or(0)
            : static_cast<double>(Player::instance().gem());
    if (auto* line = owner_.field("todayCanBuyText"))
        line->setVisible(!params_.limitText.empty() && params_.limit != -1);
    // Not even one piece can be paid for, so the count starts at 0. At price 0 an empty purse
    // still starts at 1.
    if (haveMoney_ < params_.price) buyNum_ = 0;
    updateShowContent();
}

void BuyTimesStepper::buyShowNum(int type, long long num) {
    const long long old = buyNum_;
    const bool plus = type == 2;
    if (plus) {
        // From the starting 1, a step of ten goes to 10 rather than 11, which keeps round numbers;
        // from 2 it goes to 12.
        buyNum_ = num == 10 && buyNum_ == 1 ? 10 : buyNum_ + num;
        if (params_.limit != -1 && buyNum_ > params_.limit) buyNum_ = params_.limit;
    } else {
        buyNum_ = std::max(0LL, buyNum_ - num);
    }
    // A plus that is already at the limit gets the general tip, while a minus at 0 stays silent.
    if (buyNum_ == old) {
        if (plus) limitTips();
        return;
    }
    std::optional<int> refusal;
    if (plus) {
        // A free piece needs no money check (and no share of the money is worked out).
        if (params_.price > 0 && haveMoney_ < static_cast<double>(buyNum_) * params_.price) {
            refusal = params_.priceType == 0 ? kNoContribution : kNoGems;
            // Falls back to what the money covers: with 250 at a price of 100, a step from 1 to 10
            // ends at 2. The price is above 0 here, so the division is sound.
            buyNum_ = static_cast<long long>(std::floor(haveMoney_ / params_.price));
        }
        // Checked after the money, so when both apply the tip names the most allowed at once.
        if (buyNum_ > kMostAtOnce) {
            buyNum_ = kMostAtOnce;
            refusal = kMostOnce;
        }
    }
    // A shortened step still counts as a change and is drawn without a tip. In the example above,
    // one more plus from 2 falls back to 2 and then tells why.
    if (buyNum_ != old)
        updateShowContent();
    else
        limitTips(refusal);
}

void BuyTimesStepper::updateShowContent() {
    owner_.setStringForLabel("buyNumText", std::to_string(buyNum_));
    // The minus buttons appear only when their full step is possible: at 9 the ten-step is hidden,
    // at 0 both are.
    if (auto* minusTen = owner_.field("jianShiButton")) minusTen->setVisible(buyNum_ >= 10);
    if (auto* minusOne = owner_.field("jianYiButton")) minusOne->setVisible(buyNum_ >= 1);
    const std::string total = engine::numberText(static_cast<double>(buyNum_) * params_.price);
    if (params_.priceType == 0) {
        owner_.setStringForLabel("priceAllLabel", getlocal("commonBuy_totalPrice") + total);
    } else {
        owner_.setStringForLabel("totalPriceText", getlocal("commonBuy_totalPrice"));
        owner_.setStringForLabel("totalPriceText_Copy", total);
    }
    if (!params_.limitText.empty())
        owner_.setStringForLabel("todayCanBuyText", fillText(params_.limitText, {params_.limit}));
}

void BuyTimesStepper::limitTips(std::optional<int> id) {
    // With no id none of the comparisons match, so the text for the purchase limit stays.
    const char* key = "limitMaxNum";
    if (id == kNoGems) key = "notEnoughtGem";
    if (id == kNoContribution) key = "notEnoughtContribution";
    if (id == kMostOnce) key = "limitMaxOnce";
    CommonDialogTool::tips(getlocal(key));
}
