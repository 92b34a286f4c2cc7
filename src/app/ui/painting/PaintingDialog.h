#pragma once
// The paint-scheme screen: a full-screen dialog in the shared frame (titled "painting_title"; its close
// closes the screen) with four tabs over one content area: the owned schemes (`btnPainting`, where it
// opens), the compose page (`btnCombine`, with the compose badge), the break-up (`btnBreakup`) and the
// exchange (`btnExchange`). Each page is made the first time its tab shows and kept in a user field of its
// class name (the owned and compose pages under "PaintingList" and "PaintingListCompose").
//
// The material bar (material 1 and 2 held) shows on the break-up and exchange pages, whose lists stop
// under it; the other two lists cover its band. The break-up bar shows with the break-up page: the gems
// the ticked scheme costs (`paintbreakcost` of its quality, "--" for a quality without an entry) and the
// button that asks before it breaks the scheme up. The link at the top right opens the sources of paint
// schemes.

#include <memory>
#include <optional>
#include <string>

#include "app/core/ui/TabViewComponent.h"
#include "app/core/ui/dialogs/BaseDialog.h"

class PaintingListForBreakup;

class PaintingDialog : public BaseDialog {
  public:
    static constexpr const char* kPaintingTab = "btnPainting";
    static constexpr const char* kCombineTab = "btnCombine";
    static constexpr const char* kBreakupTab = "btnBreakup";
    static constexpr const char* kExchangeTab = "btnExchange";

    explicit PaintingDialog(std::optional<std::string> tab = std::nullopt);
    ~PaintingDialog() override;

    TabViewComponent* tabViewComponent() const { return tabViewComponent_.get(); }
    void switchTab(const std::string& tab);
    std::optional<std::string> currentTab() const;
    // The break-up page once its tab showed; nullptr before.
    PaintingListForBreakup* breakupPage() const;

    void fastTick(double dt) override;

  protected:
    void init() override;

  private:
    void bindTabs();
    std::shared_ptr<engine::Node> makePage(const std::string& tab);
    void tabChanged(const std::string& tab);
    void btnGetPaintingClick();
    void btnBottomBreakupClick();
    void breakUp(const std::string& pid);
    std::string priceText() const;

    std::optional<std::string> firstTab_;
    std::unique_ptr<TabViewComponent> tabViewComponent_;
};
