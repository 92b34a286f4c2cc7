#include "app/core/ui/RefreshList.h"

#include <algorithm>

#include "app/core/ui/Refreshable.h"

Refreshable::~Refreshable() {
    RefreshList::shared().remove(this);
}

RefreshList& RefreshList::shared() {
    // Never destroyed: registrants that outlive static destruction still find the list when they leave it.
    static RefreshList* list = new RefreshList;
    return *list;
}

void RefreshList::add(Refreshable* object, std::weak_ptr<const void> life) {
    if (!object || contains(object)) return;
    const bool tracked = !life.expired();
    entries_.push_back({object, std::move(life), tracked, false});
}

void RefreshList::remove(Refreshable* object) {
    for (auto& e : entries_)
        if (e.object == object) e.removed = true;
    if (passDepth_ == 0) compact();
}

bool RefreshList::contains(const Refreshable* object) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.object == object && !e.removed; });
}

std::size_t RefreshList::size() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; }));
}

template <class Call>
void RefreshList::pass(Call call) {
    ++passDepth_;
    // Entries added during the pass lie past `count` and wait for the next pass; entries are read by index
    // because a call may append to the vector.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        if (entries_[i].removed) continue;
        Refreshable* object = entries_[i].object;
        std::shared_ptr<const void> hold = entries_[i].life.lock();
        if (entries_[i].tracked && !hold) continue;
        call(*object);
    }
    if (--passDepth_ == 0) compact();
}

void RefreshList::tick(double dt) {
    pass([dt](Refreshable& r) { r.tick(dt); });
}

void RefreshList::fastTick(double dt) {
    pass([dt](Refreshable& r) { r.fastTick(dt); });
}

void RefreshList::clear() {
    if (passDepth_ > 0) {
        for (auto& e : entries_)
            e.removed = true;
        return;
    }
    entries_.clear();
}

void RefreshList::compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}
