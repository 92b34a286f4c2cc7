#pragma once
// The older store, which some activity pages and the crew screen open: the full-screen store under its
// own class name and layout, whose medal tab is "tabGetMedalButton" (the name other screens switch its
// `tabViewComponent` to). It opens on the tab named by a text; the crew screen's tab number 3 (its crew
// recruitment, a page this store does not have) opens the first tab.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/ui/shop/ShopNewUiDialog.h"

class ShopDialog : public ShopNewUiDialog {
  public:
    static constexpr const char* kMedalTab = "tabGetMedalButton";

    // A tab name, a tab number or nothing.
    explicit ShopDialog(const nlohmann::json& tab = nullptr);

  private:
    static std::optional<std::string> tabNamed(const nlohmann::json& tab);
};
