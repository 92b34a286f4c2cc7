#pragma once
// The roster's attributes tab: the crew attribute panel of the selected entry, and under it the buttons
// that seat the member on the fleet line-up and that open crew recruitment in the shop.

#include <functional>
#include <string>
#include <utility>

#include "app/core/ui/BaseUi.h"
#include "app/core/ui/TabViewComponent.h"

class CrewAttributeUi;

class CrewMemberAttributeUi : public BaseUi, public TabViewHooks {
  public:
    using Source = std::function<std::pair<std::string, int>()>;
    using ComposeCallback = std::function<void(int backType)>;
    static constexpr int kShopCrewTab = 3;

    CrewMemberAttributeUi(Source callBack, ComposeCallback composeCallback);

    void updateShow();
    void onTabShow() override;
    void battleButtonClick();
    void recruitButtonClick();

    CrewAttributeUi* attributeUi() const;

  protected:
    void bindLocalString() override;

  private:
    Source callBack_;
    ComposeCallback composeCallback_;
};
