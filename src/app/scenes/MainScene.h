#pragma once
// The scene a login ends in for a player who has a character. For now it only stands in the main
// scene's place, so that the login road ends where the game will go on.

#include "engine/scene/Scene.h"

class MainScene : public engine::Scene {};
