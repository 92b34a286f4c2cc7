#pragma once
// The base of the part growth pages: one own part on a page of a growth dialog's pager. It draws what both
// pages show alike: the big icon, the name in its quality's colour, the type, the class with the quality's
// name, the main value, both attribute titles and the ships the part fits; the page class draws the rest.

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "app/core/ui/lists/BasePageViewCellUi.h"

class CampPartBigIconUi;

class CampPartPageUi : public BasePageViewCellUi {
  public:
    static constexpr double kFollowGap = 10;

    const std::string& partId() const { return partId_; }
    CampPartBigIconUi* icon() const;

    // Shows the part: stores it, gives the empty cost frames their quality-1 look and redraws.
    void updateView(const std::string& partId);
    // Redraws the page from the models; a part the model does not hold changes nothing.
    virtual void loadPartInfo() = 0;

  protected:
    CampPartPageUi(std::string filePath, const char* firstEmptyFrame, const char* secondEmptyFrame);

    // The titles both pages share, each followed by ":".
    void bindSharedTitles();
    // The shared block of a part record and its row.
    void drawPartInfo(const nlohmann::json& part, const nlohmann::json& row);
    // Puts `follower` 10 points after the end of `leader`'s text, and `next` 10 points after `follower`.
    void follow(const char* leader, const char* follower, const char* next);
    // Empties `holder` and puts the cell of `reward` at its centre; the cell, or nullptr.
    class CommonItemCellUi* placeCostCell(const char* holder, const std::string& reward);

    std::string partId_;

  private:
    const char* firstEmptyFrame_;
    const char* secondEmptyFrame_;
};
