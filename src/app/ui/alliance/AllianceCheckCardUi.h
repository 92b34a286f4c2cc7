#pragma once
// The audit tab of the own-alliance dialog (officers and the leader): the players who applied to join,
// one `AllianceCheckCardCellUi` each, fetched from the server at construction, each time the tab is shown
// and after every successful accept or refuse (the alliance controller asks for that). A refused fetch
// keeps what the list showed; a reply that lacks any level of `alliance.alliance_me.ds.apply` gives an
// empty list. The list is rebuilt only when a reply brings a new list.
//
// From construction until it leaves the scene the tab is registered among the showing panels, so that the
// controller finds it by class name.

#include <memory>
#include <nlohmann/json.hpp>

#include "app/core/ui/BaseUi.h"
#include "app/core/ui/TabViewComponent.h"
#include "app/ui/alliance/controller/AllianceRefreshTarget.h"

class ListView;

class AllianceCheckCardUi : public BaseUi, public TabViewHooks, public AllianceRefreshTarget {
  public:
    AllianceCheckCardUi();
    ~AllianceCheckCardUi() override;

    void onTabShow() override { onViewShow(); }
    void allianceRefresh() override { onViewShow(); }
    // Fetches the applications.
    void onViewShow();
    // Empties the list and adds a row for every application, in the server's order.
    void loadListView();
    void fastTick(double dt) override;

    const nlohmann::json& applications() const { return data_; }
    ListView* listView() const { return listView_.get(); }

  protected:
    void init() override;

  private:
    std::shared_ptr<ListView> listView_;
    nlohmann::json data_;
    // Moves with every list a reply brings, so that an equal list rebuilds too.
    unsigned received_ = 0;
};
