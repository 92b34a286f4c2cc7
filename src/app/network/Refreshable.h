#pragma once
// An object of the central object's refresh list (screens, lists, scroll views, the main scene): `tick`
// about once a second with the seconds passed, `fastTick` every frame with the seconds since the last
// one. Either may be left as it is, doing nothing.

class Refreshable {
  public:
    virtual ~Refreshable() = default;
    virtual void tick(double dt) {}
    virtual void fastTick(double dt) {}
};
