#pragma once
// The refresh list of the client: the screens, dialogs, cells, list views and scenes whose `tick` and
// `fastTick` the central object's two loops call (its `addNeedRefresh`, `removeFromNeedRefresh`, the
// once-a-second pass and the per-frame pass all work on `shared()`).
//
// An object is on the list at most once. Registrants may add and remove objects, themselves included,
// while a pass walks the list: an object removed during a pass is not called again after its removal,
// and an object added during a pass is first called in the next pass. Adding an object already on the
// list, or removing one that is not on it, changes nothing.

#include <cstddef>
#include <memory>
#include <vector>

class Refreshable;

class RefreshList {
  public:
    static RefreshList& shared();

    // `life`, when given, is the object's owning handle: the object is kept alive while it is called, so
    // that one that closes itself from its own tick finishes the call, and it is passed over once gone.
    void add(Refreshable* object, std::weak_ptr<const void> life = {});
    void remove(Refreshable* object);
    bool contains(const Refreshable* object) const;
    std::size_t size() const;

    // One pass of the once-a-second loop and one of the per-frame loop.
    void tick(double dt);
    void fastTick(double dt);

    // Empties the list: for tests and for the end of the process.
    void clear();

  private:
    struct Entry {
        Refreshable* object;
        std::weak_ptr<const void> life;
        bool tracked;
        bool removed;
    };
    template <class Call>
    void pass(Call call);
    void compact();

    std::vector<Entry> entries_;
    int passDepth_ = 0;
};
