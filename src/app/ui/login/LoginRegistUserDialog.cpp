/*
 * Fills the registration fields with random proposals and reads back what they hold.
 * bindLocalString draws a name and a password through digits and writes them into the edit boxes;
 * getResult takes the boxes' present text, so the player's changes win over the proposals.
 */
#include "app/ui/login/LoginRegistUserDialog.h"

#include "app/config/GlobalFunctions.h"
#include "engine/core/Log.h"
#include "engine/core/SecureRandom.h"
#include "engine/ui/EditBox.h"

REGISTER_CLASS(BaseUi, LoginRegistUserDialog);

namespace {

// A proposal's digits; the empty text when the secure source fails, so that nothing guessable is proposed.
std::string digits(long long low, long long high) {
    auto drawn = engine::SecureRandom::current().between(low, high);
    if (!drawn) {
        engine::log("registration: no secure random number; the proposal stays empty");
        return {};
    }
    return std::to_string(*drawn);
}

}  // namespace

LoginRegistUserDialog::LoginRegistUserDialog() : BaseUi(uiPath("login", "LoginRegistUserDialog")) {}

void LoginRegistUserDialog::bindLocalString() {
    setLocalStringForLabel("lbUserName", "username");
    setLocalStringForLabel("lbPassWord", "password");
    const std::string name = digits(kLowestName, kHighestName);
    if (auto* input = field<engine::EditBox>("inputUser")) {
        input->setPlaceHolder(getlocal("inputUserName"));
        // The "r" goes in front of a drawn number, so 123456789 becomes "r123456789"; a failed
        // draw leaves the field empty instead of holding a lone "r".
        input->setText(name.empty() ? name : "r" + name);
    }
    if (auto* input = field<engine::EditBox>("inputPassw")) {
        input->setPlaceHolder(getlocal("inputPassword"));
        input->setText(digits(kLowestPassword, kHighestPassword));
    }
}

LoginRegistUserDialog::Result LoginRegistUserDialog::getResult() const {
    auto text = [this](const char* name) {
        // A missing box, or a field of another type, reads as an empty text.
        auto* input = dynamic_cast<engine::EditBox*>(findField(name));
        return input ? input->text() : std::string();
    };
    return {text("inputUser"), text("inputPassw")};
}
