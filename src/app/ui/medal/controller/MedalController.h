#pragma once
// The medal feature's controller: whether a line-up position can be improved with medals, which decides
// the red badge beside the fleet camp's medal link, and what the medal area hands the fleet camp once a
// process (`connect`: that rule and the re-pointing of an open medal panel to the shown ship's position).

class MedalController {
  public:
    // True when position 1 to 8 holds a ship and either an open slot of it is empty while an unworn medal
    // that is no experience medal is held, or a medal worn there is below the level cap while medals to
    // feed it are held. False for any other position and for every other state; it never fails.
    static bool checkCanUp(int positionIndex);

    static void connect();
};
