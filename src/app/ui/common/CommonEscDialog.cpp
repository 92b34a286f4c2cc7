/*
 * Writes the localised exit question into the title label.
 */
#include "app/ui/common/CommonEscDialog.h"

REGISTER_CLASS(BaseUi, CommonEscDialog);

void CommonEscDialog::bindLocalString() {
    setLocalStringForLabel("titleEscLabel", "esc_Confirm");
}
