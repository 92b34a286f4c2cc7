/*
 * Checks that a registry turns a name and arguments into an object of a registered class, or into
 * nothing when the name, base type or arguments do not fit. Small shape classes stand for the
 * different ways of being made, and each leaves a trace in its fields that tells which way was
 * taken. Most tests use a registry of their own, while the last two use the program-wide one,
 * filled by the registrars at namespace scope before main runs. Whoever changes that shared
 * registry must restore its built-in classes afterwards, because other tests depend on them.
 */
#include "engine/core/ClassRegistry.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"

using engine::ClassRegistry;

namespace {
struct Shape {
    virtual ~Shape() = default;
    int size = 0;
    std::string label;
    // False unless the factory went through make, so it tells the two-step path from a plain
    // constructor call.
    bool twoStep = false;
};
struct Square : Shape {
    explicit Square(int s, std::optional<std::string> l = std::nullopt) {
        size = s;
        // "none" marks an optional argument that did not arrive, which an empty label could not
        // show.
        label = l.value_or("none");
    }
};
// Made in two steps, like a screen: the registry goes through its `make`.
struct Built : Shape {
    template <class T, class... Args>
    static std::shared_ptr<T> make(Args&&... args) {
        auto made = std::make_shared<T>(std::forward<Args>(args)...);
        made->twoStep = true;
        return made;
    }
};
// Made by its `create`, which does more than the constructor.
struct Created : Shape {
    static std::shared_ptr<Created> create(const std::string& l) {
        auto made = std::make_shared<Created>();
        made->label = "created " + l;
        return made;
    }
};
struct Panel {
    int children = 0;
};
struct Other {};

std::shared_ptr<Shape> intoPanel(Panel& panel, double size) {
    ++panel.children;
    auto shape = std::make_shared<Shape>();
    shape->size = static_cast<int>(size);
    return shape;
}
}  // namespace

// The registration line of a class, as feature code writes it next to its class.
REGISTER_CLASS(Shape, Square, int, std::optional<std::string>);

namespace {
struct Circle : Shape {};
struct Triangle : Shape {};
// Circle is registered under two names on purpose, so that no single name can be called its own.
const engine::ClassRegistrar<Shape, Circle> circle{"Circle"};
const engine::ClassRegistrar<Shape, Circle> alsoRound{"Round"};
const engine::ClassRegistrar<Shape, Triangle> triangle{
    "Triangle", [](const nlohmann::json&) -> std::shared_ptr<Shape> { return std::make_shared<Triangle>(); }};
// Only the base type is given here, so the registrar never learns which class the factory makes.
// This is why Created has no name of its own in the last test.
const engine::ClassRegistrar<Shape> created{"Created", &Created::create};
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
    // A registry made locally starts empty, so the Circle registered above is unknown to it.
    EXPECT_FALSE(r.create<Shape>("Circle"));
    // Without arguments the factory throws, and create has to turn that exception into an empty
    // pointer.
    EXPECT_FALSE(r.create<Shape>("Square"));
    r.remove("Square");
    EXPECT_FALSE(r.has("Square"));
}

TEST(ClassRegistry, TheStandardFactoryConvertsTheArgumentListOrRefusesIt) {
    ClassRegistry r;
    r.add<Shape>("Square", ClassRegistry::factory<Shape, Square, int, std::optional<std::string>>());
    r.add<Shape>("Built", ClassRegistry::factory<Shape, Built>());
    r.add<Shape>("Created", ClassRegistry::factory<Shape, Created, std::string>());

    // The size and label count only for rows that are made, since the loop skips them for refused
    // ones. A null or missing second argument leaves the optional empty, surplus arguments are
    // ignored, and an object is accepted only where the class takes no arguments, as Built does.
    struct Case {
        const char* name;
        nlohmann::json args;
        bool made;
        int size;
        std::string label;
    } cases[] = {
        {"Square", {3, "big"}, true, 3, "big"},
        {"Square", {3}, true, 3, "none"},
        {"Square", {3, nullptr}, true, 3, "none"},
        {"Square", {3, "big", "ignored"}, true, 3, "big"},
        {"Square", nlohmann::json::array(), false, 0, ""},
        {"Square", {"three"}, false, 0, ""},
        {"Square", {{"size", 3}}, false, 0, ""},
        {"Square", nlohmann::json::object(), false, 0, ""},
        {"Built", nlohmann::json::object(), true, 0, ""},
        {"Created", {"here"}, true, 0, "created here"},
    };
    std::vector<std::string> lines;
    // The sink writes into a local vector by reference, so it is replaced before the vector goes
    // out of scope.
    engine::Log::setSink([&](const std::string& line) { lines.push_back(line); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + (" " + c.args.dump()));
        lines.clear();
        auto shape = r.create<Shape>(c.name, c.args);
        ASSERT_EQ(shape != nullptr, c.made);
        if (!c.made) {
            // The lines are cleared for every case, so a refusal must log exactly one line of its
            // own.
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_NE(lines[0].find(std::string("class ") + c.name + " could not be made"),
                      std::string::npos);
            continue;
        }
        EXPECT_EQ(shape->size, c.size);
        EXPECT_EQ(shape->label, c.label);
        EXPECT_EQ(shape->twoStep, std::string(c.name) == "Built");
    }
    engine::Log::setSink({});
}

TEST(ClassRegistry, AClassRegisteredWithCppArgumentsIsMadeOnlyWithThoseTypes) {
    ClassRegistry r;
    r.addWith<Shape, Panel&, double>("IntoPanel", &intoPanel);
    Panel panel;
    // The argument types are spelled out and must match those of the registration. The 12 is an
    // int, but it is converted to double before the lookup's factory is called.
    auto shape = r.createWith<Shape, Panel&, double>("IntoPanel", panel, 12);
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->size, 12);
    EXPECT_EQ(panel.children, 1) << "the argument is the caller's panel, not a copy";

    std::vector<std::string> lines;
    engine::Log::setSink([&](const std::string& line) { lines.push_back(line); });
    // An int in place of the double is refused, although C++ could convert it. The extra
    // parentheses keep the commas in the template list from splitting the macro's argument.
    EXPECT_FALSE((r.createWith<Shape, Panel&, int>("IntoPanel", panel, 12)));
    EXPECT_FALSE(r.create<Shape>("IntoPanel", nlohmann::json::array({12})));
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("registered with other arguments"), std::string::npos);
    engine::Log::setSink({});
    // Still 1, so neither refused call reached the function.
    EXPECT_EQ(panel.children, 1);
}

TEST(ClassRegistry, RestoringGoesBackToTheBuiltInClassesAndNotesDuplicates) {
    ClassRegistry r;
    r.addBuiltIn<Shape, const nlohmann::json&>("Square", ClassRegistry::factory<Shape, Square, int>());
    r.add<Shape>("Extra", ClassRegistry::factory<Shape, Built>());
    // An ordinary add replaces the built-in entry of the same name without counting as a
    // duplicate. Restoring then drops both the replacement and the extra class, so Square takes a
    // size again.
    r.add<Shape>("Square", ClassRegistry::factory<Shape, Built>());
    EXPECT_TRUE(r.create<Shape>("Square")->twoStep) << "a test may stand in for a built-in class";
    r.restoreBuiltIns();
    EXPECT_FALSE(r.has("Extra"));
    EXPECT_EQ(r.create<Shape>("Square", nlohmann::json::array({5}))->size, 5);
    r.remove("Square");
    r.restoreBuiltIns();
    EXPECT_TRUE(r.has<Shape>("Square"));
    EXPECT_TRUE(r.duplicateBuiltIns().empty());

    // Only a second built-in registration under a taken name is noted as a duplicate.
    r.addBuiltIn<Shape, const nlohmann::json&>("Square", ClassRegistry::factory<Shape, Built>());
    EXPECT_EQ(r.duplicateBuiltIns(), std::vector<std::string>{"Square"});
}

TEST(ClassRegistry, TheRegistrationLineRegistersTheClassBeforeTheProgramStarts) {
    auto& registry = ClassRegistry::instance();
    EXPECT_TRUE(registry.has<Shape>("Square"));
    auto square = registry.create<Shape>("Square", nlohmann::json::array({7, "seven"}));
    ASSERT_TRUE(square);
    EXPECT_EQ(square->label, "seven");
}

TEST(ClassRegistry, AClassRegisteredUnderOneNameTakesItAsItsOwn) {
    auto& registry = ClassRegistry::instance();
    // The lookup goes from the concrete type to its name, and gives a result only if that type is
    // known under exactly one.
    EXPECT_EQ(registry.builtInName(typeid(Square)), "Square");
    EXPECT_EQ(registry.builtInName(typeid(Triangle)), "Triangle") << "a registrar that names its factory";
    EXPECT_TRUE(registry.create<Shape>("Triangle"));
    EXPECT_EQ(registry.builtInName(typeid(Circle)), std::nullopt) << "registered under two names";
    EXPECT_EQ(registry.builtInName(typeid(Created)), std::nullopt) << "registered through its factory alone";
    EXPECT_EQ(registry.builtInName(typeid(Shape)), std::nullopt);

    registry.remove("Square");
    EXPECT_EQ(registry.builtInName(typeid(Square)), "Square") << "names a test removes stay the class's own";
    // The removal above changed the program-wide registry, and the previous test needs Square in
    // it. Restoring keeps the tests independent of the order in which they run.
    registry.restoreBuiltIns();
}
