/*
 * Builds the reward rows once in `init`, giving each the chapter, its number over the whole
 * campaign and the grade; after that the rows fill themselves and handle their own claims.
 */
#include "app/ui/challenge/ChallengeRewardDialog.h"

#include "app/dev/DevOpener.h"
#include "app/ui/challenge/ChallengeRewardListViewItemUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/ListView.h"

REGISTER_CLASS(BaseUi, ChallengeRewardDialog, int, int);
static const DevOpener devOpener{
    "ChallengeRewardDialog",
    {.arguments = {{"chapter", DevOpener::Kind::Number}, {"grade", DevOpener::Kind::Number}},
     .sample = "1,0"}};

ChallengeRewardDialog::ChallengeRewardDialog(int chapter, int grade)
    : BaseDialog(uiPath("challenge", "ChallengeRewardDialog")), chapter_(chapter), grade_(grade) {}

void ChallengeRewardDialog::bindLocalString() {
    setLocalStringForLabel("titleLabel", "challenge_staraward_title");
}

void ChallengeRewardDialog::init() {
    BaseDialog::init();
    auto* panel = findField("listViewPanel");
    if (!panel) return;
    listView_ = createListView(*panel, 1);
    // Counting down makes the numbers rise: for chapter 2, `row` 3 gives 8 - 3 = 5, followed by 6,
    // 7 and 8.
    for (int row = kRows - 1; row >= 0; --row)
        BaseUi::make<ChallengeRewardListViewItemUi>(chapter_, kRows * chapter_ - row, grade_)
            ->addToListView(*listView_);
}
