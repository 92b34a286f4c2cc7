#pragma once
// Two small frame-5 dialogs that show one sign-in reward large, with the VIP level it needs, and one
// button that closes them: `GetSingleItemDialog` announces a reward received, `ShowsSignItemTipDialog`
// shows a sign-in day's reward for a look. What they show is fixed when they are made. `SingleItemDialog`
// is what the two share: the layout contract (`commonDialogFrame5Ui`, `bgImage`, `vipDescLabel`,
// `confirmButton`) and the page it fills.

#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class SingleItemDialog : public BaseDialog {
  public:
    static constexpr double kIconScale = 1.5;

    // The VIP line: "from VIP n" above 0, empty otherwise.
    static std::string vipLine(long long vip);

  protected:
    explicit SingleItemDialog(std::string filePath);
    // Fills the page: the frame's title, the reward's cell centred on the picture area, the VIP line and
    // the button's title.
    void initPage(const std::string& title, const std::string& reward, long long vip,
                  const std::string& buttonKey);
    void confirmButtonClick() { close(); }
};

class GetSingleItemDialog : public SingleItemDialog {
  public:
    GetSingleItemDialog(long long vip, std::string rewardString);

  protected:
    void init() override;

  private:
    long long vip_;
    std::string data_;
};
