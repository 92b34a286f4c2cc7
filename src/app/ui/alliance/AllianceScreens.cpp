/*
 * Hands the Alliance model and the dialog opener the callbacks through which they reach screens
 * and chat. `connect` does none of that work itself. The chat hooks read the player id and the
 * session values when they are called, so they use those of the current login, not those present
 * at `connect`.
 */
#include "app/ui/alliance/AllianceScreens.h"

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/dialogs/DialogOpener.h"
#include "app/models/Alliance.h"
#include "app/models/Player.h"
#include "app/network/ChatServerMessages.h"
#include "app/network/base.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/alliance/controller/AllianceController.h"
#include "app/ui/alliance/controller/AllianceRefreshTarget.h"

namespace AllianceScreens {

void connect() {
    Alliance::setHooks({
        .reloadLog = [] { AllianceRefreshTarget::refreshPanel("AllianceMyAllianceCardUi"); },
        .closeJoinDialog =
            [] {
                // The join dialog may not be open when the model calls this, and then nothing
                // happens.
                if (auto join = BaseDialog::getDialogForName("AllianceJoinDialog")) join->close();
            },
        // The login carries the player's alliance id as its channel: the same reply's player record holds
        // the new one by now.
        .chatLogin =
            [] {
                const Base& b = base();
                ChatServerMessages::instance().chatServerLogin(Player::instance().uid(), held(b.access_token),
                                                               held(b.logints), 0);
            },
        .chatLogout =
            [] {
                const Base& b = base();
                ChatServerMessages::instance().chatServerLogout(Player::instance().uid(),
                                                                held(b.access_token), held(b.logints));
            },
    });
    // The opener's arguments are ignored, since the model decides which dialog comes up.
    DialogOpener::install(kOpener, [](const nlohmann::json&) { open(); });
}

void open() {
    AllianceController::instance().initAlliance([] {
        // The model is read inside the callback, after the fetch. Read before it, the choice would
        // rest on the state from before the fetch. An empty own-alliance record means the player
        // has no alliance.
        SceneDialogs::open(Alliance::instance().getAlianceMe().empty() ? "AllianceJoinDialog"
                                                                       : "AllianceMyAllianceDialog");
    });
}

}  // namespace AllianceScreens
