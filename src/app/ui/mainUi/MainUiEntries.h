#pragma once
// The feature entries that both main screens' bars offer (the harbour strip of the standard screen and the
// button bar of the harbour screen), kept as one road so that their gates and requests cannot drift apart.

#include <functional>

class GameRequests;

namespace MainUiEntries {

// The camp battle: a level of 0 or a "funCountry" switch that is set and not 1 toasts "unopened"; below the
// level, or outside the battle's open time, the not-open dialog; otherwise "countrybattle.getmapindex", and
// on an accepted reply the hub `ContestDialog`, after which `opened` runs. Nothing is sent on a refusal.
void countryBattle(GameRequests requests, const std::function<void()>& opened = {});

// The camp battle's timed entry: a level of 0 or a "funCountry" switch other than 1 toasts "unopened";
// from the level, "countrybattle.getmapindex" and on an accepted reply the hub on its camp-battle tab;
// below it the not-open dialog.
void campBattle(GameRequests requests);

// The peak war's timed entry: from `serverBattleNeedLevel` the map index, then the hub on its peak-war tab;
// below it nothing.
void peakWar(GameRequests requests);

// The alliance screen after the player's alliance state came: the own alliance for a member, else the
// join dialog; counted as main-screen entry 11.
void openAlliance();

// The arena: "arena.getranksection" with no arguments, and on an accepted reply `ArenaDialog` and the
// tutorial's next step; counted as main-screen entry 10 at the tap.
void arena(GameRequests requests);

}  // namespace MainUiEntries
