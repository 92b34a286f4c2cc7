#include <gtest/gtest.h>

#include "engine/core/ResetRegistry.h"
#include "support/FreshProcess.h"

namespace {

// Each test runs between two fresh starts, so that nothing one test leaves reaches the next.
class FreshStarts : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { testing_support::startFresh(); }
    void OnTestEnd(const testing::TestInfo&) override { testing_support::startFresh(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStarts);
    int result = RUN_ALL_TESTS();
    // Nothing of the last test is left for the program's own end to take apart.
    engine::ResetRegistry::resetAll();
    return result;
}
