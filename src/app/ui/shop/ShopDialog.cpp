/*
 * Opens the full-screen store with a different layout and medal tab, leaving the page handling to
 * the base class. The work done here is turning a loosely typed argument into an optional tab
 * name.
 */
#include "app/ui/shop/ShopDialog.h"

#include "app/core/ui/dialogs/DialogOpener.h"
#include "app/dev/DevOpener.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

namespace {
// Made by name from [tab] or [].
const engine::ClassRegistrar<BaseUi, ShopDialog> registrar{
    "ShopDialog", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        return BaseUi::make<ShopDialog>(args.is_array() && !args.empty() ? args[0] : nlohmann::json());
    }};
const DevOpener devOpener{"ShopDialog", {.arguments = {{"tab", DevOpener::Kind::Text, true}}}};
}  // namespace

static const DialogOpener dialogOpener{"ShopDialog"};

ShopDialog::ShopDialog(const nlohmann::json& tab)
    : ShopNewUiDialog(uiPath("shop", "ShopDialog"), kMedalTab, tabNamed(tab)) {}

// A text is taken as it is, without checking that such a tab exists. Null gives no name silently;
// other values, such as the number 3, also give none but are logged.
std::optional<std::string> ShopDialog::tabNamed(const nlohmann::json& tab) {
    if (auto name = engine::textOf(tab)) return *name;
    if (!tab.is_null())
        engine::log("ShopDialog: no page for the tab ", tab.dump(), "; the store opens on its first tab");
    return std::nullopt;
}
