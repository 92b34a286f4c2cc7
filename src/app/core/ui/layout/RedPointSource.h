#pragma once
// Where layout badges read their keys: the red-point tree installs itself here. A badge node (a design
// name beginning "REDPOINT_") shows exactly while its key is set, from the moment it enters the scene until
// it leaves; with no source installed every badge stays hidden.

#include <functional>
#include <memory>
#include <string>

class RedPointSource {
  public:
    using Listener = std::function<void(bool set)>;
    using SubscriptionId = unsigned long;

    virtual ~RedPointSource() = default;

    virtual bool isSet(const std::string& key) const = 0;
    // Calls `listener` with the key's new value each time it changes, until unsubscribed.
    virtual SubscriptionId subscribe(const std::string& key, Listener listener) = 0;
    virtual void unsubscribe(SubscriptionId id) = 0;

    // The installed source, or nullptr.
    static std::shared_ptr<RedPointSource> current();
    // Passing nullptr uninstalls, so a test can start clean.
    static void install(std::shared_ptr<RedPointSource> source);
};
