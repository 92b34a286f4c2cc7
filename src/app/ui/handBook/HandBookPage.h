#pragma once
// What the catalogue dialog uses of each of its pages: the filter the page lists by, and a new listing by
// another filter. A filter is -1 (every entry), 1 to 5 (one quality) or 100 (the super ships).

#include <optional>

class HandBookPage {
  public:
    static constexpr int kAll = -1;
    static constexpr int kSuperShips = 100;

    virtual ~HandBookPage() = default;

    int selectType() const { return selectType_; }
    // Lists the page again by the filter; no filter leaves the page as it is.
    virtual void changeListView(std::optional<int> filter) = 0;

  protected:
    int selectType_ = kAll;
};
