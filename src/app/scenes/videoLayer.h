#pragma once
// The scene a login ends in for a player without a character: the intro film. For now it only stands in
// the intro's place, so that the login road ends where the new player's game will start.

#include "engine/scene/Scene.h"

class videoLayer : public engine::Scene {};
