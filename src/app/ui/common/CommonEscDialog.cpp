#include "app/ui/common/CommonEscDialog.h"

REGISTER_CLASS(BaseUi, CommonEscDialog);

void CommonEscDialog::bindLocalString() {
    setLocalStringForLabel("descLabel", "esc_Confirm");
}
