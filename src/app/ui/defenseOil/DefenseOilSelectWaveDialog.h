#pragma once
// Asks up to which wave a sweep shall run: a box of at most three characters that opens with the highest
// wave a sweep may reach. The confirm checks the number against the waves the player may sweep, read
// afresh from the defence record (the next wave to fight up to `maxDefense`, both included), and hands it to
// the caller, which decides whether the box closes.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

namespace engine {
class EditBox;
}

class DefenseOilSelectWaveDialog : public BaseDialog {
  public:
    using Callback = std::function<void(DefenseOilSelectWaveDialog& dialog, long long wave)>;
    static constexpr int kMaxCharacters = 3;
    static constexpr const char* kBoxPicture = "#ccs/UiImages/image9/commonPanel_TxtBg_WinGouMaiDaoJu_1.png";

    explicit DefenseOilSelectWaveDialog(Callback callback);

    void okButtonClick();
    void cancelButtonClick() { close(); }

    // A whole number of digits only; nothing for a sign, a fraction, letters or no text.
    static std::optional<long long> waveOf(const std::string& text);

    engine::EditBox* editBox() const { return editBox_.get(); }

  protected:
    void init() override;

  private:
    Callback callback_;
    std::shared_ptr<engine::EditBox> editBox_;
};
