#pragma once
// The replace tab of the crew dialog: the owned members that fit the selected crew slot in a horizontal
// list (members not on the line-up first), the chosen candidate's details, and the button that seats it
// on the line-up position ("crew.addcrew"; the member's post decides the slot).

#include <map>
#include <memory>
#include <string>

#include "app/core/ui/BaseUi.h"

class CrewIconHeadCell;
class ListView;

class CrewReplaceUi : public BaseUi {
  public:
    // The post parameter of a candidate cell: it only switches the name line on.
    static constexpr int kNameLinePost = 5;

    CrewReplaceUi();

    void updateListView(int crewPoint, int tankPos);
    void UpButtonClick();
    void fastTick(double dt) override;

    const std::string& showId() const { return showId_; }
    int pos() const { return pos_; }
    int tankPos() const { return tankPos_; }
    ListView* listView() const { return pHeadListView_.get(); }
    CrewIconHeadCell* headCell(const std::string& id) const;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void choose(const std::string& id);

    std::string showId_;
    int pos_ = 0;
    int tankPos_ = 0;
    std::map<std::string, std::weak_ptr<CrewIconHeadCell>> pHeadListData_;
    std::shared_ptr<ListView> pHeadListView_;
};
