/*
 * Registers the dialog under its class name and passes its layout path to the base.
 */
#include "app/ui/alliance/JoinAllianceDialog.h"

REGISTER_CLASS(BaseUi, JoinAllianceDialog);

JoinAllianceDialog::JoinAllianceDialog() : BaseDialog(uiPath("alliance", "JoinAllianceDialog")) {}
