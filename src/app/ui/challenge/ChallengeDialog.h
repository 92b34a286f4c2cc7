#pragma once
// The campaign screen, the entry to the whole campaign: a full-screen dialog with a normal and an elite
// tab, each showing a chapter map (ChallengeJuniorUi) built the first time its tab opens (one frame
// later) and kept until the screen closes. The title names the chapter that the current tab's map shows,
// followed every frame; the bottom bar opens that chapter's star rewards, the campaign ranking and the
// player's fleet line-up.
//
// Made with true, the screen opens on the elite tab. The elite tab opens from `sChallengeNeedLevel`,
// read once when the screen is built; below it a tap on the tab only toasts the unlock level, and a
// screen asked to open on it shows that toast and the normal tab. Other features, the gate dialogs' home
// buttons and the tutorial find the screen by its class name and reach `juniorButton`, `seniorButton`,
// `rankButton`, `adjuCampButton`, `starAwardBtn`, `closeButton` and the tab controller by name.

#include <memory>
#include <optional>
#include <string>

#include "app/core/ui/TabViewComponent.h"
#include "app/core/ui/dialogs/BaseDialog.h"

class ChallengeDialog : public BaseDialog {
  public:
    static constexpr const char* kJuniorTab = "TXN_juniorButton";
    static constexpr const char* kSeniorTab = "TXN_seniorButton";
    // The ranking boards of the two campaigns.
    static constexpr int kNormalRank = 2;
    static constexpr int kEliteRank = 3;

    explicit ChallengeDialog(bool isElite = false);

    // The title becomes the chapter's: "challenge_chapter" followed by the number.
    void setChallengeTitle(int chapter);
    void close() override;
    void fastTick(double dt) override;

    void rankButtonClick();
    void adjuCampButtonClick();
    void starAwardBtnClick();

    bool isElite() const { return isElite_; }
    TabViewComponent* tabViewComponent() const { return tabViewComponent_.get(); }
    const std::optional<int>& chapterIndex() const { return chapterIndex_; }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void initTabView();
    bool onSeniorTab() const;

    bool isElite_;
    std::unique_ptr<TabViewComponent> tabViewComponent_;
    std::optional<int> chapterIndex_;
};
