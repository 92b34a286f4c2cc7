/*
 * Registers the painting pieces table, which is read through the access inherited from TableView.
 */
#include "app/config/gameConfig/paintingpiecesCfg.h"

REGISTER_TABLE(paintingpiecesCfg);
