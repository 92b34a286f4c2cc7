#pragma once
// The page of a gem-total activity (accumulated recharge, accumulated spending, daily recharge): the
// common header with the window and the countdown, the player's running total, and one lazily built
// threshold row per configured row id, in the ids' number order. The list is built on the first frame in
// which both the configuration and the state exist, and again whenever the number of claimed rows
// changes. While the state is absent nothing is redrawn. At the end the page stays, counting zero.

#include <memory>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"

class ListView;

class GemThresholdUi : public BaseUi {
  public:
    struct Rule {
        std::string activityKey;
        std::string totalField;  // the state's running total
        std::string title;       // the bitmap-font title, on the plate
        std::string titlePlate;
        std::string description;
        bool richDescription = false;             // as colour-tag text in the label's place
        std::string totalTitleField, totalTitle;  // the total's title label and its text
        std::string totalLabel;                   // the total's value label
        bool goToRecharge = false;                // `chargeButton`
        bool redLastDay = false;
        std::string hintField, hint;  // an extra hint label
        std::string rowClass;         // the row's class, whose layout sizes the list
    };

    const std::vector<std::string>& rowKeys() const { return rowKeys_; }
    ListView* list() const { return list_.get(); }

    void fastTick(double dt) override;

  protected:
    GemThresholdUi(std::string layout, Rule rule);

    void bindUiNode() override;
    void bindLocalString() override;
    virtual std::shared_ptr<BaseUi> makeRow(const std::string& key) = 0;

  private:
    void buildList();
    void chargeButtonClick();

    Rule rule_;
    std::vector<std::string> rowKeys_;
    std::shared_ptr<ListView> list_;
};
