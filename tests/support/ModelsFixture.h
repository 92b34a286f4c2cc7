#pragma once
// A clean client for each test: the shipped game data tables bound for one edition, every model and
// service at its start state, a fresh local storage that counts its writes and flushes, and hooks that
// record the toasts.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/storage/KeyValueStore.h"

class CountingStore : public engine::MemoryStore {
  public:
    void setString(const std::string& key, const std::string& value) override {
        ++writes;
        MemoryStore::setString(key, value);
    }
    void flush() override { ++flushes; }
    int writes = 0;
    int flushes = 0;
};

class ModelsTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Rebinds the shipped tables for the edition of `channel`.
    void loadTables(const std::string& channel = "");

    std::shared_ptr<CountingStore> storage;
    std::vector<std::string> toasts;
    long long now = 1'000'000;
};
