#pragma once
// The colours in which chat rows and the main screens' chat strips show a message: its channel's colour
// (private, the world's system lines, the world, a camp, an alliance) and the colour of a sender's
// military rank, both from the named colours of commonCfg.

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Geometry.h"

// A named colour of commonCfg; white while the table lacks it.
engine::Color3B chatNamedColour(const char* name);
// The colour of the record's channel and sender.
engine::Color3B chatChannelColour(const nlohmann::json& record);
// The colour of a military rank level.
engine::Color3B chatRankColour(long long rank);
