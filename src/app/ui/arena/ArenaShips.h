#pragma once
// How the arena shows a rival's ships and computer rivals: a computer rival is always named by the text
// "arena_npc_" and its number; a player's ship of quality 5 at refit level 6 shows as quality 6, and its
// name carries "+" and the refit level for levels 1 to 5.

#include <string>

namespace arena {

// The type's quality in tankCfg; 1 for a type that the table lacks.
int typeQuality(const std::string& shipId);
// The quality a player's ship shows at its refit level.
int shipQuality(const std::string& shipId, long long refit);
// The ship's name text, with "+" and the refit level when it is neither 0 nor 6.
std::string shipName(const std::string& shipId, long long refit);
std::string npcName(long long number);

}  // namespace arena
