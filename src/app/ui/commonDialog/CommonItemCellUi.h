#pragma once
// The 150 by 130 list cell that shows one reward of a reward string with its name below the picture. Ship
// pictures are clipped into the frame; with `tipsTrue` a tap on the picture opens the item-detail box.
// The reward dialogs and most feature lists use it and size their lists with its `getStaticSize`.

#include <optional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class CommonItemCellUi : public BaseListViewCellUi {
  public:
    static constexpr int kGoldGemFrameQuality = 5;
    static constexpr double kPaintScale = 0.5;

    // `isShow` shows the wrapped name in place of the one-line name, `isShoLabel` hides both, `tipsTrue`
    // keeps the picture's button (a tap opens the detail box).
    explicit CommonItemCellUi(std::string reward, std::optional<bool> isShow = std::nullopt,
                              std::optional<bool> isShoLabel = std::nullopt,
                              std::optional<bool> tipsTrue = std::nullopt);

    // Redraws the cell for another reward string as a new cell shows it, the one-line name shown.
    void setRewardId(const std::string& reward);
    void setNumLabel(const std::string& text);
    // Shows the count with `text`, or with the reward's count without one.
    void labelBumberClick(const std::optional<std::string>& text = std::nullopt);

    // The border sparkle: two sparks run clockwise round the frame from opposite corners, half a second on
    // its start corner, then half a second to each next corner; once both are back at their start (2.5 s)
    // every child of `particlePanel` goes.
    void createOneAnimate();

    static constexpr double kSparkStep = 0.5;
    static constexpr double kSparkLength = 5 * kSparkStep;

    const std::string& rewardId() const { return rewardId_; }

  protected:
    void bindUiNode() override;

  private:
    void draw();
    void mainButtonClick();

    std::string rewardId_;
    bool isShow_;
    bool isShoLabel_;
    bool tipsTrue_;
};
