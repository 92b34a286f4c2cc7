/*
 * Registers the thirty-day log-in rewards under a data name that differs from the class name.
 */
#include "app/config/gameConfig/openServiceCfg.h"

// The second argument names the data, since `tableName` here is not the file's name.
REGISTER_TABLE(openServiceCfg, "eventOpenserviceCfg");
