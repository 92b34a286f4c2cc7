#include "engine/core/ClassRegistry.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

using engine::ClassRegistry;

namespace {
struct Shape {
    virtual ~Shape() = default;
    int size = 0;
};
struct Square : Shape {
    explicit Square(int s) { size = s; }
};
struct Other {};
}  // namespace

TEST(ClassRegistry, MakesRegisteredClassesWithTheirArguments) {
    ClassRegistry r;
    r.add<Shape>("Square", [](const nlohmann::json& args) {
        if (!args.is_array() || args.empty()) throw std::invalid_argument("Square needs a size");
        return std::make_shared<Square>(args[0].get<int>());
    });
    auto sq = r.create<Shape>("Square", nlohmann::json::array({4}));
    ASSERT_TRUE(sq);
    EXPECT_EQ(sq->size, 4);
    EXPECT_TRUE(r.has("Square"));
    EXPECT_TRUE(r.has<Shape>("Square"));
    EXPECT_FALSE(r.has<Other>("Square"));
    // a wrong base type, an unknown name and a refused argument list all give nothing
    EXPECT_FALSE(r.create<Other>("Square", nlohmann::json::array({4})));
    EXPECT_FALSE(r.create<Shape>("Circle"));
    EXPECT_FALSE(r.create<Shape>("Square"));
    r.remove("Square");
    EXPECT_FALSE(r.has("Square"));
}

TEST(ClassRegistry, AResetReturnsToTheClassesOfTheFirstReset) {
    ClassRegistry r;
    auto square = [](const nlohmann::json&) { return std::make_shared<Square>(1); };
    r.add<Shape>("Square", square);
    r.reset();  // as the program starts: what registered itself so far stays
    r.add<Shape>("Cube", square);
    r.remove("Square");
    r.reset();
    EXPECT_TRUE(r.has<Shape>("Square"));
    EXPECT_FALSE(r.has("Cube"));
}
