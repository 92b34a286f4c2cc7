#pragma once
// The player's settings: the music and sound-effect switches that the server keeps, the oil and arena
// reminders that the phone keeps, and the account and service buttons (announcements, feedback, change of
// account, the gift code or, for a guest account in an edition that binds accounts, the binding). A
// service button stays hidden while the server switch of its name reads -1.

#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class OptionDialog : public BaseDialog {
  public:
    static constexpr const char* kOilKey = "push_key_oil";
    static constexpr const char* kArenaKey = "push_key_arena";
    static constexpr const char* kOnImage = "ccs/UiImages/common/commonBtn_on_1.png";
    static constexpr const char* kOffImage = "ccs/UiImages/common/commonBtn_off_1.png";
    static constexpr int kSoundEffectType = 1;
    static constexpr int kMusicType = 2;

    OptionDialog();

    // Whether the login plug-in is one of the guest logins that may be bound to a store account.
    static bool isGuestPlugin(const std::string& pluginId);

    void musicBgButtonClick();
    void musicEffectButtonClick();
    void pushOilButtonClick();
    void pushArenaButtonClick();
    void noticeButtonClick();
    void opinionButtonClick();
    void changeAccountButtonClick();
    void giftsButtonClick();
    void bindUserButtonClick();

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void drawSwitches();
    void placeServiceButtons();
    void setAudio(int type, bool on);
    void flipReminder(const std::string& key, const std::string& missing);
};
