#include "app/ui/common/CommonEscDialog.h"

void CommonEscDialog::bindLocalString() {
    setLocalStringForLabel("descLabel", "esc_Confirm");
}
