/*
 * Shows the medals of a batch and lets the player repeat the draw in place. Results arrive as a
 * Found, through the constructor or the reply to againButtonClick, and showFound redraws from it.
 * It chooses between fixed slots and a scrolled list, and both end in showMedal, which decides how
 * a single id looks. Because the same nodes are reused for later results, each redraw must also
 * clear what the former one left.
 */
#include "app/ui/shop/ShopTenMedalDialog.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/medalCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Medal.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr const char* kRowPrefix = "medalRow";
constexpr const char* kFrame = "ccs/UiImages/commonBg/qualityBg1.png";

// Made by name from [batch, [medal ids], extra, gold spent].
const engine::ClassRegistrar<BaseUi, ShopTenMedalDialog> registrar{
    "ShopTenMedalDialog", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        // listAt counts from 1 here: the batch is at 1 and the gold at 4.
        const auto batch = engine::wholeOf(listAt(args, 1), "batch");
        // The constructor takes the batch as it comes, so a wrong one has to be refused here.
        if (!batch || !ShopMedalDraw::isBatch(static_cast<int>(*batch)))
            throw std::invalid_argument("it takes [batch 1 to 4, medals, extra rewards, gold spent]");
        // The arguments are put under the keys of a server reply, so both ways in share one
        // parser.
        const auto found = ShopMedalDraw::Found::fromReply(
            {{"medals", listAt(args, 2)}, {"extra", listAt(args, 3)}, {"costgold", listAt(args, 4)}});
        return BaseUi::make<ShopTenMedalDialog>(static_cast<int>(*batch), found);
    }};
const DevOpener devOpener{
    "ShopTenMedalDialog",
    {.arguments = {{"batch", DevOpener::Kind::Number},
                   {"medals", DevOpener::Kind::Json},
                   {"extra", DevOpener::Kind::Text, true},
                   {"gold", DevOpener::Kind::Number, true}},
     .sample =
         R"(1,["20101","30101","40101","10901","50101","20101","30101","10901","40101","20101"],,175000)"}};

// A null node or one that is no label makes the cast null, and the call does nothing.
void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Label*>(node)) label->setString(text);
}

// No value means the id is no medal type; a known medal without a quality counts as quality 1.
std::optional<int> qualityOf(const std::string& id) {
    if (!medalCfg::has(id)) return std::nullopt;
    return static_cast<int>(engine::wholeOr(engine::member(medalCfg::get(id), "quality"), 1, "quality"));
}

}  // namespace

ShopTenMedalDialog::ShopTenMedalDialog(int batch, ShopMedalDraw::Found found)
    : BaseDialog(uiPath("shop", "ShopTenMedalDialog")), batch_(batch), found_(std::move(found)) {
    FLEET_HANDLERS(ShopTenMedalDialog, againButtonClick, okButtonClick);
}

void ShopTenMedalDialog::init() {
    BaseDialog::init();
    showFound();
}

void ShopTenMedalDialog::bindLocalString() {
    setLocalStringForLabel("DialogTitleLabe", "medalShop_foundTitle");
    setLocalStringForLabel("fiftyMedalLable", "medalShop_extra");
    setLocalStringForLabel("fiftyNeedGoldlLable", "medalShop_costGold");
    setLocalStringForButton("againButton", "medalShop_again");
    setLocalStringForButton("okButton", "confirm");
}

bool ShopTenMedalDialog::showsList() const {
    // A ten can also need the list: when the reply holds more medals than there are slots, the
    // slots would leave some out.
    return ShopMedalDraw::isFifty(batch_) || found_.medals.size() > static_cast<std::size_t>(kSlots);
}

engine::Node* ShopTenMedalDialog::listRow(int row) const {
    // Rows are numbered from 1 without gaps, so null marks the end of the list for the clearing
    // loop in fillList.
    auto* panel = findField("infoPanel");
    return panel ? panel->getChildByName(kRowPrefix + std::to_string(row)) : nullptr;
}

void ShopTenMedalDialog::showFound() {
    // Unknown ids are only logged. They stay in the results and take up a place that showMedal
    // leaves blank.
    for (const auto& id : found_.medals)
        if (!medalCfg::has(id))
            engine::log("ShopTenMedalDialog: the server found medal ", id, ", which is no medal type");
    const bool list = showsList();
    setShown(findField("goldTenPanel"), !list);
    setShown(findField("InfoScrollView"), list);
    if (list)
        fillList();
    else
        fillSlots();
    const bool fifty = ShopMedalDraw::isFifty(batch_);
    for (const char* name :
         {"fiftyMedalLable", "fiftyNeedGoldlLable", "goldsP", "goldNumberLable", "fiftyDescLable"})
        setShown(findField(name), fifty);
    if (!fifty) return;
    setStringForLabel("goldNumberLable", engine::numberText(static_cast<double>(found_.costGold)));
    // Entries are joined by two spaces, as in "A x2  B x1"; a reward without a count shows x0.
    std::string extra;
    for (const auto& record : parseReward(found_.extra))
        extra += (extra.empty() ? "" : "  ") + record.title + " x" +
                 engine::numberText(static_cast<double>(record.count.value_or(0)));
    setStringForLabel("fiftyDescLable", extra);
}

void ShopTenMedalDialog::fillSlots() {
    for (int slot = 1; slot <= kSlots; ++slot) {
        const std::string n = std::to_string(slot);
        const auto index = static_cast<std::size_t>(slot - 1);
        // Slots past the end get an empty id instead of being skipped, so medals of an earlier
        // result vanish. With 3 medals, slot 4 has index 3 and is blanked.
        const std::string id = index < found_.medals.size() ? found_.medals[index] : std::string();
        showMedal(findField("kuang" + n), findField("medalIconSp" + n), findField("medalName" + n), id);
    }
}

void ShopTenMedalDialog::fillList() {
    auto* scroll = dynamic_cast<engine::ScrollView*>(findField("InfoScrollView"));
    auto* panel = findField("infoPanel");
    if (!scroll || !panel) return;
    // Old rows must go before new ones are added, since both use the same names. Removing a row
    // does not rename the rest, so the counter still moves up by one.
    for (int row = 1; auto* old = listRow(row); ++row)
        old->removeFromParent();
    const engine::Size view = scroll->contentSize();
    // Never lower than the view, so a short list still starts at its top edge.
    const double height = std::max(view.height, kRowHeight * static_cast<double>(found_.medals.size()));
    scroll->setInnerContainerSize({view.width, height});
    panel->setContentSize({view.width, height});
    panel->setPosition({0, 0});
    int row = 1;
    for (const auto& id : found_.medals) {
        auto holder = std::make_shared<engine::Node>();
        holder->setName(kRowPrefix + std::to_string(row));
        holder->setContentSize({view.width, kRowHeight});
        // Positions count upward from the bottom. If rows were 50 high and the content 500, row 1
        // would sit at 450 and row 10 at 0.
        holder->setPosition({0, height - kRowHeight * row});
        auto frame = engine::Sprite::create(kFrame);
        frame->setContentSize({48, 48});
        frame->setPosition({60, kRowHeight / 2});
        auto icon = std::make_shared<engine::Sprite>();
        icon->setPosition({60, kRowHeight / 2});
        icon->setScale(0.5);
        auto name = engine::Label::create("", getFont(), 22);
        // Anchored at the left, so names of different lengths start at the same x.
        name->setAnchorPoint({0, 0.5});
        name->setPosition({100, kRowHeight / 2});
        showMedal(frame.get(), icon.get(), name.get(), id);
        holder->addChild(frame);
        holder->addChild(icon);
        holder->addChild(name);
        panel->addChild(holder);
        ++row;
    }
    // Starts the scroll at the first row: a view of 300 over content of 500 gives -200, and equal
    // heights give 0.
    scroll->setInnerContainerPosition({0, view.height - height});
}

void ShopTenMedalDialog::showMedal(engine::Node* frame, engine::Node* icon, engine::Node* name,
                                   const std::string& id) {
    // An empty slot and an unknown medal are treated alike: frame, icon and name are all hidden,
    // and nothing else is touched.
    const auto quality = id.empty() ? std::nullopt : qualityOf(id);
    setShown(frame, quality.has_value());
    setShown(icon, quality.has_value());
    setShown(name, quality.has_value());
    if (!quality) return;
    setSpriteByQuality(frame, *quality);
    loadTextureForSprite(dynamic_cast<engine::Sprite*>(icon), Medal::getImageById(id));
    setText(name, Medal::getNameByType(id));
    // Without the common configuration or a colour for this quality, the label keeps the colour it
    // has.
    if (name && commonCfg::isLoaded())
        if (auto rgb = commonCfg::instance().qualityColour(*quality))
            name->setColor({rgb->r, rgb->g, rgb->b});
}

void ShopTenMedalDialog::againButtonClick() {
    // The former medals stay on screen until the callback brings new ones; they then replace
    // found_ in this dialog, and no second one is opened.
    ShopMedalDraw::sendBatch(*this, batch_, [this](ShopMedalDraw::Found found) {
        // The dialog may have been closed while the request was out; the result is then dropped.
        if (!isRunning()) return;
        found_ = std::move(found);
        showFound();
    });
}

void ShopTenMedalDialog::okButtonClick() {
    close();
}
