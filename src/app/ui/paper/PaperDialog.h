#pragma once
// The shipyard: a full-screen dialog in the shared frame (titled as the main screen names the building;
// its close closes the shipyard) with four tabs over one content area, each page made the first time its
// tab is shown and kept until the shipyard closes: the fleet draw (`shipDrawButton`, the store's page
// `ShopBuildShipUi`, made by name), the ship storage (`shipStorageButton`, `PaperSkillUi`), the compose
// page (`composeButton`, `PaperComposeUi`) and the retirement (`retiredButton`, `PaperTankRetiredUi`).
// Each page is kept in a user field of its class name. The badges on the tabs follow their keys; the top
// right shows the low-grade universal blueprints held.
//
// It opens on the tab it is given, else on the fleet draw; a name that is no tab opens the fleet draw and
// logs one line. Opened on the compose tab (the exchange openers pass that name) the compose page shows its
// exchange list.

#include <memory>
#include <optional>
#include <string>

#include "app/core/ui/TabViewComponent.h"
#include "app/core/ui/dialogs/BaseDialog.h"

class PaperComposeUi;

class PaperDialog : public BaseDialog {
  public:
    static constexpr const char* kDrawTab = "shipDrawButton";
    static constexpr const char* kStorageTab = "shipStorageButton";
    static constexpr const char* kComposeTab = "composeButton";
    static constexpr const char* kRetiredTab = "retiredButton";

    explicit PaperDialog(std::optional<std::string> tab = std::nullopt);
    ~PaperDialog() override;

    TabViewComponent* tabViewComponent() const { return tabViewComponent_.get(); }
    // The compose page, made when its tab first showed; nullptr before.
    PaperComposeUi* composePage() const;
    // Switches to the compose tab with its exchange list shown.
    void showExchange();

    void fastTick(double dt) override;

  protected:
    void bindLocalString() override;
    void init() override;

  private:
    void bindTabs();
    std::shared_ptr<engine::Node> makePage(const std::string& className);

    std::optional<std::string> firstTab_;
    std::unique_ptr<TabViewComponent> tabViewComponent_;
};
