#pragma once
// The device's small persistent settings: text and whole numbers by key. Values set are seen at once by
// later reads; `flush` makes them survive the process.

#include <map>
#include <memory>
#include <string>

namespace engine {

class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;

    virtual std::string getString(const std::string& key, const std::string& fallback = "") const = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    virtual bool contains(const std::string& key) const = 0;
    virtual void remove(const std::string& key) = 0;
    virtual void flush() = 0;

    // Whole numbers and flags are kept as their decimal text.
    long long getInteger(const std::string& key, long long fallback = 0) const;
    void setInteger(const std::string& key, long long value);
    bool getBool(const std::string& key, bool fallback = false) const;
    void setBool(const std::string& key, bool value);

    // The store in force for the process; an in-memory one until another is installed.
    static KeyValueStore& current();
    static void install(std::shared_ptr<KeyValueStore> store);
};

class MemoryStore : public KeyValueStore {
  public:
    std::string getString(const std::string& key, const std::string& fallback = "") const override;
    void setString(const std::string& key, const std::string& value) override;
    bool contains(const std::string& key) const override;
    void remove(const std::string& key) override;
    void flush() override {}

  private:
    std::map<std::string, std::string> values_;
};

}  // namespace engine
