#pragma once
// One star reward of a chapter: gate `bigChallenge` in the normal campaign (grade 0), elite stage
// `bigChallenge` in the elite one (any other grade). It shows the gate's name or the chapter's, what the
// reward asks, one or two reward items, the stars earned and the claim button in the state of the
// progress model (0 not earned, 1 claimable, 2 claimed; any other state draws as 0). A claim sends
// "challenge.getreward" and, once accepted, shows the table's reward string and the claimed state.

#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class ChallengeRewardListViewItemUi : public BaseListViewCellUi {
  public:
    static constexpr double kItemScale = 0.8;
    static constexpr double kItemDrop = 10;

    ChallengeRewardListViewItemUi(int chapter, int bigChallenge, int grade);

    void initListItem();
    void checkRewardButtonStatus();
    void changeJuniorRewardStatus();
    void changeSeniorRewardStatus();
    // The claim of a row in state 1.
    void acceptReward();

    // 1 to 4: the row's place in its chapter.
    int rowNumber() const;
    bool isElite() const { return grade_ != 0; }
    // The reward string the row pays, from its table.
    std::string rewardString() const;

  protected:
    void init() override;
    void bindUiEvent() override;

  private:
    void drawStars(long long stars, const char* lit);
    void drawState(long long state);

    int chapter_;
    int bigChallenge_;
    int grade_;
};
