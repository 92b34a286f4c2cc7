#pragma once
// Starts every configuration test from clean tables: the resources of a chosen folder (the shipped ones
// unless a test picks a fixture folder), an empty in-memory store, a captured log, no HTTP transport and
// no server time.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/KeyValueStore.h"

class ConfigTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Rebuilds every table and setting from the resources under `root`.
    void useResources(const std::filesystem::path& root);
    static std::filesystem::path shippedResources();

    bool logged(const std::string& part) const;

    std::shared_ptr<engine::MemoryStore> store;
    std::vector<std::string> lines;
};

// Runs a test in a fixed time zone and restores the process's own afterwards.
class InZone {
  public:
    explicit InZone(const char* tz);
    ~InZone();
    InZone(const InZone&) = delete;
    InZone& operator=(const InZone&) = delete;

  private:
    std::string saved_;
    bool had_ = false;
};
