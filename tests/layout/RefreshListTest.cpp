/*
 * Pins down the order in which the shared refresh list calls its objects, and what happens when
 * they join, leave or die during a pass. Each Probe writes its calls to a log, and its onFast hook
 * changes the list from inside the call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/core/ui/RefreshList.h"
#include "app/core/ui/Refreshable.h"

namespace {

struct Probe : Refreshable {
    Probe(std::string name, std::vector<std::string>* log) : name(std::move(name)), log(log) {}
    void tick(double) override { log->push_back(name + " tick"); }
    void fastTick(double) override {
        log->push_back(name + " fast");
        if (onFast) onFast();
    }
    std::string name;
    std::vector<std::string>* log;
    std::function<void()> onFast;
};

class RefreshListTest : public ::testing::Test {
  protected:
    void SetUp() override { list.clear(); }
    void TearDown() override { list.clear(); }
    // The list is shared by the whole process and keeps pointers to objects local to a test, so it
    // is emptied before and after each one.
    RefreshList& list = RefreshList::shared();
    std::vector<std::string> log;
};

TEST_F(RefreshListTest, ObjectsAreOnTheListOnceAndRemovingAStrangerChangesNothing) {
    Probe a("a", &log), b("b", &log);
    list.add(&a);
    list.add(&a);
    list.remove(&b);
    EXPECT_EQ(list.size(), 1u);
    list.tick(1);
    list.fastTick(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"a tick", "a fast"}));
    Refreshable neither;
    // The base class can be registered as it is; its calls do nothing.
    list.add(&neither);
    list.fastTick(0.1);
    EXPECT_EQ(list.size(), 2u);
}

TEST_F(RefreshListTest, ChangesDuringAPassTakeEffectAsTheLoopsRequire) {
    Probe a("a", &log), b("b", &log), c("c", &log), late("late", &log);
    // a removes b, which comes later in the pass, and adds late; c removes itself.
    a.onFast = [&] {
        list.remove(&b);
        list.add(&late);
    };
    c.onFast = [&] { list.remove(&c); };
    list.add(&a);
    list.add(&b);
    list.add(&c);
    list.fastTick(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"a fast", "c fast"}));
    log.clear();
    // Without the hook, the second pass shows just what the first left behind: b and c are gone
    // and late has its first turn.
    a.onFast = nullptr;
    list.fastTick(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"a fast", "late fast"}));
}

TEST_F(RefreshListTest, AnObjectRemovedAndAddedAgainInOnePassWaitsForTheNext) {
    Probe a("a", &log), b("b", &log);
    a.onFast = [&] {
        list.remove(&b);
        list.add(&b);
    };
    list.add(&a);
    list.add(&b);
    list.fastTick(0.1);
    // Adding b again makes it a newcomer, which the running pass skips although b stands on the
    // list.
    EXPECT_EQ(log, (std::vector<std::string>{"a fast"}));
    EXPECT_EQ(list.size(), 2u);
}

TEST_F(RefreshListTest, ARegistrantThatDestroysItselfDuringItsCallIsKeptAliveUntilTheCallEnds) {
    auto owned = std::make_shared<Probe>("self", &log);
    Probe after("after", &log);
    std::weak_ptr<Probe> weak = owned;
    owned->onFast = [&] {
        owned.reset();
        // The list still holds the object for the rest of its call.
        log.push_back(weak.expired() ? "freed" : "alive");
    };
    // The second argument lets the list hold the object during its call. The running hook is a
    // member of that object, so freeing it midway would destroy the hook while it runs.
    list.add(owned.get(), owned);
    list.add(&after);
    list.fastTick(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"self fast", "alive", "after fast"}));
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(list.size(), 1u);
}

TEST_F(RefreshListTest, ARegistrantDestroyedWhileRegisteredLeavesTheList) {
    {
        Probe gone("gone", &log);
        list.add(&gone);
    }
    // Nothing called remove: the object's own destruction takes it off the list, so no dangling
    // pointer is left for the next pass.
    EXPECT_EQ(list.size(), 0u);
    list.fastTick(0.1);
    EXPECT_TRUE(log.empty());
}

}  // namespace
