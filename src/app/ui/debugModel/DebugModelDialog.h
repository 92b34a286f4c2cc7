#pragma once
// The engineering mode's dialog for testers, opened from the login scene's hidden entry (development and
// test builds only). It looks up a player's account name at the gate by zone and player id and prepares
// the login screen's account panel with it, deletes the downloaded updates, switches the error tips and
// the tutorial's skip buttons, shows the frame rate, sends a local test push and, in the development build,
// chooses the edition to start with next time (ChangeLanguageUi). Its texts are fixed English.
//
// The looked-up name is taken only as one line of at most 64 printable characters; anything else leaves the
// field as a failed lookup does, and an answer after the dialog closed is dropped.

#include <memory>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

namespace engine {
class EditBox;
}

class DebugModelDialog : public BaseDialog {
  public:
    static constexpr int kFieldFontSize = 30;
    static constexpr std::size_t kMaxNameCharacters = 64;
    static constexpr const char* kZoneKey = "DEBUG_MODEL_ZONEID";
    static constexpr const char* kUidKey = "DEBUG_MODEL_UID";
    static constexpr const char* kErrorTipsKey = "_ERROR_TIPS_ENABLED_";
    static constexpr const char* kPlatIdKey = "DEBUGMODEL_PLATID";

    DebugModelDialog();

    // Stores the edition for the next start and names its language.
    void setGamePlatId(const std::string& id);
    // Whether a looked-up answer may become the account name.
    static bool isAccountName(const std::string& text);

    engine::EditBox* zoneIdTextField() const { return zoneIdTextField_.get(); }
    engine::EditBox* uidTextField() const { return uidTextField_.get(); }
    engine::EditBox* outIdTextField() const { return outIdTextField_.get(); }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    std::shared_ptr<engine::EditBox> createField(const char* holder, const std::string& placeholder,
                                                 const std::string& text);
    void showLanguage(const std::string& platId);
    void uidToOutIdButtonClick();
    void loginButtonClick();
    void deleteUpdateButtonClick();
    void errorTipsButtonClick();
    void showFPSButtonClick();
    void pushTestButtonClick();
    void openJOLButtonClick();
    void changeLanguageButtonClick();

    std::shared_ptr<engine::EditBox> zoneIdTextField_, uidTextField_, outIdTextField_;
};
