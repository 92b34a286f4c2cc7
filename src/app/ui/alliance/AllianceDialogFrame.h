#pragma once
// What the two full-screen alliance dialogs (the own alliance's and the join dialog) share: the frame's
// title "alliance" and its close button closing the dialog, the explanation link fitted to its title, and
// the explanation box the link opens (a box without buttons, closed by its own close control).

namespace engine {
class Button;
}
class BaseDialog;
class BaseUi;

namespace AllianceDialogFrame {

// `frame` is the dialog's nested CommonNewUi; nothing when the layout lacks it.
void setUp(BaseDialog& dialog, BaseUi* frame);
// After the link's title was set: its title's width plus 10 by its height plus 5.
void fitLink(engine::Button* link);
void showExplanation();

}  // namespace AllianceDialogFrame
