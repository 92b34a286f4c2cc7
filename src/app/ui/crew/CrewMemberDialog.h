#pragma once
// The crew roster: the owned members or the members held as pieces in a list of heads on the right (a
// switch toggles the two lists), and the selected entry on the left in two tabs, its attributes (with the
// go-to-line-up and recruit buttons) and its specialties. Composing a member from pieces is sent from
// here; every other crew action is the attribute panel's.
//
// The crew feature's gate (`crewNeedLevel`, "funCrew") is its opener's to apply.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"

class CrewIconHeadCell;
class ListView;
class TabViewComponent;

class CrewMemberDialog : public BaseDialog {
  public:
    static constexpr int pDefaultTag = 1;
    static constexpr int kRowCells = 2;

    CrewMemberDialog();
    ~CrewMemberDialog() override;

    void close() override;

    // The selected id and the list type shown.
    std::pair<std::string, int> getSaveData() const { return {pCurSelectId_, pListType_}; }
    void updateListView(int tag, bool changeTag = true);
    std::vector<std::string> getTableHeadSort(int curType) const;
    // 1: compose the selected member (sends the request); 2: it was unloaded. Then the list is rebuilt.
    void composeMemberChip(int backType);
    void updateTabViewShow();
    void switchButtonClick();
    void infoButtonClick();
    void fastTick(double dt) override;

    int listType() const { return pListType_; }
    int switchTag() const { return switchTag_; }
    const std::string& selectedId() const { return pCurSelectId_; }
    ListView* listView() const { return listView_.get(); }
    TabViewComponent* tabViewComponent() const { return tabViewComponent_.get(); }
    // The built head cell of an id, or nullptr.
    CrewIconHeadCell* headCell(const std::string& id) const;

  protected:
    void init() override;

  private:
    void refreshAfterChange();
    void select(const std::string& id);

    int pListType_ = pDefaultTag;
    int switchTag_ = pDefaultTag;
    std::string pCurSelectId_;
    std::map<std::string, std::weak_ptr<CrewIconHeadCell>> pHeadListData_;
    std::shared_ptr<ListView> listView_;
    std::unique_ptr<TabViewComponent> tabViewComponent_;
};
