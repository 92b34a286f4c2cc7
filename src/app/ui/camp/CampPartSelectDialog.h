#pragma once
// The part selection: a framed list of the player's parts that fit one part slot of one line-up ship, one
// row per part in part order (worn parts first), each row built as it scrolls into view, then one row that
// leads to the guide for getting more parts. A part fits when its slot type is the slot (a number or the
// decimal text of one), its `equipfor` is -1 or the ship's attack type, and it is not the part being
// exchanged. The first free part listed carries the red dot when the slot is empty, or, in an exchange,
// when a better free part than the fitted one exists. The dialog sends nothing: a row's equip button hands
// the part to the opener's callback, whose request closes the dialog on success.
//
// The tutorial reaches the rows as `allCells` (from 1, each once it is built) and their `equipUseButton`.
// While the tutorial value is below the last compulsory guide, or a guide step is pending, the list
// takes no touches and the rows' equip buttons answer a plain touch end, so that the guide's tap counts.
//
// Made by name with (slot text, attack type, part left out, pick callback: C++); the development driver
// opens it with a slot and an attack type, and a pick fits the part on line-up position 1.

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/FieldPath.h"

class ListView;

class CampPartSelectDialog : public BaseDialog {
  public:
    using Callback = std::function<void(const std::string& partInstanceId)>;
    static constexpr const char* kCellsField = "allCells";

    CampPartSelectDialog(nlohmann::json partIndex, int atkType, std::optional<std::string> notId,
                         Callback callback);

    // Lists the fitting parts again from the models.
    void loadListView();
    // The tutorial holds the player: the list freezes and the equip buttons take plain touches.
    static bool tutorialHolds();

    ListView* listView() const { return listView_.get(); }
    const FieldPath::Cells& allCells() const { return allCells_; }
    const std::optional<std::string>& firstFreePart() const { return firstFree_; }

    void onEnter() override;

  protected:
    void init() override;

  private:
    bool fits(const std::string& partId, long long slot) const;
    void storeCell(int place, const std::shared_ptr<engine::Node>& cell);

    nlohmann::json partIndex_;
    int atkType_;
    std::optional<std::string> notId_;
    Callback callback_;
    std::shared_ptr<ListView> listView_;
    FieldPath::Cells allCells_;
    std::optional<std::string> firstFree_;
    bool frozen_ = false;
};
