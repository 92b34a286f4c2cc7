#pragma once
// The catalogue's bonus panel: one attribute a row, the bonus that the collection of the tab grants. Ship
// and super-ship tabs: the collected ships (of the page's quality, or all); the officer tab: every
// collected officer; the medal tab: the collected medals (of the page's quality, or all) on five rows.
// Raw amounts are summed first and scaled once. Filled when built; it does not follow later changes.

#include <map>
#include <string>
#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"

class HandBookTankPropertyUi : public BaseDialog {
  public:
    static constexpr int kRows = 14;

    // One row as shown: the attribute's name and its value.
    struct Row {
        std::string name;
        std::string value;
        bool operator==(const Row&) const = default;
    };

    HandBookTankPropertyUi(int filter, std::string tabName);

    std::string className() const override { return "HandBookTankPropertyUi"; }
    const std::vector<Row>& rows() const { return rows_; }

    // The fourteen ship and officer rows from raw sums by attribute type.
    static std::vector<Row> attributeRows(const std::map<int, double>& sums);
    static std::map<int, double> officerSums();
    // The collected medals' sums by attribute type, of one quality when the filter is above 0.
    static std::map<int, double> medalSums(int filter);
    static std::vector<Row> medalRows(const std::map<int, double>& sums);

    void blueButtonClick();

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    int filter_;
    std::string tabName_;
    std::vector<Row> rows_;
};
