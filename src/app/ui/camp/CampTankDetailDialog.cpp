/*
 * Shows one ship in a scrolling list: a detail item that stays at the top, then a block of bonds
 * when the type has some, then the description. init creates the list and the detail item, and the
 * ship setters depend on both. Setting a ship passes it to the detail item first, then stores the
 * type and rebuilds the blocks below from it. The growth buttons open their dialogs by class name
 * through the registry, and a callback from those dialogs redraws the detail item.
 */
#include "app/ui/camp/CampTankDetailDialog.h"

#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/dev/DevOpener.h"
#include "app/models/BondFunc.h"
#include "app/ui/camp/CampTankDetailUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Panel.h"

namespace {

// Creation by name goes through fromArguments, which takes one JSON list in place of typed
// parameters.
const engine::ClassRegistrar<BaseUi, CampTankDetailDialog> registrar{"CampTankDetailDialog",
                                                                     &CampTankDetailDialog::fromArguments};
// A ship id reads as a number on the command line; the dialog takes it as a text.
const DevOpener devOpener{"CampTankDetailDialog",
                          {.arguments = {{"open", DevOpener::Kind::Number},
                                         {"typeStr", DevOpener::Kind::Text},
                                         {"showType", DevOpener::Kind::Number, true},
                                         {"ship", DevOpener::Kind::Text, true},
                                         {"shipKind", DevOpener::Kind::Text, true}},
                           .sample = "0,camp,1,2001,own"}};

constexpr const char* kPlate = "ccs/UiImages/common/arena_img_plate.png";
constexpr const char* kRedButton[] = {"ccs/UiImages/image9/common_btn_red_0.png",
                                      "ccs/UiImages/image9/common_btn_red_1.png",
                                      "ccs/UiImages/image9/common_btn_2.png"};
constexpr double kWidth = 640;
constexpr double kRowGap = 8;
constexpr int kTitleSize = 24;
constexpr int kButtonTitleSize = 28;

// The fallback covers a colour name that the config does not have; config colours come out fully
// opaque.
engine::Color4B colourOf(const char* name, engine::Color4B fallback) {
    if (auto rgb = commonCfg::instance().colour(name)) return {rgb->r, rgb->g, rgb->b, 255};
    return fallback;
}

std::shared_ptr<engine::Label> makeLabel(const std::string& text, int size, engine::Color4B colour) {
    auto label = engine::Label::create(text, getFont(), size);
    label->setTextColor(colour);
    label->enableShadow({0, 0, 0, 255}, {3, -3});
    return label;
}

// A title plate with its text, centred across the list.
std::shared_ptr<engine::Node> makePlate(const std::string& text) {
    auto plate = engine::Sprite::create(kPlate);
    auto title = makeLabel(text, kTitleSize, {255, 255, 255, 255});
    title->setPosition(plate->contentSize().width / 2, plate->contentSize().height / 2);
    plate->addChild(title);
    return plate;
}

// Nodes stacked from the top, each centred or at its own x, in a panel as wide as the list.
class Stack {
  public:
    // Without a left value the row is centred; with one, its left edge sits at that x. Rows appear
    // in the order they are added.
    void add(std::shared_ptr<engine::Node> node, std::optional<double> left = std::nullopt) {
        rows_.push_back({std::move(node), left});
    }
    // Two passes, since positions run up from the bottom and the full height is needed first. Rows
    // of 40 and 100 give 8 + 48 + 108 = 164; the first row's top is at 156, the second's at 108,
    // and it ends at 8, which leaves one gap at the bottom. Each node's size must therefore be
    // final before the call.
    std::shared_ptr<engine::Node> build() const {
        double height = kRowGap;
        for (const auto& row : rows_)
            height += row.node->contentSize().height + kRowGap;
        auto panel = engine::Panel::create({kWidth, height});
        double top = height - kRowGap;
        for (const auto& row : rows_) {
            const engine::Size size = row.node->contentSize();
            // With the vertical anchor at 1, the y set next is the row's top edge.
            row.node->setAnchorPoint({row.left ? 0.0 : 0.5, 1});
            row.node->setPosition(row.left.value_or(kWidth / 2), top);
            top -= size.height + kRowGap;
            // The nodes themselves go into the panel, not copies, so a stack is meant to be built
            // once.
            panel->addChild(row.node);
        }
        return panel;
    }

  private:
    struct Row {
        std::shared_ptr<engine::Node> node;
        std::optional<double> left;
    };
    std::vector<Row> rows_;
};

}  // namespace

CampTankDetailDialog::CampTankDetailDialog(nlohmann::json open, std::string typeStr)
    : BaseDialog(uiPath("camp", "CampTankDetailDialog")),
      open_(std::move(open)),
      typeStr_(std::move(typeStr)) {
    FLEET_HANDLERS(CampTankDetailDialog, trainButtonClick, changeButtonClick, upLevelButtonClick);
}

// Arguments count from 1. The sample "0,camp,1,2001,own" sets show type 1 and then the player's
// ship 2001. Without a show type or a ship the dialog comes back with what was set so far. The
// kind "type" takes the text as a ship type, "other" as another player's instance id, and anything
// else as an own ship.
std::shared_ptr<BaseUi> CampTankDetailDialog::fromArguments(const nlohmann::json& args) {
    auto dialog = BaseUi::make<CampTankDetailDialog>(listAt(args, 1), engine::textOr(listAt(args, 2), ""));
    const nlohmann::json& showType = listAt(args, 3);
    if (showType.is_null()) return dialog;
    dialog->setShowType(static_cast<int>(engine::wholeOr(showType, kShipOfFleet, "showType")));
    const std::string ship = engine::valueText(listAt(args, 4));
    const std::string kind = engine::textOr(listAt(args, 5), "own");
    if (ship.empty()) return dialog;
    if (kind == "type")
        dialog->setTankId(ship);
    else
        dialog->setTankInstanceId(ship, kind == "other");
    return dialog;
}

void CampTankDetailDialog::showShip(const std::string& tankInstanceId, nlohmann::json open,
                                    bool isOtherTank) {
    auto dialog = BaseUi::make<CampTankDetailDialog>(std::move(open), "camp");
    // The show type goes first, so the detail item knows what it shows before the ship arrives.
    dialog->setShowType(kShipOfFleet);
    dialog->setTankInstanceId(tankInstanceId, isOtherTank);
    dialog->show();
}

void CampTankDetailDialog::init() {
    BaseDialog::init();
    // The frame is known once the dialog base has found it.
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi())) frame->setTitle(getlocal("detail"));
    // Without this panel there is neither list nor detail item, and the ship setters then do
    // nothing.
    if (auto* panel = field("listViewPanel")) {
        listView_ = createListView(*panel, 1);
        detailUi_ = BaseUi::make<CampTankDetailUi>();
        // Added before any block, which makes it item 0; rebuildBlocks counts on that.
        detailUi_->addToListView(*listView_);
    }
}

void CampTankDetailDialog::bindLocalString() {
    setLocalStringForButton("trainButton", "train");
    setLocalStringForButton("upLevelButton", "upgrade");
    setLocalStringForButton("changeButton", "change");
    setLocalStringForButton("closeButton", "close");
}

// A ship type from the catalogue can't grow, so it has a close button where a ship of the fleet
// has the three growth buttons.
void CampTankDetailDialog::setShowType(int showType) {
    showType_ = showType;
    const bool catalogue = showType == kShipType;
    for (const char* name : {"trainButton", "changeButton", "upLevelButton"})
        if (auto* button = field(name)) button->setVisible(!catalogue);
    if (auto* button = field("closeButton")) button->setVisible(catalogue);
    if (detailUi_) detailUi_->setShowType(showType);
}

void CampTankDetailDialog::setTankInstanceId(const std::string& tankInstanceId, bool isOtherTank) {
    if (!detailUi_) return;
    detailUi_->setTankInstanceId(tankInstanceId, isOtherTank);
    // The detail item decides whether the id is accepted. If it holds no instance id after the
    // call, the dialog's fields and blocks are left as they were.
    if (!detailUi_->tankInstanceId()) return;
    tankInstanceId_ = tankInstanceId;
    isOtherTank_ = isOtherTank;
    // The type comes from the detail item, which has resolved the instance, and must be set before
    // the blocks are built from it.
    tankId_ = detailUi_->tankId();
    rebuildBlocks();
}

void CampTankDetailDialog::setTankId(const std::string& tankId) {
    if (!detailUi_) return;
    detailUi_->setTankId(tankId);
    // Dropping the instance id makes growingShip return nothing, so a ship shown earlier can't be
    // grown from a type's view.
    tankInstanceId_.reset();
    isOtherTank_ = false;
    tankId_ = tankId;
    rebuildBlocks();
}

void CampTankDetailDialog::rebuildBlocks() {
    if (!listView_) return;
    // Stops at one item to keep the detail item at the top. The blocks are removed from the end,
    // so showing another ship does not leave the last one's bonds behind.
    while (listView_->itemCount() > 1)
        listView_->removeLastItem();
    if (auto bonds = makeBondBlock()) listView_->pushBackCustomItem(bonds);
    listView_->pushBackCustomItem(makeDescriptionBlock());
    listView_->doLayout();
}

std::shared_ptr<engine::Node> CampTankDetailDialog::makeBondBlock() const {
    const std::vector<BondFunc::Bond> bonds = BondFunc::typeBonds(tankId_);
    // Null tells rebuildBlocks to leave the block out, so no empty title plate appears.
    if (bonds.empty()) return nullptr;
    const engine::Color4B white{255, 255, 255, 255};
    const std::string grey = commonCfg::instance().text("colorLabel0x");
    Stack stack;
    stack.add(makePlate(getlocal("entanglementTile")));
    for (const BondFunc::Bond& bond : bonds) {
        std::string ships;
        // Builds one rich text per bond: the member ships parted by commas, then the bonuses. An
        // owned ship takes its quality colour and a missing one is grey. The bonuses light up only
        // when the whole bond is complete, so a bond with one ship missing can have coloured names
        // beside grey bonuses.
        for (const BondFunc::Member& member : bond.members) {
            if (!ships.empty()) ships += " , ";
            const int quality = static_cast<int>(tankCfg::quality(member.type).value_or(1));
            // The names are escaped because they stand inside colour tags, where a bracket of
            // their own could be read as markup.
            ships += "[color=" + (member.owned ? getQualityColor0x(quality) : grey) + "]" +
                     escapeRichText(getlocal("tank" + member.type)) + "[/color]";
        }
        const std::string effectColour = bond.complete ? commonCfg::instance().text("colorWhite0x") : grey;
        for (const BondFunc::Bonus& bonus : bond.bonuses)
            ships += "   [color=" + effectColour + "]" + escapeRichText(bonus.text) + "[/color]";

        auto line = std::make_shared<engine::Node>();
        auto name = makeLabel(getlocal("entanglementname" + bond.id), kTextSize, white);
        auto state = bond.complete
                         ? makeLabel(getlocal("entanglementOpen1"), kTextSize, colourOf("colorGreen2", white))
                         : makeLabel(getlocal("entanglementLock1"), kTextSize, colourOf("colorRed", white));
        state->setName("bondState");
        name->setAnchorPoint({0, 0});
        state->setAnchorPoint({0, 0});
        // Two gaps after the name: a name 120 wide puts the state at 136.
        state->setPosition(name->contentSize().width + kRowGap * 2, 0);
        // A bare node does not take its size from its children, and Stack spaces the rows by that
        // size. Left unset, the bond's text would overlap this line.
        line->setContentSize({state->position().x + state->contentSize().width,
                              std::max(name->contentSize().height, state->contentSize().height)});
        line->addChild(name);
        line->addChild(state);
        // Gives the name line and the text below it the same left edge, with the text column
        // centred in the list.
        stack.add(line, (kWidth - kBondTextWidth) / 2);
        RichTextNode::Style style;
        style.fontSize = kTextSize;
        style.color = {255, 255, 255};
        auto text = RichTextNode::create(kBondTextWidth, ships, style);
        text->setName("bondText");
        stack.add(text, (kWidth - kBondTextWidth) / 2);
    }
    stack.add(makeLabel(getlocal("entanglementDetail"), kTextSize, colourOf("colorYellow", white)));
    auto button = engine::Button::create(kRedButton[0], kRedButton[1], kRedButton[2]);
    button->setName("entanglementButton");
    button->setTitleText(getlocal("entanglementButton"));
    button->setTitleFontName(getFont());
    button->setTitleFontSize(kButtonTitleSize);
    // The listener captures nothing, so it does not depend on this dialog or on the block, which
    // is replaced when another ship is set.
    button->addClickEventListener([](engine::Widget&) {
        auto& registry = engine::ClassRegistry::instance();
        if (!registry.has<BaseUi>("EntanglementDialog")) {
            engine::log("CampTankDetailDialog: EntanglementDialog is not part of the client yet");
            return;
        }
        // A class that is registered but is not a dialog gives null here and nothing opens.
        if (auto list = std::dynamic_pointer_cast<BaseDialog>(registry.create<BaseUi>("EntanglementDialog")))
            list->show();
    });
    stack.add(button);
    auto block = stack.build();
    block->setName("bondBlock");
    return block;
}

// Built for each ship type, as the text key is made from the type: type 10 reads "tank_desc_10".
std::shared_ptr<engine::Node> CampTankDetailDialog::makeDescriptionBlock() const {
    Stack stack;
    stack.add(makePlate(getlocal("briefIntroduction")));
    auto text = makeLabel(getlocal("tank_desc_" + tankId_), kTextSize, {255, 255, 255, 255});
    text->setName("descriptionLabel");
    // The box grows with the text.
    text->setDimensions({kDescriptionWidth, 0});
    // Added after the width is set, since the wrapped height is what Stack measures.
    stack.add(text);
    auto block = stack.build();
    block->setName("descriptionBlock");
    return block;
}

// The single check for whether the growth buttons may act: another player's ship and a bare type
// both give nothing.
std::optional<std::string> CampTankDetailDialog::growingShip() const {
    if (isOtherTank_ || !tankInstanceId_) return std::nullopt;
    return tankInstanceId_;
}

// Shared by the three growth buttons. A class that is not registered is logged and ends the call
// before the guide step moves on.
void CampTankDetailDialog::openGrowthDialog(const std::string& className) {
    const std::optional<std::string> ship = growingShip();
    if (!ship) return;
    auto& registry = engine::ClassRegistry::instance();
    if (!registry.has<BaseUi>(className)) {
        engine::log("CampTankDetailDialog: ", className, " for ship ", *ship,
                    " is not part of the client yet");
        return;
    }
    // The growth dialog keeps this callback while it is open, so it is wrapped by guarded before
    // being handed over. The ship id it receives is ignored, as the detail item already knows its
    // ship.
    GrowthCallback refresh = guarded([this](const std::string&) { refreshViewCallBack(); });
    // The template types are spelled out because they have to match the registered factory's
    // parameters, as makeDialog of the refit dialog has them.
    auto growth = registry.createWith<BaseUi, std::string, bool, GrowthCallback>(className, *ship, isLineup(),
                                                                                 std::move(refresh));
    if (auto dialog = std::dynamic_pointer_cast<BaseDialog>(growth)) dialog->show();
    setNextUserLead();
}

void CampTankDetailDialog::trainButtonClick() {
    openGrowthDialog("CampTankTrainDialog");
}
void CampTankDetailDialog::changeButtonClick() {
    openGrowthDialog("CampTankChangeDialog");
}
void CampTankDetailDialog::upLevelButtonClick() {
    openGrowthDialog("CampTankUpgradeDialog");
}

// Redraws the detail item in place. The bond and description blocks are not rebuilt, so the list
// keeps its items.
void CampTankDetailDialog::refreshViewCallBack() {
    if (detailUi_) detailUi_->setTankDetailInfo();
}
