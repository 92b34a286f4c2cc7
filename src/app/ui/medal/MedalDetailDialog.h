#pragma once
// One medal in full: its large icon, name, kind, quality, level, both bonuses and description, with the
// buttons to replace it in its slot, take it off, remould it and upgrade it.
//
// Made with the medal instance id, the line-up position and slot that wear it, whether it is a viewed
// player's, and the view type. View type 1 shows a bare medal type (`setMedalType`, the catalogue's view):
// its bonuses at level 1 and remould level 0, no level and no buttons. A medal that no slot of the given
// position wears offers no replace and no take-off; a viewed player's medal offers no button. It follows the
// models every frame; a take-off that succeeds closes it.

#include <optional>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class MedalDetailDialog : public BaseDialog {
  public:
    static constexpr int kTypeView = 1;

    MedalDetailDialog(std::optional<std::string> medalId = std::nullopt,
                      std::optional<int> position = std::nullopt, std::optional<int> slot = std::nullopt,
                      std::optional<bool> isOther = std::nullopt, std::optional<int> viewType = std::nullopt);

    void setMedalType(const std::string& medalType);
    // The given slot of the given position wears the medal.
    bool isWornThere() const;

    void changeButtonClick();
    void unLoadButtonClick();
    void partChangeButtonClick();
    void upgradeButtonClick();

    void fastTick(double dt) override;

  protected:
    void init() override;

  private:
    void draw();
    std::string shownType() const;

    std::string medalId_;
    int position_;
    int slot_;
    bool isOther_;
    int viewType_;
    std::string medalType_;
};
