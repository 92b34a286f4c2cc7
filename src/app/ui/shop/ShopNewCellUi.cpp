/*
 * Turns a row kind, an index and a parameter into one row of a price table, then shows and sells
 * that row. The constructor settles the table and row once, and an empty table name means there is
 * no offer, which the other methods test before they read the configuration. Binding fills the
 * fixed texts and picture; price, sale marks and button state are checked again on each tick,
 * because the discount and the request queue change while the list is open. A purchase goes out
 * through the request that belongs to the table.
 */
#include "app/ui/shop/ShopNewCellUi.h"

#include <stdexcept>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/models/Storage.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/network/SocketHelper.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/shop/ShopDrawKind.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

namespace {
// Made by name from [] (the bare row) or [kind, index, param].
const engine::ClassRegistrar<BaseUi, ShopNewCellUi> registrar{
    "ShopNewCellUi", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        // Arguments that are no list also give the bare row instead of an error.
        if (!args.is_array() || args.empty()) return BaseUi::make<ShopNewCellUi>();
        const auto kind = engine::wholeOf(args[0], "row kind");
        // A missing index is passed on as null, so it meets the same check as an index of the
        // wrong type.
        const auto index = engine::wholeOf(args.size() > 1 ? args[1] : nlohmann::json(), "row index");
        if (!kind || !index) throw std::invalid_argument("it takes [row kind, row index, record]");
        return BaseUi::make<ShopNewCellUi>(static_cast<int>(*kind), static_cast<int>(*index),
                                           args.size() > 2 ? args[2] : nlohmann::json());
    }};
// The first pack of the blueprint draw's price table, as the draw's pack list shows it.
const DevOpener devOpener{"ShopNewCellUi",
                          {.arguments = {{"kind", DevOpener::Kind::Number, true},
                                         {"index", DevOpener::Kind::Number, true},
                                         {"param", DevOpener::Kind::Text, true}},
                           .sample = "1,1,spyItemCfg"}};

constexpr const char* kPngEnding = ".png";

// The picture of a pack: its `icon` inside the mall folder, when the name is a plain file name.
std::optional<std::string> picture(const nlohmann::json& offer) {
    const std::string icon = engine::valueText(engine::member(offer, "icon"));
    const std::string ending = kPngEnding;
    // The length test comes first: it refuses a bare ".png" and keeps the subtraction from
    // wrapping below zero. For "box.png" the comparison starts at position 3.
    if (icon.size() <= ending.size() || icon.compare(icon.size() - ending.size(), ending.size(), ending) != 0)
        return std::nullopt;
    // Just the part before the ending is checked, "box" for "box.png", because the name comes from
    // configuration and is about to become part of a path.
    if (!isPlainId(std::string_view(icon).substr(0, icon.size() - ending.size()))) return std::nullopt;
    return ShopNewCellUi::kPictureFolder + icon;
}

}  // namespace

// No table is set, so hasOffer() is false and the price is 0; the bare flag also keeps the binding
// from touching the layout.
ShopNewCellUi::ShopNewCellUi() : BaseListViewCellUi(uiPath("shop", "ShopNewCellUi")), bare_(true) {
    FLEET_HANDLERS(ShopNewCellUi, buyButtonClick);
}

ShopNewCellUi::ShopNewCellUi(int kind, int index, const nlohmann::json& param)
    : BaseListViewCellUi(uiPath("shop", "ShopNewCellUi")) {
    FLEET_HANDLERS(ShopNewCellUi, buyButtonClick);
    if (kind == 1) {
        const std::string name = engine::valueText(param);
        // Other names leave the table empty, so the row has no offer. command() and
        // buyButtonClick() count on this, since they treat whatever is not the recruit table as
        // the draw table.
        if (name == kDrawTable || name == kRecruitTable) {
            table_ = name;
            row_ = index;
        } else {
            engine::log("ShopNewCellUi: no price table ", param.dump(), " for a pack row");
        }
    } else if (kind == 2) {
        const auto drawKind = engine::wholeOf(param, "draw kind");
        // A parameter that is no whole number gives an empty list, and the range check below then
        // leaves the row without an offer.
        const std::vector<int> packs =
            drawKind ? ShopDrawKind(static_cast<int>(*drawKind)).offers() : std::vector<int>{};
        if (index >= 1 && index <= static_cast<int>(packs.size())) {
            table_ = kDrawTable;
            // The index counts from 1, so index 1 takes packs[0]. The value found there is a row
            // number of the draw table, not a position in the list.
            row_ = packs[index - 1];
        }
    } else {
        engine::log("ShopNewCellUi: no row kind ", kind);
    }
    // From here on hasOffer() also means that the row was found as an object, so later methods
    // read its columns without testing again.
    if (hasOffer() && !offer().is_object()) {
        engine::log("ShopNewCellUi: ", table_, " has no row ", row_);
        table_.clear();
        row_ = 0;
    }
    setName(hasOffer() ? table_ + " " + std::to_string(row_) : "no offer");
}

// Call it only when hasOffer() is true; without an offer there is no table name to look up.
const nlohmann::json& ShopNewCellUi::offer() const {
    return GameConfigStore::instance().table(table_).row(row_);
}

std::optional<double> ShopNewCellUi::discountRate() {
    const nlohmann::json& state = Activity::instance().getActivityDataByKey("discount");
    if (!state.is_object()) return std::nullopt;
    const double now = static_cast<double>(base().serverTime);
    const auto start = engine::numberOf(engine::member(state, "st"));
    const auto end = engine::numberOf(engine::member(state, "et"));
    // An end time is required here, while a missing start counts as already begun. The end is
    // exclusive: with et 200 the discount is over at 200.
    if (!end || now >= *end || (start && now < *start)) return std::nullopt;
    return engine::numberOr(engine::member(ActivityCfg::instance().getCfgByKey("discount"), "rate"), 0);
}

long long ShopNewCellUi::price() const {
    if (!hasOffer()) return 0;
    // The test is for a running discount, not for a rate above zero: a rate of 0 still selects the
    // discount column. The charged price is read from that column and is never worked out from the
    // rate.
    const char* column = discountRate() ? "gem_discount" : "gem";
    return engine::wholeOr(engine::member(offer(), column), 0, column);
}

// The name under which the queue is asked about a purchase, so it has to stay paired with the
// request that buyButtonClick() sends for the same table. It does not contain the row, so one
// waiting purchase turns off the buttons of all rows from that table.
std::string ShopNewCellUi::command() const {
    return table_ == kRecruitTable ? "officer.buyofficeritem" : "paper.buypaperitem";
}

void ShopNewCellUi::bindUiNode() {
    if (bare_) return;
    // The row keeps its place in the list, with its panel hidden.
    if (!hasOffer()) {
        setShown(field("buyPanel"), false);
        return;
    }
    const nlohmann::json& pack = offer();
    const std::string item = engine::valueText(engine::member(pack, "itemId"));
    if (auto path = picture(pack))
        loadTextureForSprite(field<engine::Sprite>("itemSp"), *path);
    else
        engine::log("ShopNewCellUi: the picture of ", table_, " row ", row_, " is no plain file name");
    // A pack without a usable number counts as one item.
    const long long count = engine::wholeOr(engine::member(pack, "number"), 1, "number");
    setStringForLabel("nameLable", getlocal("item_" + item) + "×" + std::to_string(count));
    setStringForLabel("desLabel", Storage::getItemDesc(item));
    setLocalStringForLabel("discountLabel", "shop_discountMark");
    drawPrice();
}

void ShopNewCellUi::fastTick(double dt) {
    BaseListViewCellUi::fastTick(dt);
    // Rows without an offer stop here, since drawPrice() would have nothing to show for them.
    if (!bare_ && hasOffer()) drawPrice();
}

void ShopNewCellUi::drawPrice() {
    const auto rate = discountRate();
    // A rate of 0.8 gives the badge "8".
    const std::string badge = rate ? engine::numberText(*rate * 10) : std::string();
    const long long charged = price();
    // The key holds everything the callback draws. A value that is drawn but left out of it would
    // stay stale on screen when it changes alone.
    const nlohmann::json look = {{"sale", rate.has_value()}, {"badge", badge}, {"price", charged}};
    onValueChange("price", look, [this, sale = rate.has_value(), badge, charged] {
        setShown(field("discountsprite"), sale);
        setShown(field("countSprite"), sale);
        if (sale) setStringForLabel("countLabel", badge);
        setStringForLabel("costLabel", engine::numberText(static_cast<double>(charged)));
    });
    // Tracked apart from the price, because the queue changes independently of the discount.
    const bool open = !SocketHelper::instance().isQueued(command());
    onValueChange("open", open, [this, open] {
        if (auto* button = field<engine::Widget>("buyButton")) {
            button->setEnabled(open);
            button->setBright(open);
        }
    });
}

void ShopNewCellUi::buyButtonClick() {
    // The queue is asked again because the button's state dates from the last tick, and a second
    // tap can come before the next one.
    if (!hasOffer() || SocketHelper::instance().isQueued(command())) return;
    auto done = onSuccess([](const nlohmann::json&) { CommonDialogTool::tips(getlocal("shop_buySuccess")); });
    if (table_ == kRecruitTable)
        requests().buyOfficerItem(row_, 1, done);
    else
        requests().buyPaperItem(row_, done);
    // Refreshes the button in the same call instead of waiting for the next tick.
    drawPrice();
}

void ShopNewCellUi::bindLocalString() {
    setLocalStringForButton("buyButton", "buy");
}
