#pragma once
// The chapter cells of the campaign's page views. `chapterIndex` counts chapters from 1; gate k of the
// chapter is gate (chapterIndex - 1) x 4 + k of the campaign, and its elite stage the one of that number.
//
// `ChallengeJuniorChapterUi` shows its chapter's panel of its layout and a gate button on each of its
// four gate panels, each opening the gate route map of its gate. `ChallengeSeniorChapterUi` has four elite
// stage buttons, each starting its stage's fight at once through the campaign attack controller.

#include "app/core/ui/lists/BasePageViewCellUi.h"

class ChallengeJuniorChapterUi : public BasePageViewCellUi {
  public:
    static constexpr int kChapters = 8;
    static constexpr int kGates = 4;

    explicit ChallengeJuniorChapterUi(int chapterIndex);

    int chapterIndex() const { return chapterIndex_; }
    // Gate 1 to 4 of the chapter.
    void bigChallengeButtonClick(int gate);

  protected:
    void bindUiEvent() override;
    void bindLocalString() override {}

  private:
    int chapterIndex_;
};

class ChallengeSeniorChapterUi : public BasePageViewCellUi {
  public:
    static constexpr int kStages = 4;

    explicit ChallengeSeniorChapterUi(int chapterIndex);

    int chapterIndex() const { return chapterIndex_; }
    // Button 1 to 4.
    void challengeButtonClick(int button);

  protected:
    void bindUiEvent() override;
    void bindLocalString() override;

  private:
    std::string stageId(int button) const;

    int chapterIndex_;
};
