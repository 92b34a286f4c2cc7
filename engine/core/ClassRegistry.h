#pragma once
// Makes objects by class name. Scenes, screens, cells, controllers and tables register a factory under
// their class name; code that must make a class named by data asks here. Each name is bound to the base
// type it was registered with, and a request for another base type finds nothing.
//
// A factory takes its arguments either as a JSON array (what data can name) or as a fixed list of C++
// values (what only code can give: a panel to build into, a callback); a request uses the form and the
// argument types that the class registered with.
//
// Classes register themselves in their own source file, one line next to the class (ClassRegistrar),
// before `main` runs. Those are the registry's built-in entries: `restoreBuiltIns` goes back to them after
// tests have added, replaced or removed names.

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class ClassRegistry {
  public:
    template <class Base>
    using Factory = std::function<std::shared_ptr<Base>(const nlohmann::json& args)>;
    template <class Base, class... Args>
    using FactoryWith = std::function<std::shared_ptr<Base>(Args...)>;

    static ClassRegistry& instance();

    // Binds `name` to `factory`; a second registration of the name replaces the first.
    template <class Base>
    void add(const std::string& name, Factory<Base> factory) {
        addWith<Base, const nlohmann::json&>(name, std::move(factory));
    }
    template <class Base, class... Args>
    void addWith(const std::string& name, std::type_identity_t<FactoryWith<Base, Args...>> factory) {
        put(name, entry<Base, Args...>(std::move(factory)), false);
    }
    // A class's registration of itself (ClassRegistrar). Two classes that claim one name are a fault of the
    // program: the name is noted in `duplicateBuiltIns`, since which of them wins is left to chance.
    template <class Base, class... Args>
    void addBuiltIn(const std::string& name, std::type_identity_t<FactoryWith<Base, Args...>> factory) {
        put(name, entry<Base, Args...>(std::move(factory)), true);
    }

    // A new object of the class `name` with the argument list `args` (a JSON array), or nullptr when the
    // name is not registered for `Base` with a JSON factory or the factory refused the arguments. A
    // refusal (a factory that throws, or one that gives nothing) writes a line to the console.
    template <class Base>
    std::shared_ptr<Base> create(const std::string& name, const nlohmann::json& args) const {
        return createWith<Base, const nlohmann::json&>(name, args);
    }
    template <class Base>
    std::shared_ptr<Base> create(const std::string& name) const {
        return create<Base>(name, noArgs());
    }
    // The same for a class registered with C++ arguments. The caller names `Args` exactly as the class
    // registered them: `createWith<PageView, engine::Node&>("PageView", panel)`.
    template <class Base, class... Args>
    std::shared_ptr<Base> createWith(const std::string& name, std::type_identity_t<Args>... args) const {
        const auto* factory = static_cast<const FactoryWith<Base, Args...>*>(
            find(name, typeid(Base), typeid(FactoryWith<Base, Args...>)));
        if (!factory) return nullptr;
        try {
            auto made = (*factory)(std::forward<Args>(args)...);
            if (!made) madeNothing(name);
            return made;
        } catch (const std::exception& e) {
            refused(name, e.what());
            return nullptr;
        }
    }

    // The JSON factory that makes `T` for base `Base`, the elements of the argument list converted to
    // `Args` in order. A std::optional argument may be missing or null; further elements are ignored; a
    // missing or mistyped one refuses the list. A class with a static `make<T>(...)` (the two-step
    // construction of screens) is made through it, else one with a static `create(...)` giving a `T`
    // through that, any other with std::make_shared.
    template <class Base, class T, class... Args>
    static Factory<Base> factory() {
        return [](const nlohmann::json& args) -> std::shared_ptr<Base> {
            return construct<T, Args...>(args, std::index_sequence_for<Args...>{});
        };
    }

    bool has(const std::string& name) const { return entries_.count(name) != 0; }
    template <class Base>
    bool has(const std::string& name) const {
        auto base = baseOf(name);
        return base && *base == std::type_index(typeid(Base));
    }
    // The base type that `name` is registered with, if it is.
    std::optional<std::type_index> baseOf(const std::string& name) const;
    std::vector<std::string> names() const;
    const std::vector<std::string>& duplicateBuiltIns() const { return duplicates_; }
    // The name under which the class of `type` registered itself (a ClassRegistrar that names the class),
    // when there is exactly one: a class registered under several names, or through a factory alone, has
    // none. Tests that add or remove names leave these alone.
    std::optional<std::string> builtInName(std::type_index type) const;
    void addBuiltInName(std::type_index type, const std::string& name);

    void remove(const std::string& name) { entries_.erase(name); }
    void clear() { entries_.clear(); }
    // Back to the built-in entries: what was added since is gone, what was removed is back.
    void restoreBuiltIns() { entries_ = builtIns_; }

  private:
    struct Entry {
        std::type_index base;
        std::type_index signature;
        std::shared_ptr<const void> factory;
    };

    template <class A>
    struct IsOptional : std::false_type {};
    template <class A>
    struct IsOptional<std::optional<A>> : std::true_type {};

    template <class Base, class... Args>
    static Entry entry(FactoryWith<Base, Args...> factory) {
        return Entry{typeid(Base), typeid(FactoryWith<Base, Args...>),
                     std::make_shared<const FactoryWith<Base, Args...>>(std::move(factory))};
    }

    // How many leading arguments a list must hold: up to the last one that is not optional.
    template <class... Args>
    static constexpr std::size_t requiredCount() {
        std::size_t count = 0;
        std::size_t position = 0;
        ((++position, count = IsOptional<Args>::value ? count : position), ...);
        return count;
    }

    template <class A>
    static A argument(const nlohmann::json& args, std::size_t index) {
        if constexpr (IsOptional<A>::value) {
            if (index >= args.size() || args[index].is_null()) return std::nullopt;
            return args[index].template get<typename A::value_type>();
        } else {
            return args.at(index).template get<A>();
        }
    }

    template <class T, class... Args, std::size_t... I>
    static std::shared_ptr<T> construct(const nlohmann::json& args, std::index_sequence<I...>) {
        checkArgumentList(args, requiredCount<Args...>(), sizeof...(Args));
        if constexpr (requires { T::template make<T>(std::declval<Args>()...); })
            return T::template make<T>(argument<Args>(args, I)...);
        else if constexpr (requires {
                               {
                                   T::create(std::declval<Args>()...)
                                   } -> std::convertible_to<std::shared_ptr<T>>;
                           })
            return T::create(argument<Args>(args, I)...);
        else
            return std::make_shared<T>(argument<Args>(args, I)...);
    }

    static const nlohmann::json& noArgs();
    // Throws std::invalid_argument when a class that takes `count` arguments is given no array, or one of
    // fewer than `required` elements.
    static void checkArgumentList(const nlohmann::json& args, std::size_t required, std::size_t count);
    void put(const std::string& name, Entry entry, bool builtIn);
    // The factory of `name` when it is registered for `base` with that signature; a name registered in
    // another form writes a line to the console.
    const void* find(const std::string& name, std::type_index base, std::type_index signature) const;
    static void refused(const std::string& name, const char* reason);
    static void madeNothing(const std::string& name);

    std::unordered_map<std::string, Entry> entries_;
    std::unordered_map<std::string, Entry> builtIns_;
    std::vector<std::string> duplicates_;
    std::unordered_map<std::type_index, std::vector<std::string>> builtInNames_;
};

// A class's registration of itself: one static object next to the class, made before `main` runs.
//   static const engine::ClassRegistrar<engine::Scene, LoginScene> registrar{"LoginScene"};
// registers LoginScene for base Scene with ClassRegistry::factory<Base, T, Args...>, `Args` being the types
// of its JSON argument list. A class made some other way names its factory instead: a JSON factory, or a
// function of C++ arguments such as its static `create`:
//   static const engine::ClassRegistrar<ListView> registrar{"ListView", &ListView::create};
//   static const engine::ClassRegistrar<BaseUi, ShopDialog> registrar{"ShopDialog", &makeShop};
// A registrar that names the class (the first and the last form) also records the name as the class's own
// (`builtInName`). REGISTER_CLASS(Base, Class, Args...) is the first form under the class's own name.
template <class Base, class T = void, class... Args>
class ClassRegistrar;

template <class Base>
class ClassRegistrar<Base, void> {
  public:
    ClassRegistrar(const char* name, ClassRegistry::Factory<Base> factory) {
        ClassRegistry::instance().addBuiltIn<Base, const nlohmann::json&>(name, std::move(factory));
    }
    // A function without arguments is registered as a JSON factory that ignores its list.
    template <class Made, class... Args>
    ClassRegistrar(const char* name, std::shared_ptr<Made> (*factory)(Args...)) {
        static_assert(std::is_convertible_v<std::shared_ptr<Made>, std::shared_ptr<Base>>,
                      "the factory makes no object of the base");
        if constexpr (sizeof...(Args) == 0)
            ClassRegistry::instance().addBuiltIn<Base, const nlohmann::json&>(
                name, [factory](const nlohmann::json&) -> std::shared_ptr<Base> { return factory(); });
        else
            ClassRegistry::instance().addBuiltIn<Base, Args...>(
                name, [factory](Args... args) -> std::shared_ptr<Base> {
                    return factory(std::forward<Args>(args)...);
                });
    }
};

template <class Base, class T, class... Args>
class ClassRegistrar {
  public:
    explicit ClassRegistrar(const char* name) {
        ClassRegistry::instance().addBuiltIn<Base, const nlohmann::json&>(
            name, ClassRegistry::factory<Base, T, Args...>());
        ClassRegistry::instance().addBuiltInName(typeid(T), name);
    }
    template <class Factory>
    requires(sizeof...(Args) == 0) ClassRegistrar(const char* name, Factory&& factory) {
        const ClassRegistrar<Base> untyped{name, std::forward<Factory>(factory)};
        ClassRegistry::instance().addBuiltInName(typeid(T), name);
    }
};

}  // namespace engine

// Registers `Class` under its own name for base `Base`, made from a JSON argument list of the types
// that follow (none: the list is ignored). One line at namespace scope next to the class.
#define REGISTER_CLASS(Base, Class, ...) \
    static const ::engine::ClassRegistrar<Base, Class __VA_OPT__(, ) __VA_ARGS__> registrarOf##Class(#Class)
