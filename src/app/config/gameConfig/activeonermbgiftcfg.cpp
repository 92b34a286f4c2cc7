/*
 * Registers the pack table by its class name alone.
 */
#include "app/config/gameConfig/activeonermbgiftcfg.h"

REGISTER_TABLE(activeonermbgiftcfg);
