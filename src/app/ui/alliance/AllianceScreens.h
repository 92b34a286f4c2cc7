#pragma once
// What the alliance screens hand the layers below them, once a process (the app's `connectLayers`): the
// Alliance model's hooks (the information tab's log reload, the join dialog's close, the chat server's
// login into the alliance channel and its quit) and the alliance opener of `BaseDialog::openDialogUi`.

namespace AllianceScreens {

// The name the alliance opener is installed under (DialogOpener): no dialog class, since the dialog it
// opens depends on the player's alliance.
inline constexpr const char* kOpener = "AllianceOpener";

void connect();
// The alliance opener: fetches the player's alliance state, then opens the own-alliance dialog for a
// member of an alliance and the join dialog for anyone else. A refused fetch opens nothing.
void open();

}  // namespace AllianceScreens
