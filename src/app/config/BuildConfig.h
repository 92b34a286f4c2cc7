#pragma once
// The build's configuration: which build mode and edition this client is, its versions and the design
// size of the screen layouts. The defaults are those of the desktop Linux build; res/config/build.json
// overrides them, and the phone's store SDK replaces the edition key and package version at start-up.

#include <string>

// Build mode: 0 release, 1 release without the lost-player statistics, 2 development build without
// store SDKs.
extern int DEBUG;
// The client version sent with every game-server request.
extern std::string G_Version;
// The running edition's key, the row of platCfg in force.
extern std::string platId;
// The version text of the installed package.
extern std::string packageVersion;
// The device's advertising id where the edition reads one; empty elsewhere.
extern std::string PlatIdfa;
// The design size of the screen layouts, in design units.
extern double CONFIG_VELMORA_DESIGN_WIDTH;
extern double CONFIG_VELMORA_DESIGN_HEIGHT;
// A font that can show any character a player can type.
extern std::string playerTextFont;
// The tutorial takes its steps from the guide table's `lead2` instead of `lead`. Off unless build.json
// sets it; no shipped build does.
extern bool G_UI_B;
// Whether error tips are on: switched by the engineering mode and read from its stored key at start-up.
extern bool _ERROR_TIPS_ENABLED_;

// Sets every value above to its default, as the program starts with them.
void resetBuildConfig();
// Sets every value above to its default, then to what config/build.json holds. In the development
// build an edition key stored by the engineering mode under "DEBUGMODEL_PLATID" replaces the default
// key when platCfg has a row for it; the error tips follow the stored "_ERROR_TIPS_ENABLED_" (1: on).
void loadBuildConfig();

std::string getPlatId();
std::string getPlatVersion();
