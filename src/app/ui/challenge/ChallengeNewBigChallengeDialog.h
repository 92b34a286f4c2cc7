#pragma once
// The gate view of the normal campaign in the editions whose platform row has `isNewChallengeUi` 1: the
// stages of one gate as picture cards (the gate's introduction first, but in "jp"), the panel of the
// selected stage, the gate's stars over three times its stage count, the player's oil, and change fleet,
// sweep and attack (or reset, once the day's attacks are used). Fights and sweeps go through the campaign
// attack controller; a reset buys the day's attacks back for gems ("challenge.reset"); a stage never
// cleared that has a story shows it once per player and zone, in two pages, before its first fight.
//
// The list is built at construction and on every entry into the scene, so after a battle the dialog shows
// the gate of the stage last attacked, with that stage selected, or the stage a won fight opened in the same
// gate, scrolled to. A win that opens the next gate has the controller close the dialog by its class name.
// The tutorial finds it by name and points at `battleButton`, `sweepButton`, `changeCamp` and `closeButton`.
//
// The layout has no dialogPanel: the dim is the standard one, nothing animates, and only the close button
// (or the back key) closes it. The sweeps-left strip and the home button stay hidden.

#include <memory>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class ChallengeCheckModel;
class ChallengeNewSideUi;
class ListView;

class ChallengeNewBigChallengeDialog : public BaseDialog {
  public:
    static constexpr int kLeadLayerTag = 1001;
    static constexpr int kLeadLayerOrder = 10;
    static constexpr int kLeadLayerPriority = -1000;
    static constexpr double kScrollDelay = 1.0 / 60;
    static constexpr double kCellWidth = 640;
    static constexpr double kCellHeight = 230;
    static constexpr long long kMostSweeps = 5;
    static constexpr int kStarsAStage = 3;

    // `chapter` from 1, `gateIndex` the gate over the whole campaign.
    ChallengeNewBigChallengeDialog(int chapter, int gateIndex);

    // The gate, the selection and the cards (see the .cpp for the rules).
    void loadListView();
    void onEnter() override;
    void fastTick(double dt) override;

    void battleButtonClick();
    // Attack, or the reset box once no attack is left today.
    void battleClick();
    // The two-page story of the stage; its second touch starts the fight.
    std::shared_ptr<engine::Node> addLeadLayer(const std::string& stageId);
    void sweepButtonClick();
    // Sweeps min(attacks left, 5) at once, after the sweep button's checks; no button of this layout calls
    // it.
    void sweepFiveButtonClick();
    void changeCampClick();
    // Closes this dialog and the campaign screen; the button stays hidden.
    void homeButtonClick();
    // Shows another gate from the next build of the list on.
    void setChapterAndIndex(int chapter, int gateIndex);

    int chapter() const { return chapter_; }
    int index() const { return index_; }
    int challengeNum() const { return challengeNum_; }
    const std::string& challengeMinId() const { return challengeMinId_; }
    const std::string& curMaxId() const { return curMaxId_; }
    const std::string& challengeId() const { return challengeId_; }
    const std::shared_ptr<ChallengeCheckModel>& checkModel() const { return checkModel_; }
    ListView* listView() const { return listView_.get(); }
    ChallengeNewSideUi* sideUi() const;

    // The local-storage key that marks the stage's story as shown to this player in this zone.
    static std::string storyKey(const std::string& stageId);

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void setFrameTitle();
    void chooseGate();
    void chooseStage();
    void addCells();
    void scrollToSelected();
    void selectStage(const std::string& stageId);
    bool mayBeSwept(const std::string& stageId) const;

    int chapter_;
    int index_;
    int challengeNum_ = 0;
    std::string challengeMinId_;
    std::string curMaxId_;
    std::string challengeId_;
    std::shared_ptr<ChallengeCheckModel> checkModel_;
    std::shared_ptr<ListView> listView_;
};
