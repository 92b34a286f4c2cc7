#pragma once
// The base of the rows of the alliance lists (the join list and the member's search): a row stands for
// the alliance at its place in the Alliance model's list, from 1, and reads that record afresh whenever it
// draws, so that a list reload or a new search shows through. The row also keeps the id of the alliance
// it was built for.
//
// A row whose place lies past the model's list (a shorter list arrived before the rows were rebuilt)
// shows what it showed and does nothing.

#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class AllianceListRowUi : public BaseListViewCellUi {
  public:
    // The rank decoration of places 1 to 3: the rank frame and the number picture; from place 4 the rank
    // frame stays the layout's and the number label shows the place.
    struct PlaceArt {
        const char* frameField;
        const char* frames[3];
        const char* numbers[3];
    };

    int index() const { return index_; }
    const nlohmann::json& id() const { return id_; }

  protected:
    AllianceListRowUi(std::string filePath, int index, nlohmann::json id);

    // The alliance record at the row's place; nullptr when the model's list has none there.
    const nlohmann::json* record() const;
    // Text of a record's field for a label: empty when the field is missing.
    static std::string text(const nlohmann::json& record, const char* key);

    // At building: the rank decoration and the badge picture on `legionSprite`.
    void showPlaceAndBadge(const PlaceArt& art);
    // Every frame: the place number, the name, the level caption and the level on `levelField`, the
    // members value.
    void refreshFacts(const nlohmann::json& record, const char* levelField);

  private:
    int index_;
    nlohmann::json id_;
};
