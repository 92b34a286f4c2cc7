// The development openers of the common dialog frames of the screen base, titled as the dialogs they frame
// title them.

#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/core/ui/dialogs/CommonDialogFrame3Ui.h"
#include "app/core/ui/dialogs/CommonDialogFrame7Ui.h"
#include "app/dev/DevTitledFrame.h"

namespace {

const DevOpener frame1{"CommonDialogFrame1Ui", devTitledFrame<CommonDialogFrame1Ui>()};
const DevOpener frame3{"CommonDialogFrame3Ui", devTitledFrame<CommonDialogFrame3Ui>()};
const DevOpener frame7{"CommonDialogFrame7Ui", devTitledFrame<CommonDialogFrame7Ui>()};

}  // namespace
