/*
 * Lists the editions of the platform table and hands the chosen id to whoever opened the list.
 * `init` creates the list view and fills it once, building a panel with three labels and a button
 * for each key. A click passes the id to the callback and then closes the dialog; nothing is
 * stored here.
 */
#include "app/ui/debugModel/ChangeLanguageUi.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "app/config/GlobalFunctions.h"
#include "app/config/PlatCfg.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/dev/DevOpener.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Panel.h"

namespace {

// The header labels' places, which the rows' columns share.
constexpr double kColumns[] = {110, 290, 430};
// Given in the dialog's coordinates like the columns above, so both need the row's inset taken off
// before they are used inside `inner`.
constexpr double kButtonX = 560;

// Opened by name, the dialog gets its id from the first argument and has no callback, so "change"
// then only closes it. Arguments that are no array, or an empty one, are read as a null value.
const engine::ClassRegistrar<BaseUi, ChangeLanguageUi> registrar{
    "ChangeLanguageUi", [](const nlohmann::json& args) {
        const nlohmann::json& first = args.is_array() && !args.empty() ? args[0] : nlohmann::json();
        return BaseUi::make<ChangeLanguageUi>(engine::textOr(first), nullptr);
    }};
const DevOpener devOpener{"ChangeLanguageUi", {.arguments = {{"curPlatId", DevOpener::Kind::Text, true}}}};

}  // namespace

ChangeLanguageUi::ChangeLanguageUi(std::string curPlatId, std::function<void(const std::string&)> callback)
    : BaseDialog(uiPath("debugModel", "ChangeLanguageUi")),
      cur_platId(std::move(curPlatId)),
      callback_(std::move(callback)) {}

void ChangeLanguageUi::bindLocalString() {
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(findField("commonDialogFrame1Ui")))
        frame->setTitle("ChangeLanguage");
    setStringForLabel("textLabel1", "platId");
    setStringForLabel("textLabel2", "language");
    setStringForLabel("textLabel3", "pf");
}

void ChangeLanguageUi::init() {
    // The base's `init` runs before the panel is looked up, and the list view has to exist before
    // `loadListView`, which returns at once without one.
    BaseDialog::init();
    if (auto* panel = field("listViewPanel")) listView_ = createListView(*panel, 1);
    loadListView();
}

void ChangeLanguageUi::loadListView() {
    if (!listView_) return;
    // The table's reader keeps no order of its file: the keys come sorted.
    auto keys = platCfg().keys();
    std::ranges::sort(keys);
    for (const auto& id : keys)
        listView_->pushBackCustomItem(createLanguageCell(id));
}

std::shared_ptr<engine::Panel> ChangeLanguageUi::createLanguageCell(const std::string& platId) {
    auto row = engine::Panel::create(kRowSize);
    row->setName(platId);
    auto inner = engine::Panel::create(kInnerSize);
    inner->setName("rowPanel");
    inner->setAnchorPoint({0.5, 0.5});
    inner->setPosition(kRowSize.width / 2, kRowSize.height / 2);
    inner->setBackgroundColorType(engine::Panel::BackgroundColorType::Solid);
    // `cur_platId` is compared only here, while the row is built, so the mark does not move while
    // the list is open.
    inner->setBackgroundColor(platId == cur_platId ? engine::Color3B{255, 255, 0} : engine::Color3B{0, 0, 0});
    inner->setBackgroundColorOpacity(kRowOpacity);
    row->addChild(inner);

    // An id without a row in the table still gets its line, with the language and channel left
    // empty.
    const PlatCfg::Row* edition = platCfg().row(platId);
    const std::string texts[] = {platId, edition ? edition->text("language") : std::string(),
                                 edition ? edition->text("pf") : std::string()};
    // The inner panel is centred in a wider row, so its left edge lies (640 - 620) / 2 = 10
    // further in. A column at 110 therefore goes to 100 inside the panel, and the button at 560
    // goes to 550.
    const double left = (kRowSize.width - kInnerSize.width) / 2;
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        auto label = engine::Label::create(texts[i], getFont(), kTextSize);
        label->setName("column" + std::to_string(i + 1));
        label->setPosition(kColumns[i] - left, kInnerSize.height / 2);
        inner->addChild(label);
    }
    auto change = engine::Button::create("ccs/UiImages/image9/common_btn_blue_0.png",
                                         "ccs/UiImages/image9/common_btn_blue_1.png",
                                         "ccs/UiImages/image9/common_btn_2.png", engine::TextureType::Frame);
    change->setName("changeButton");
    change->setTitleFontName(getFont());
    change->setTitleFontSize(kTextSize);
    change->setTitleText("change");
    change->setPosition(kButtonX - left, kInnerSize.height / 2);
    // The id is captured by value, since the key list it comes from is gone long before a click.
    // The callback runs before `close()`, while the dialog is still open.
    change->addClickEventListener(guarded([this, platId](engine::Widget&) {
        if (callback_) callback_(platId);
        close();
    }));
    inner->addChild(change);
    return row;
}
