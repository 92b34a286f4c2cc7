#pragma once
// A fresh start and log capture for each text test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/media/FontCache.h"
#include "engine/storage/FileUtils.h"
#include "support/FreshProcess.h"

namespace text_test {

class TextTest : public ::testing::Test {
  protected:
    // In the constructor, so that fixtures may take fonts in their member initialisers.
    TextTest() {
        engine::Log::setSink([this](const std::string& line) { logs.push_back(line); });
    }
    ~TextTest() override { testing_support::startFresh(); }

    // How many logged lines mention `word`.
    int logsMentioning(const std::string& word) const {
        int n = 0;
        for (const auto& line : logs)
            n += line.find(word) != std::string::npos;
        return n;
    }

    engine::FontCache& cache = engine::FontCache::instance();
    std::vector<std::string> logs;
};

}  // namespace text_test
