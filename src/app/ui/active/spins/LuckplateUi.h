#pragma once
// The lucky plate page: gems recharged while the activity runs unlock the plate's draws in up to three
// tiers. It lists the tiers (each opens the draw dialog on its tier), shows the activity's dates and time
// left, the gems recharged so far and a description naming every tier's threshold, and leads to the
// recharge screen. Its header is placed by the game's header constants, with a third row for the
// recharged gems. The hub's page table has no row for it; it is a panel made without arguments.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/BaseUi.h"

class ListView;
class RichTextNode;

class LuckplateUi : public BaseUi {
  public:
    static constexpr engine::Size kDescriptionBox{540, 200};
    static constexpr int kDescriptionFontSize = 22;
    static constexpr double kDescriptionLift = 10;
    // Between the description and the right edge of its plate.
    static constexpr double kDescriptionMargin = 20;
    static constexpr double kThirdRowDrop = 10;
    static constexpr double kChargeNumOffset = 50;

    LuckplateUi();

    ListView* listView() const { return pListView_.get(); }
    RichTextNode* description() const { return description_.get(); }
    // The thresholds of the tiers in order, each its `gem` and the text "gem", joined by "symbol_Backslash".
    static std::string thresholdsText(const nlohmann::json& tiers);

    void fastTick(double dt) override;
    void chargeButtonClick();

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void initLoading();
    void updateRewardUi();
    void setHeaderPosition();

    nlohmann::json pListViewData_;
    long long pMaxNum_ = 0;
    std::shared_ptr<ListView> pListView_;
    std::shared_ptr<RichTextNode> description_;
};
