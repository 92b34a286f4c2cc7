#pragma once
// What the store is told of the logged-in player, built from the player model and the session.

#include <string>

#include "app/platform/PlatformHelper.h"

// Builds the record for the login type ("0" login, "1" new character, "2" level reached); only Android's
// store is handed it. Returns the record.
LoginUserInfo setLoginUserInfo(const std::string& loginType);
