#pragma once
// The crew of one line-up ship: its four crew slots as heads in a column, and three tabs for the selected
// slot, its member's attributes, its member's specialties, and the replace list that seats an owned member
// of the slot's post. It slides in from above without dimming; only its background takes taps, so the
// fleet camp beneath (its ship strip) stays usable, and picking another ship there retargets this dialog.
//
// Other screens write the shown crew list and line-up position into its user fields `TankCrew` (four
// entries, a crew id or false) and `showTankIndex` (1 to 8); the dialog reacts on its next frame: the heads
// whose id changed are rebuilt and the replace list is refilled for the same slot.

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/TabViewComponent.h"
#include "app/core/ui/dialogs/BaseDialog.h"

class CrewAttributeUi;
class CrewIconHeadCell;
class CrewMemberSpecialtyUi;
class CrewReplaceUi;

class CrewCampDialog : public BaseDialog, public NumberedTabs {
  public:
    static constexpr const char* kTankCrewField = "TankCrew";
    static constexpr const char* kTankIndexField = "showTankIndex";
    static constexpr const char* kLockMark = "#ccs/UiImages/commonB/UserLock.png";
    static constexpr double kSlideSeconds = 0.3;
    static constexpr double kHeadScale = 0.9;
    static constexpr double kLockScale = 0.8;

    // {showTb: the position's crew list, showIndex: the slot to select first, TankIndex: the position}.
    explicit CrewCampDialog(const nlohmann::json& showData);
    ~CrewCampDialog() override;

    // 1 attributes, 2 specialties, anything else replace.
    void SetSwitchNumber(int index) override;
    void fastTick(double dt) override;

    nlohmann::json tankCrew() const;
    int showTankIndex() const;
    int selectIndex() const { return selectIndex_; }
    std::string slotCrewId(int slot) const;
    std::string currentTab() const;
    CrewAttributeUi* attributeUi() const { return AttributeUi_.get(); }
    CrewMemberSpecialtyUi* peculiartyUi() const { return peculiartyUi_.get(); }
    CrewReplaceUi* replaceUi() const { return replaceUi_.get(); }
    CrewIconHeadCell* slotHead(int slot) const;
    TabViewComponent* tabViewComponent() const { return tabViewComponent_.get(); }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void initTabView();
    void slideIn();
    void rebuildSlot(int slot);
    void moveSelection(int slot, bool redrawSpecialties);
    void refillReplace();

    int selectIndex_;
    std::shared_ptr<CrewAttributeUi> AttributeUi_;
    std::shared_ptr<CrewMemberSpecialtyUi> peculiartyUi_;
    std::shared_ptr<CrewReplaceUi> replaceUi_;
    std::array<std::shared_ptr<CrewIconHeadCell>, 5> crewHeanIconTB_{};
    int filledSlot_ = 0;
    int filledPosition_ = 0;
    std::unique_ptr<TabViewComponent> tabViewComponent_;
};
