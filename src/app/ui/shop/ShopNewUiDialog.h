#pragma once
// The full-screen store: the moving sky under the shop frame, whose counters follow the player's gold and
// gems every frame and whose close closes the store, and four tabs over one content area, each page made
// by class name the first time its tab is shown and kept until the store closes: the ship draw
// (`lotteryButton`, page `ShopBuildShipUi`, kept in the field of that name for the first guide), the
// goods (`shopButton`), the medal draw (`medalButton`) and the officer recruitment (`recruitButton`).
//
// The medal and recruit tabs are gated as the main bar gates those screens, read once when the store is
// built: a shut tab stays shut and its tap toasts why; the recruit tab is hidden while "funOfficer" is
// -1. The store opens on the tab it is given, else on the ship draw; a shut tab given opens the ship
// draw with the shut tab's toast. The store's draw pictures are loaded while it is on the scene.

#include <memory>
#include <optional>
#include <string>

#include "app/core/ui/TabViewComponent.h"
#include "app/core/ui/dialogs/BaseDialog.h"

class CommonShopDialog;

class ShopNewUiDialog : public BaseDialog {
  public:
    static constexpr const char* kLotteryTab = "lotteryButton";
    static constexpr const char* kShopTab = "shopButton";
    static constexpr const char* kMedalTab = "medalButton";
    static constexpr const char* kRecruitTab = "recruitButton";

    explicit ShopNewUiDialog(std::optional<std::string> tab = std::nullopt);
    ~ShopNewUiDialog() override;

    TabViewComponent* tabViewComponent() const { return tabViewComponent_.get(); }
    CommonShopDialog* frame() const;
    const std::string& medalTab() const { return medalTab_; }

    void fastTick(double dt) override;
    void onEnter() override;
    void onExit() override;

  protected:
    // A store on another layout whose medal tab bears another name.
    ShopNewUiDialog(std::string filePath, std::string medalTab, std::optional<std::string> tab);
    void init() override;
    void bindLocalString() override;

  private:
    void bindTabs();
    // The page of a tab, made by class name; nothing (and a log line) while the class is not written.
    std::shared_ptr<engine::Node> makePage(const std::string& className);

    std::string medalTab_;
    std::optional<std::string> firstTab_;
    std::unique_ptr<TabViewComponent> tabViewComponent_;
};
