#pragma once
// Something the refresh loops drive while it is registered (RefreshList): `tick` about once a second and
// `fastTick` every frame, each with the seconds passed. A registrant may use either, both or neither.
// One that is destroyed while registered leaves the list first, so the loops never call freed memory.

class Refreshable {
  public:
    Refreshable() = default;
    Refreshable(const Refreshable&) = delete;
    Refreshable& operator=(const Refreshable&) = delete;
    virtual ~Refreshable();

    virtual void tick(double dt) {}
    virtual void fastTick(double dt) {}
};
