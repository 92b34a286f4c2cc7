#pragma once
// A crew member's specialties, one row each (`CrewSpecialtyCellUi`) from the lowest unlock quality down,
// with a line between rows, and optionally the count of specialty items held. The roster's specialties
// tab and the crew dialog's specialties tab; the host's source says which member and list type to show.

#include <functional>
#include <string>
#include <utility>

#include "app/core/ui/BaseUi.h"
#include "app/core/ui/TabViewComponent.h"

class CrewMemberSpecialtyUi : public BaseUi, public TabViewHooks {
  public:
    // The selected crew id ("" or a false for none) and its list type (1 owned, 2 pieces).
    using Source = std::function<std::pair<std::string, int>()>;
    static constexpr const char* kSeparator = "#ccs/UiImages/common/LightColourLine.png";
    static constexpr double kSeparatorStretch = 1.7;
    static constexpr double kItemScale = 0.35;

    CrewMemberSpecialtyUi(Source callBack, bool bgShow, bool isHaveItem);

    void updateShow() { setShowSkill(); }
    void setShowSkill();
    void onTabShow() override;
    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;

  private:
    Source callBack_;
    bool bgShow_;
    bool isHaveItem_;
};
