#pragma once
// The base of the two alliance list cards, the join list and the member's search: a search field of at
// most 8 characters in the top bar (it takes the place of the layout's own field and background, which
// stay hidden), a search button, and a list of one row per alliance of the Alliance model's list, built
// as the rows scroll into view and freed again as they leave it, with "empty_message_alliance" while the
// list is empty.
//
// The search sends the text as typed (spaces included); an empty text sends nothing. A found list
// replaces the model's and the rows are rebuilt from it; a refused search leaves the rows as they are.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "app/core/ui/BaseUi.h"

class ListView;
namespace engine {
class EditBox;
}

class AllianceListCardUi : public BaseUi {
  public:
    static constexpr int kSearchLength = 8;

    ~AllianceListCardUi() override;

    // Empties the list and adds a row for each alliance of the model's list, in the server's order, up
    // to the first entry that is no alliance record.
    void loadListView();
    void serchButtonClick();

    ListView* listView() const { return listView_.get(); }
    engine::EditBox* inputLabel() const { return inputLabel_.get(); }

  protected:
    AllianceListCardUi(std::string filePath, engine::Size fieldSize);

    // The search button's title, the layout's field hidden and the search field made in its place.
    void bindLocalString() override;
    // The list on `listViewContent`, one row of the row class's layout size a line.
    void createList(const std::string& rowClass, const std::string& rowPath);
    virtual std::shared_ptr<BaseUi> makeRow(int index, const nlohmann::json& id) const = 0;

  private:
    engine::Size fieldSize_;
    std::shared_ptr<ListView> listView_;
    std::shared_ptr<engine::EditBox> inputLabel_;
};
