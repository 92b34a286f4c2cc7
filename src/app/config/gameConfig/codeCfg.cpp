// The result codes of the server's replies with their developer messages; a failed reply shows the language
// text of its code instead. No screen reads it; it is bound as data with the other tables.

#include "app/config/gameConfig/GameConfigStore.h"

REGISTER_TABLE(codeCfg);
