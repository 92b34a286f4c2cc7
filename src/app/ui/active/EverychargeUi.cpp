#include "app/ui/active/EverychargeUi.h"

#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, EverychargeUi);

EverychargeUi::EverychargeUi() : BaseUi(uiPath("active", "EverychargeUi")) {}
