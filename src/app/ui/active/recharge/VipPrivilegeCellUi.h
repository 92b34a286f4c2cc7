#pragma once
// The gift pack of one VIP level on the privilege page: the level's title picture, the current and the
// former price with a strike line across the former, the contents as one rich-text line of coloured runs,
// and the buy button and red dot of the VIP gift-pack rule, kept current every frame.

#include <memory>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class RichTextNode;

class VipPrivilegeCellUi : public BaseListViewCellUi {
  public:
    static constexpr const char* kStarIcon = "#ccs/UiImages/commonIcon/Star.png";
    static constexpr int kContentsFontSize = 20;
    static constexpr double kContentsLineSize = 30;
    static constexpr double kStrikeExtra = 100;

    explicit VipPrivilegeCellUi(long long vipId);

    // The colour-tag runs of a pack's contents, one a reward, joined by "symbol_Backslash".
    static std::string contentsRuns(const std::string& contents);

    long long vipId() const { return vipId_; }
    const std::string& goodsId() const { return goodsId_; }
    RichTextNode* contentsLine() const { return contents_.get(); }

    void setShowUI(long long vipId);
    void setButtonState(bool state);
    void fastTick(double dt) override;

  protected:
    void bindLocalString() override;

  private:
    void buyButtonClick();

    long long vipId_;
    std::string goodsId_;
    std::shared_ptr<RichTextNode> contents_;
};
