// The opener forms of the common dialog frames, which stand below the development layer: each frame
// alone, titled with the text of its one argument.

#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/core/ui/dialogs/CommonDialogFrame3Ui.h"
#include "app/core/ui/dialogs/CommonDialogFrame7Ui.h"
#include "app/dev/DevTitledFrame.h"

namespace {
const DevOpener frame1{"CommonDialogFrame1Ui", devTitledFrame<CommonDialogFrame1Ui>()};
const DevOpener frame3{"CommonDialogFrame3Ui", devTitledFrame<CommonDialogFrame3Ui>()};
const DevOpener frame7{"CommonDialogFrame7Ui", devTitledFrame<CommonDialogFrame7Ui>()};
}  // namespace
