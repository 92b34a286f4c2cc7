/*
 * Builds a message box on a shared frame layout in a fixed order: title, then buttons from their
 * descriptions, then the text or the content node, which may make the box grow. Each button is
 * recorded twice, under its key for lookup and under its list place for taps. A tap carries only
 * the place, from which the button is found again, handed to the callback and followed by closing
 * the box. The reward-detail helper wraps a panel created by name in such a box.
 */
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/dev/DevOpener.h"
#include "app/ui/commonDialog/MsgBoxContent.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace {
// Made by name from [title, text]: a box of that text without buttons.
const engine::ClassRegistrar<BaseUi, CommonMsgBoxDialog> registrar{
    "CommonMsgBoxDialog", [](const nlohmann::json& args) {
        return std::static_pointer_cast<BaseUi>(BaseUi::make<CommonMsgBoxDialog>(
            msg_box_content::textArgument(args, 0), std::vector<CommonMsgBoxDialog::Button>{},
            msg_box_content::textArgument(args, 1)));
    }};
const DevOpener devOpener{
    "CommonMsgBoxDialog",
    {.arguments = {{"title", DevOpener::Kind::Text, true}, {"content", DevOpener::Kind::Text, true}}}};

std::string buttonImage(const std::string& colour) {
    // Before the configuration loads (the loading scene's exit box) the buttons show placeholders.
    return commonCfg::isLoaded() ? commonCfg::instance().buttonImage(colour) : std::string();
}
}  // namespace

CommonMsgBoxDialog::CommonMsgBoxDialog(std::string title, std::vector<Button> buttons, Content content,
                                       Callback callback)
    : BaseDialog(uiPath("commonDialogFrame", "CommonDialogFrame3Ui")),
      title_(std::move(title)),
      described_(std::move(buttons)),
      content_(std::move(content)),
      callback_(std::move(callback)) {}

void CommonMsgBoxDialog::init() {
    BaseDialog::init();
    setActionType(kPopAction);
    setTouchCloseEnable(false);
    setStringForLabel("dialogTitleLabel", title_);
    createButtons();
    createContent();
}

void CommonMsgBoxDialog::createButtons() {
    auto* bar = field("buttonPanel");
    if (!bar) return;
    for (std::size_t i = 0; i < described_.size(); ++i) {
        const Button& wanted = described_[i];
        const std::string image = buttonImage(wanted.color);
        // The configured image is a prefix: "x" gives "x0.png" for the first and third pictures
        // and "x1.png" for the second.
        auto button = engine::Button::create(image + "0.png", image + "1.png", image + "0.png",
                                             engine::TextureType::Frame);
        button->setScale9Enabled(true);
        button->setContentSize(kButtonSize);
        button->setTitleFontName(getFont());
        button->setTitleFontSize(kButtonTitleSize);
        button->setTitleText(wanted.title);
        // In a bar 500 wide a `pos` of 0.25 puts the button at x 125.
        button->setPosition({bar->contentSize().width * wanted.pos, bar->contentSize().height / 2});
        button->setName("msgBoxButton" + std::to_string(i + 1));
        // The listener captures the place and not the button, because a button whose own listener
        // held it by shared pointer would never be freed.
        button->addClickEventListener(guarded([this, i](engine::Widget&) { buttonTapped(i); }));
        // Without an index the key is the place counted from 1, so the first button gets 1. Keys
        // should differ: a later button with the same key replaces the earlier one in the lookup,
        // though both stay on the bar and react to taps.
        buttons_[wanted.index.value_or(static_cast<int>(i) + 1)] = button.get();
        // One entry is added per description, so positions here match those in `described_`, as
        // `buttonTapped` requires. The pointers are weak because the bar owns the buttons.
        made_.push_back(button);
        bar->addChild(button);
    }
}

void CommonMsgBoxDialog::createContent() {
    auto* desc = field<engine::Label>("lbDesc");
    if (const auto* text = std::get_if<std::string>(&content_)) {
        if (!desc) return;
        // The text has to be in the label first, since the conversions below are given only the
        // label. When a text contains both kinds of markup, "[txt" decides.
        desc->setString(*text);
        if (text->find("[txt") != std::string::npos)
            changeLabel2UiRich(desc, engine::Color3B{255, 255, 255}, kRichFontSize);
        else if (text->find("[/color]") != std::string::npos)
            changeLabel2Rich(desc, kRichFontSize);
        return;
    }
    const auto& node = std::get<std::shared_ptr<engine::Node>>(content_);
    if (desc) desc->setString("");
    auto* box = field("dialogPanel");
    // A null node leaves a box of standard size with an empty text area.
    if (!node || !box) return;
    const double height = box->contentSize().height;
    const engine::Size size = msg_box_content::place(*box, node, kContentLift);
    // The threshold is a share of the height before growing. In a box 320 high it is 128, so a
    // node 200 high exceeds it by 72 and the box becomes 392 high. A node that fits yields no
    // value and the layout stays as it is.
    if (auto grown = msg_box_content::grownHeight(height, size.height, kGrowThreshold)) reSize(*grown);
}

// `dialogPanel` is used unchecked, so this may be called only after the caller has found it.
void CommonMsgBoxDialog::reSize(double height) {
    auto* box = field("dialogPanel");
    msg_box_content::setBoxHeight(*box, height);
    const double width = box->contentSize().width;
    if (auto* background = field("TileSpriteBg")) {
        // The margins are fixed amounts, not shares: at a height of 392 the background is 342 high
        // and the window 316, both centred at 196.
        background->setContentSize({width, height - 50});
        background->setPosition(width / 2, height / 2);
    }
    if (auto* window = field("imgTitle")) {
        window->setContentSize({width - 10, height - 76});
        window->setPosition(width / 2, height / 2);
    }
    if (auto* title = field("titlePanel")) title->setPosition(width / 2, height);
}

engine::Button* CommonMsgBoxDialog::getButtonByIndex(int index) const {
    auto it = buttons_.find(index);
    return it == buttons_.end() ? nullptr : it->second;
}

void CommonMsgBoxDialog::buttonTapped(std::size_t place) {
    // The callback may drop the last outside reference to this dialog. The local pointer keeps it
    // alive until `close()` has run.
    auto keep = shared_from_this();
    if (place >= made_.size()) return;
    // Locking keeps the button alive during the callback. If it is already gone the callback is
    // skipped, but the box still closes.
    auto button = made_[place].lock();
    if (callback_ && button) callback_(*button, static_cast<int>(place) + 1);
    close();
}

void CommonMsgBoxDialog::showRewardDetail(const std::string& rewardId) {
    // The detail panel lives with the event screens, which build on the shared dialogs: made by name.
    auto content = engine::ClassRegistry::instance().create<BaseUi>("MothSignMsgBoxContentUi",
                                                                    nlohmann::json::array({rewardId}));
    if (!content) return;
    // No callback is passed, so the confirm button does nothing beyond closing the box.
    std::vector<Button> buttons{{.color = "red", .title = getlocal("confirm"), .index = 1, .pos = 0.5}};
    BaseUi::make<CommonMsgBoxDialog>(getlocal("storage_prop_information"), std::move(buttons),
                                     std::static_pointer_cast<engine::Node>(content))
        ->show();
}
