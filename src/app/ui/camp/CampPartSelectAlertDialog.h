#pragma once
// The part filter: a small modal of check boxes that offers a single choice among the part types (option 0
// and the slot types 1 to 4; tab types 1 and 3) or a multiple choice among the quality rows 2 to 4 (tab
// type 2), and hands the choice to its opener's callback on confirm. The multiple choice writes each
// toggle straight into the opener's own record, which the two share, so cancel keeps what was written.
// For medals the quality rows show one number higher (3 to 5) while their keys stay 2 to 4. Nothing in
// the fleet screens opens it; its openers apply the choice themselves.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <variant>

#include "app/core/ui/dialogs/BaseDialog.h"

class CampPartSelectAlertDialog : public BaseDialog {
  public:
    // Row number -> chosen, the opener's own record.
    using SelectTypes = std::map<int, bool>;
    // The single choice (tab types 1 and 3) or the opener's record (tab type 2).
    using Choice = std::variant<std::optional<int>, std::shared_ptr<SelectTypes>>;
    using Callback = std::function<void(const Choice& choice)>;
    static constexpr int kOptions = 5;
    static constexpr int kFirstRow = 2;
    static constexpr int kLastRow = 4;

    CampPartSelectAlertDialog(int tabType, Callback callback, Choice selectType, bool isMedal = false);

    // Records `option`; tab type 2 writes `selected` under it into the opener's record, the others tick
    // its box alone (none when the option is none or outside 0 to 4).
    void setSelectType(std::optional<int> option, bool selected = true);
    // Ticks the quality rows as the record says.
    void setMultiselectType(const std::shared_ptr<SelectTypes>& table);
    void setTabType(int tabType);

    void confirmButtonClick();
    void cancleButtonClick();

    int tabType() const { return tabType_; }
    std::optional<int> selectType() const { return selectType_; }

  protected:
    void init() override;

  private:
    bool isMultiple() const { return tabType_ == 2; }
    void addCallBack();

    int tabType_;
    Callback callback_;
    std::optional<int> selectType_;
    std::shared_ptr<SelectTypes> selectTypes_;
    bool isMedal_;
};
