#pragma once
// Makes objects by class name. Scenes, screens, cells, controllers and tables register a factory under
// their class name; code that must make a class named by data asks here. Each name is bound to the base
// type it was registered with, and a request for another base type finds nothing.

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class ClassRegistry {
  public:
    template <class Base>
    using Factory = std::function<std::shared_ptr<Base>(const nlohmann::json& args)>;

    static ClassRegistry& instance();

    // Binds `name` to `factory`; a second registration of the name replaces the first.
    template <class Base>
    void add(const std::string& name, Factory<Base> factory) {
        Entry entry{std::type_index(typeid(Base)),
                    [f = std::move(factory)](const nlohmann::json& args) -> std::shared_ptr<void> {
                        return f(args);
                    }};
        put(name, std::move(entry));
    }

    // A new object of the class `name` with the argument list `args` (a JSON array), or nullptr when the
    // name is not registered for `Base` or the factory refused the arguments.
    template <class Base>
    std::shared_ptr<Base> create(const std::string& name, const nlohmann::json& args) const {
        return std::static_pointer_cast<Base>(make(name, std::type_index(typeid(Base)), args));
    }
    template <class Base>
    std::shared_ptr<Base> create(const std::string& name) const {
        return create<Base>(name, noArgs());
    }

    bool has(const std::string& name) const { return entries_.count(name) != 0; }
    template <class Base>
    bool has(const std::string& name) const {
        auto it = entries_.find(name);
        return it != entries_.end() && it->second.base == std::type_index(typeid(Base));
    }
    std::vector<std::string> names() const;
    void remove(const std::string& name) { entries_.erase(name); }
    void clear() { entries_.clear(); }
    // Back to the classes of the program's start. The first reset takes what is registered by then, the
    // classes that register themselves as the program starts, as that start; later ones return to it.
    void reset();

  private:
    struct Entry {
        std::type_index base;
        std::function<std::shared_ptr<void>(const nlohmann::json&)> make;
    };
    static const nlohmann::json& noArgs();
    void put(const std::string& name, Entry entry);
    std::shared_ptr<void> make(const std::string& name, std::type_index base,
                               const nlohmann::json& args) const;

    std::unordered_map<std::string, Entry> entries_;
    std::optional<std::unordered_map<std::string, Entry>> start_;
};

}  // namespace engine
