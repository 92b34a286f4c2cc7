/*
 * Runs the filter dialog from the opener's starting choice to its callback. The constructor
 * unpacks the choice into selectType_ or selectTypes_, init attaches the box listeners and ticks
 * the boxes to match, and each toggle comes back through setSelectType. Confirm passes on the
 * member that fits tabType_ and closes. Whether the dialog works with one option or with a record
 * of rows depends on tabType_ alone, which is fixed at construction.
 */
#include "app/ui/camp/CampPartSelectAlertDialog.h"

#include <cstdio>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/CheckBox.h"

namespace {

std::shared_ptr<BaseUi> makeDialog(int tabType, CampPartSelectAlertDialog::Callback callback,
                                   CampPartSelectAlertDialog::Choice selectType, bool isMedal) {
    return BaseUi::make<CampPartSelectAlertDialog>(tabType, std::move(callback), std::move(selectType),
                                                   isMedal);
}
const engine::ClassRegistrar<BaseUi> registrar{"CampPartSelectAlertDialog", &makeDialog};
const DevOpener devOpener{"CampPartSelectAlertDialog",
                          {.arguments = {{"tabType", DevOpener::Kind::Number}},
                           .sample = "1",
                           .make = [](const nlohmann::json& args) {
                               // The driver passes no callback, so confirm merely closes here. Its
                               // starting choice is option 0; for tab type 2 that is not a record,
                               // and the constructor makes an empty one instead.
                               return makeDialog(static_cast<int>(engine::wholeOr(args.at(0), 1, "tabType")),
                                                 {}, std::optional<int>(0), false);
                           }}};

// The panel comes first and the row second: panel 2, row 3 gives "CheckBox23".
std::string boxName(int panel, int row) {
    return "CheckBox" + std::to_string(panel) + std::to_string(row);
}

// The number is padded to two digits, so 3 ends in "common_img_03.png".
std::string plate(int number) {
    char path[64];
    std::snprintf(path, sizeof path, "ccs/UiImages/commonBg/common_img_%02d.png", number);
    return path;
}

}  // namespace

CampPartSelectAlertDialog::CampPartSelectAlertDialog(int tabType, Callback callback, Choice selectType,
                                                     bool isMedal)
    : BaseDialog(uiPath("camp", "CampPartSelectAlertDialog")),
      tabType_(tabType),
      callback_(std::move(callback)),
      isMedal_(isMedal) {
    // The variant has two alternatives, so when it does not hold the single option the std::get
    // below cannot throw.
    if (auto* single = std::get_if<std::optional<int>>(&selectType))
        selectType_ = *single;
    else
        selectTypes_ = std::get<std::shared_ptr<SelectTypes>>(selectType);
    // Covers both a null record and a single option passed with tab type 2. Later toggles then
    // have a map to write to, which the opener first sees when confirm hands it over.
    if (isMultiple() && !selectTypes_) selectTypes_ = std::make_shared<SelectTypes>();
    FLEET_HANDLERS(CampPartSelectAlertDialog, confirmButtonClick, cancleButtonClick);
}

void CampPartSelectAlertDialog::init() {
    BaseDialog::init();
    addCallBack();
    if (isMultiple())
        setMultiselectType(selectTypes_);
    else
        setSelectType(selectType_);
    // A tab type other than 1, 2 or 3 has no title key and gets an empty title.
    const char* title = isMultiple()                     ? "parts_select_type_2"
                        : tabType_ == 1 || tabType_ == 3 ? "parts_select_type_1"
                                                         : nullptr;
    setStringForLabel("labelTitle", title ? getlocal(title) : std::string());
    setTabType(tabType_);
    setShown(field("imageKuang21"), false);
    setActionType(kPopAction);
    setLocalStringForButton("cancleButton", "cancel");
    setLocalStringForButton("confirmButton", "confirm");
    for (int option = 0; option < kOptions; ++option)
        setLocalStringForLabel("labelPos1" + std::to_string(option), "parts_type_" + std::to_string(option));
    for (int row = 1; row <= kLastRow; ++row) {
        // For medals row 2 shows the number 3 and plate 3, while its box name and its key in the
        // record stay 2.
        const int shown = isMedal_ ? row + 1 : row;
        setStringForLabel("labelPos2" + std::to_string(row), std::to_string(shown));
        loadTextureForSprite(field<engine::Sprite>("plate2" + std::to_string(row)), plate(shown));
    }
}

void CampPartSelectAlertDialog::addCallBack() {
    // The event type and the box's own state are ignored: tapping a ticked box selects the same
    // option again, so the player can change a single choice but not clear it. The option is
    // captured by value because the listener outlives the loop.
    for (int option = 0; option < kOptions; ++option)
        if (auto* box = field<engine::CheckBox>(boxName(1, option)))
            box->addEventListener(
                [this, option](engine::CheckBox&, engine::CheckBox::EventType) { setSelectType(option); });
    for (int row = kFirstRow; row <= kLastRow; ++row)
        if (auto* box = field<engine::CheckBox>(boxName(2, row)))
            box->addEventListener([this, row](engine::CheckBox& toggled, engine::CheckBox::EventType) {
                // Here the box's new state matters, as rows are switched on and off independently.
                setSelectType(row, toggled.isSelected());
            });
}

void CampPartSelectAlertDialog::setSelectType(std::optional<int> option, bool selected) {
    selectType_ = option;
    if (isMultiple()) {
        // Switching a row off stores false under its key and does not erase it. Whoever reads the
        // record must look at the value, since the presence of a key does not mean the row is
        // chosen.
        if (option && selectTypes_) (*selectTypes_)[*option] = selected;
        return;
    }
    // An empty optional equals no number, so passing none clears all the boxes, while option 0 is
    // a real choice with its own box.
    for (int each = 0; each < kOptions; ++each)
        if (auto* box = field<engine::CheckBox>(boxName(1, each))) box->setSelected(option == each);
}

// Rows that the record does not mention keep the state they have, and keys without a box are
// skipped.
void CampPartSelectAlertDialog::setMultiselectType(const std::shared_ptr<SelectTypes>& table) {
    if (!table) return;
    for (const auto& [row, chosen] : *table)
        if (auto* box = dynamic_cast<engine::CheckBox*>(findField(boxName(2, row)))) box->setSelected(chosen);
}

// Switches the panels only. tabType_ stays as constructed, so a different value passed here does
// not change what confirm returns.
void CampPartSelectAlertDialog::setTabType(int tabType) {
    setShown(field("funPanel1"), tabType != 2);
    setShown(field("funPanel2"), tabType == 2);
}

void CampPartSelectAlertDialog::confirmButtonClick() {
    // The callback runs while the dialog is still open. With a tab type outside 1 to 3 nothing is
    // reported and the dialog just closes.
    if (callback_) {
        if (isMultiple())
            callback_(selectTypes_);
        else if (tabType_ == 1 || tabType_ == 3)
            callback_(selectType_);
    }
    close();
}

void CampPartSelectAlertDialog::cancleButtonClick() {
    close();
}
