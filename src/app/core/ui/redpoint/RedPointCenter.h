#pragma once
// The red-point tree: one flag per badge key, which data models and screens set and badges show. A parent
// key lights when one of its children lights and darkens when its last lit child goes dark; every change of
// a key is told to that key's listeners at once, before its parent changes. A key never set reads false
// and has no stored value, so a first set to false still counts as a change.
//
// One center lives for the run; it installs itself as the layouts' badge source when first used.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/core/ui/layout/RedPointSource.h"
#include "engine/core/Scheduler.h"

class RedPointCenter : public RedPointSource {
  public:
    // The run's center, made and installed on first use.
    static RedPointCenter& instance();
    // Drops the center with its values, listeners and delayed changes; the next use makes another.
    static void reset();

    RedPointCenter();
    ~RedPointCenter() override;

    void set(const std::string& key, bool value);
    bool get(const std::string& key) const;
    // `set(key, value)` after `delay` seconds on the global scheduler, replacing the key's pending change.
    void setValueDelay(const std::string& key, bool value, double delay);
    void stopScheduler(const std::string& key);
    bool hasPendingChange(const std::string& key) const { return schedulerHandlers_.count(key) != 0; }

    SubscriptionId addEventListener(const std::string& key, Listener listener) {
        return subscribe(key, std::move(listener));
    }
    void removeEventListener(SubscriptionId id) { unsubscribe(id); }

    // The key's parent in the tree, or empty.
    static std::string parentOf(const std::string& key);
    static const std::vector<std::string>& childrenOf(const std::string& key);

    bool isSet(const std::string& key) const override { return get(key); }
    SubscriptionId subscribe(const std::string& key, Listener listener) override;
    void unsubscribe(SubscriptionId id) override;

  private:
    struct Subscription {
        std::string key;
        std::shared_ptr<Listener> listener;
    };
    void dispatch(const std::string& key, bool value);

    std::map<std::string, bool> keys_;
    std::map<std::string, engine::Scheduler::TimerId> schedulerHandlers_;
    std::map<SubscriptionId, Subscription> listeners_;
    SubscriptionId nextId_ = 1;
};
