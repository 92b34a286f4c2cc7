/*
 * Checks the order in which names come out when some must wait for others. DependencyOrder::of
 * takes a map from each name to the names it needs and returns the order together with any cycle
 * and unknown names, and ok() tells whether there were none of these. Both tests compare whole
 * lists, so ties between names that are free at the same time matter too.
 */
#include "engine/core/DependencyOrder.h"

#include <gtest/gtest.h>

using engine::DependencyOrder;
using Names = std::vector<std::string>;

TEST(DependencyOrder, EachNameComesAfterWhatItDependsOnAndOtherwiseByName) {
    struct Case {
        const char* what;
        std::map<std::string, Names> dependsOn;
        Names order;
    };
    // Of the names that are free, the smallest goes next, and the choice is made anew after each
    // one. With a needing b, and c needing nothing, b goes first and frees a, which then goes
    // ahead of c.
    const Case cases[] = {
        {"nothing depends", {{"c", {}}, {"a", {}}, {"b", {}}}, {"a", "b", "c"}},
        {"a chain against the names", {{"a", {"b"}}, {"b", {"c"}}, {"c", {}}}, {"c", "b", "a"}},
        {"a diamond", {{"a", {"b", "c"}}, {"b", {"d"}}, {"c", {"d"}}, {"d", {}}}, {"d", "b", "c", "a"}},
        {"a name freed goes before later names", {{"a", {"b"}}, {"b", {}}, {"c", {}}}, {"b", "a", "c"}},
        {"a dependency named twice", {{"a", {"b", "b"}}, {"b", {}}}, {"b", "a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto ordered = DependencyOrder::of(c.dependsOn);
        EXPECT_TRUE(ordered.ok());
        EXPECT_EQ(ordered.order, c.order);
    }
}

TEST(DependencyOrder, ACycleAndAnUnknownNameAreToldAndEveryNameStaysInTheOrder) {
    const auto ordered = DependencyOrder::of({{"a", {"b"}}, {"b", {"c"}}, {"c", {"b"}}, {"d", {"ghost"}}});
    EXPECT_FALSE(ordered.ok());
    EXPECT_EQ(ordered.cycle, (Names{"b", "c", "b"}));
    EXPECT_EQ(ordered.unknown, (std::vector<std::pair<std::string, std::string>>{{"d", "ghost"}}));
    // The unknown ghost does not hold d back, so d goes first. Then a, which waits on the cycle
    // without being part of it, follows with b and c in name order.
    EXPECT_EQ(ordered.order, (Names{"d", "a", "b", "c"}));
}
