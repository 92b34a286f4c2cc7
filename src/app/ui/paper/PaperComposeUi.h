#pragma once
// The compose page of the shipyard, with two lists in one area that its red button switches between.
//
// The compose list holds first the blueprints held, each a row to build its ship from (in `sortId`
// order), then the blueprints of the pieces held in the piece model's order (ready ones first), each
// with its pieces against the pieces one blueprint takes. Its bar offers compose-all while some
// blueprint has its pieces, and else a line of text. The exchange list holds one row per blueprint
// exchange, by grade of universal blueprint, VIP level and `sortId`; its bar shows the universal
// blueprints held. Both lists follow the models: a change in the rows to list rebuilds the list, and
// each row redraws itself.

#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"

class ListView;

class PaperComposeUi : public BaseUi {
  public:
    enum class List { Compose, Exchange };

    PaperComposeUi();

    void showList(List list);
    List shownList() const { return shown_; }
    ListView* composeList() const { return composeList_; }
    ListView* exchangeList() const { return exchangeList_; }
    // The rows of the compose list as built: "build <id>" for a blueprint held, "pieces <id>" for pieces.
    const std::vector<std::string>& composeRows() const { return composeRows_; }
    // The exchange rows' ship ids in their order.
    static std::vector<std::string> exchangeOrder();

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void blueButtonClick();
    void redButtonClick();
    std::vector<std::string> wantedComposeRows() const;
    void rebuildCompose(std::vector<std::string> rows);
    void buildExchange();
    void showBar();

    ListView* composeList_ = nullptr;
    ListView* exchangeList_ = nullptr;
    std::vector<std::string> composeRows_;
    List shown_ = List::Compose;
};
