#pragma once
// One row of the level-reward page: the level, its rewards as icons and the claim button, usable when the
// player had reached the level when the row was built (fixed then). A tap on an icon opens the item-detail
// box only on rows built during the compulsory guide or while no guide step is pending. A claim calls the
// callback at once; its success disables the button, pops up the rewards the server granted and moves the
// tutorial on.

#include <functional>
#include <memory>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class ListView;

class LevelUpgradeCellUi : public BaseListViewCellUi {
  public:
    using Callback = std::function<void(const std::string& key)>;
    static constexpr engine::Size kRewardSlot{120, 130};
    static constexpr std::size_t kFixedStripUpTo = 3;

    // The row's layout, whose canvas is the row's size (getStaticSize).
    static std::string filePath();

    LevelUpgradeCellUi(std::string key, Callback callback = {});

    const std::string& key() const { return key_; }
    ListView* rewards() const { return rewards_.get(); }
    bool opensDetail() const { return opensDetail_; }

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void GetButtonClick();

    std::string key_;
    Callback callback_;
    std::shared_ptr<ListView> rewards_;
    bool opensDetail_ = false;
};
