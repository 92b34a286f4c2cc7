/*
 * Fills a fixed frame layout with a title, a content and a row of buttons made at run time. All of
 * this happens once in init, from the values moved in by the constructor. A tap finds its entry by
 * position in buttons_, runs the callback and closes the box, so buttons_ must keep its order
 * after init.
 */
#include "app/ui/common/CommonMsgBoxDialog.h"

#include "app/config/commonCfg.h"
#include "engine/ui/Button.h"

namespace {
// The result is only the start of a file name; init adds 0.png or 1.png to it.
std::string buttonImage(const std::string& colour) {
    // Before the configuration loads (the loading scene's exit box) the buttons show placeholders.
    return commonCfg::isLoaded() ? commonCfg::instance().buttonImage(colour) : std::string();
}
}  // namespace

CommonMsgBoxDialog::CommonMsgBoxDialog(std::string title, std::vector<Button> buttons, Content content,
                                       Callback callback)
    : BaseDialog(uiPath("commonDialogFrame", "CommonDialogFrame3Ui")),
      title_(std::move(title)),
      buttons_(std::move(buttons)),
      content_(std::move(content)),
      callback_(std::move(callback)) {
    // This path doesn't run the callback, so a caller learns nothing from a plain close.
    setHandler("closeButtonClick", [this] { close(); });
}

void CommonMsgBoxDialog::init() {
    BaseDialog::init();
    setActionType(kPopAction);
    setTouchCloseEnable(false);
    setStringForLabel("dialogTitleLabel", title_);
    if (const auto* text = std::get_if<std::string>(&content_)) {
        setStringForLabel("lbDesc", *text);
    } else if (const auto& node = std::get<std::shared_ptr<engine::Node>>(content_)) {
        // The text label is emptied so that the layout's own text doesn't show behind the node. A
        // null node skips this whole branch.
        setStringForLabel("lbDesc", "");
        if (auto* box = field("dialogPanel")) {
            // Centres the node and lifts it by 20: in a 600 by 400 panel, a 400 by 200 node goes
            // to x 100, y 120.
            node->setPosition({box->contentSize().width / 2 - node->contentSize().width / 2,
                               box->contentSize().height / 2 - node->contentSize().height / 2 + 20});
            box->addChild(node);
        }
    }
    auto* bar = field("buttonPanel");
    // Without a bar no buttons are made, and buttonAt then gives nullptr for every place.
    if (!bar) return;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const Button& entry = buttons_[i];
        std::string image = buttonImage(entry.color);
        auto button = engine::Button::create(image + "0.png", image + "1.png", image + "0.png",
                                             engine::TextureType::Frame);
        button->setTitleText(entry.title);
        button->setPosition({bar->contentSize().width * entry.pos, bar->contentSize().height / 2});
        button->setName("msgBoxButton" + std::to_string(i + 1));
        // The box owns the button through the bar, so a strong pointer in the listener would form
        // a cycle and neither would be freed. It also means the box must already be held by a
        // shared_ptr when init runs.
        std::weak_ptr<engine::Node> weak = weak_from_this();
        button->addClickEventListener([weak, i](engine::Widget&) {
            if (auto self = std::dynamic_pointer_cast<CommonMsgBoxDialog>(weak.lock())) self->buttonTapped(i);
        });
        // A plain pointer without ownership; the bar keeps the button alive.
        made_.push_back(button.get());
        bar->addChild(button);
    }
}

engine::Widget* CommonMsgBoxDialog::buttonAt(int place) const {
    // Places count from 1, so 0 and negative values are refused before the cast.
    if (place < 1 || static_cast<std::size_t>(place) > made_.size()) return nullptr;
    return made_[static_cast<std::size_t>(place) - 1];
}

void CommonMsgBoxDialog::buttonTapped(std::size_t place) {
    // The callback may itself close the box, so it is kept alive until the last line.
    auto keep = shared_from_this();
    if (place >= buttons_.size()) return;
    // A copy, so the callback's argument doesn't depend on the list.
    Button button = buttons_[place];
    if (callback_) callback_(button, static_cast<int>(place) + 1);
    BaseDialog::close();
}
