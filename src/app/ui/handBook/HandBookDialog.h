#pragma once
// The catalogue: ships, super ships, medals and officers in four tabs, each page built on its first visit
// and kept until the dialog closes (the two ship pages a frame after their first selection). The bottom bar
// leads to the bonus of the collection, the current page's quality filter and, on the ship tab, the ship
// bonds; the info link explains the current tab. The officer tab follows the "funOfficer" switch and the
// player's level as they were when the dialog was built: open, refusing with a toast, or absent.
// Closing releases the ships' card pictures.

#include <memory>
#include <string>

#include "app/core/ui/TabViewComponent.h"
#include "app/core/ui/dialogs/BaseDialog.h"

class HandBookPage;

class HandBookDialog : public BaseDialog {
  public:
    static constexpr const char* kTankTab = "tabTankButton";
    static constexpr const char* kSuperTankTab = "tabSuperTankButton";
    static constexpr const char* kMedalTab = "tabMedalButton";
    static constexpr const char* kOfficerTab = "tabheroButton";

    // How the officer tab is bound.
    enum class OfficerTab { Open, LevelLocked, Unopened, Hidden };

    HandBookDialog();

    TabViewComponent* tabViewComponent() const { return tabViewComponent_.get(); }
    OfficerTab officerTab() const { return officerTab_; }
    // The page of the current tab; nullptr until it exists.
    HandBookPage* currentPage() const;
    HandBookPage* page(const std::string& tabName) const;

    void propertyButtonClick();
    void selectButtonClick();
    void fettersButtonClick();
    void infoButtonClick();
    void close() override;
    void onExit() override;

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void initLoadingUi();
    void layOutButtonBar(const std::string& tabName);
    // The ship card pictures go once, whether the dialog closed itself or was taken off with every other.
    void releaseCardPictures();

    std::unique_ptr<TabViewComponent> tabViewComponent_;
    OfficerTab officerTab_ = OfficerTab::Hidden;
    bool released_ = false;
};
