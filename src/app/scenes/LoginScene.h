#pragma once
// The scene the start-up loader and the logout reset hand over to. For now it only stands in the
// login screen's place, so that start-up ends where the login will start.

#include "engine/scene/Scene.h"

class LoginScene : public engine::Scene {};
