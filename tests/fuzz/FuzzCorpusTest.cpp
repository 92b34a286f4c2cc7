// Every fuzz target (fuzz/targets) over its seeds: the fixtures it names and its corpus folder, which holds
// the reproducers of faults found before. Built by the project's own compiler, so a fault once fixed stays
// fixed where no fuzzer is at hand. A seed that breaks a target's property, or a target without seeds,
// fails its case, naming the file.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "FuzzTarget.h"

namespace {

class FuzzCorpusTest : public testing::TestWithParam<std::string> {
  protected:
    void SetUp() override { fuzz::setUpClient(); }
    void TearDown() override { fuzz::setFailureHandler({}); }
};

TEST_P(FuzzCorpusTest, EverySeedKeepsTheTargetsProperties) {
    const fuzz::Target* target = fuzz::Targets::find(GetParam());
    ASSERT_NE(target, nullptr);
    const auto seeds = fuzz::seedFiles(*target);
    ASSERT_FALSE(seeds.empty()) << "a target without seeds tests nothing here";
    std::string current;
    fuzz::setFailureHandler(
        [&current](const std::string& what) { ADD_FAILURE() << current << ": " << what; });
    for (const auto& seed : seeds) {
        current = seed;
        std::ifstream in(std::string(FLEET_SOURCE_DIR) + "/" + seed, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        target->run(bytes.str());
    }
}

std::vector<std::string> targetNames() {
    std::vector<std::string> names;
    for (const auto& target : fuzz::Targets::all())
        names.push_back(target.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpusTest, testing::ValuesIn(targetNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
