#pragma once
// Where an officer or the leader runs the alliance: its name, id, level, construction over the level's
// need and its badge, the upgrade, the notice and the join mode (saved together by the confirm button),
// the badge change (through the badge chooser, which pays and sends it itself) and the rename dialog. The
// dialog makes no rank test of its own; the server judges each request.
//
// The labels follow the Alliance model every frame. The badge's glow is that of the stored badge at
// opening and stays; the picture follows the badge last applied. A changed join mode or notice is unsaved:
// closing then asks whether to save it first.
//
// Badge ids: a stored id above 15 counts round again (16 is 1, 30 is 15); anything but a whole number from
// 1 is no badge (0): no picture change and no glow.

#include <memory>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/ui/alliance/controller/AllianceRefreshTarget.h"

namespace engine {
class EditBox;
}

class AllianceManageDialog : public BaseDialog, public AllianceRefreshTarget {
  public:
    static constexpr int kNoticeLength = 35;
    static constexpr int kNoticeFontSize = 24;
    static constexpr int kModes = 3;

    AllianceManageDialog();
    ~AllianceManageDialog() override;

    void fastTick(double dt) override;
    // Asks first when the join mode or the notice differs from its value at opening.
    void close() override;
    void allianceRefresh() override { upgradeDataRefresh(); }
    // Rewrites the level and the construction from the model.
    void upgradeDataRefresh();

    void upgradeButtonClick();
    void modifyButtonClick();
    void renameButtonClick();
    void modifyOkButtonClick();
    void leftButtonClick();
    void rightButtonClick();

    // A stored badge id as the dialog shows it: 1 to 15, or 0 for no badge.
    static int shownBadge(const nlohmann::json& pic);

    int bannerId() const { return pBannerId_; }
    int defaultId() const { return pDefaultId_; }
    int stateIndex() const { return stateIndex_; }
    engine::EditBox* inputLabel() const { return inputLabel_.get(); }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void addNoticeBox();
    void addGlow();
    bool hasUnsavedChange() const;
    std::string noticeText() const;

    int pBannerId_ = 0;
    int pDefaultId_ = 0;
    std::string stateArr_[kModes];
    int stateIndex_ = 1;
    std::string pSaveNotice_;
    int pSaveAddType_ = 1;
    std::shared_ptr<engine::EditBox> inputLabel_;
};
