#pragma once
// The create tab of the join dialog: the player types a name (at most 16 characters), marks one of the
// fifteen badges in a grid of five a row, sees it large with the glow of its colour group, and pays gems
// to found the alliance.
//
// The create button checks, in this order, each refusal ending the tap: the level gate, a blocked word,
// an empty name (a name of spaces is not empty and goes as typed), and the gems (short: the recharge
// offer). Then the name and the marked badge go to the server; after the founding the join dialog goes
// at once and the own-alliance dialog opens once the state fetch finds the new alliance.
//
// The glow changes only with its colour group (1-5 red, 6-10 green, 11-15 blue): marking another badge
// of the same group keeps the running glow. The select button (outside the visible area) opens the badge
// dialog in choose mode; the id it hands back is kept but is not what the founding sends.

#include <map>
#include <memory>
#include <optional>

#include "app/core/ui/BaseUi.h"

class AllianceSelectBadgeCellUi;
class ListView;
namespace engine {
class EditBox;
}

class AllianceCreateCardUi : public BaseUi {
  public:
    static constexpr int kBadges = 15;
    static constexpr int kPerRow = 5;
    static constexpr int kNameLength = 16;

    AllianceCreateCardUi();
    ~AllianceCreateCardUi() override;

    void createButtonClick();
    void selectButtonClick();
    void touchSelectBannerCell(int id);
    void changeAllianceEffect(int group);

    int selectedId() const { return pSelectId_; }
    std::optional<int> bannerId() const { return pBannerId_; }
    AllianceSelectBadgeCellUi* cell(int id) const;
    engine::EditBox* inputLabel() const { return inputLabel_.get(); }
    ListView* badgeList() const { return pBannerListView_.get(); }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    int pSelectId_ = 1;
    std::shared_ptr<ListView> pBannerListView_;
    std::map<int, std::shared_ptr<AllianceSelectBadgeCellUi>> pBannerCellList_;
    std::optional<int> ptype_;
    std::shared_ptr<engine::EditBox> inputLabel_;
    std::optional<int> pBannerId_;
};
