#pragma once
// One formation in the upgrade dialog's row: its picture in a quality-1 frame (grey while locked), its
// name, its level (or "not obtained"), the active mark on the current formation and the selection frame.
// The picture, level and mark follow the formation model every frame; a tap selects the formation.

#include <functional>
#include <optional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class LineupExchangeUpgradeLeftCellUi : public BaseListViewCellUi {
  public:
    using Callback = std::function<void(const std::string& key)>;

    LineupExchangeUpgradeLeftCellUi(std::string key, Callback callback);

    void fastTick(double dt) override;
    void formationSelected(bool selected);
    void upgradeLeftCellButtonClick();

    const std::string& MatrixType() const { return MatrixType_; }
    // "ccs/UiImages/icon/camp_icon_formation_c" + key + ".jpg".
    static std::string picture(const std::string& key);

  protected:
    void bindLocalString() override;

  private:
    std::string MatrixType_;
    Callback callback_;
    std::optional<bool> shownUnlocked_;
};
