#pragma once
// The one place where the client data models meet the server's replies. Each model is added under its
// name with the key of its part in a reply's `data`, its `update` and its `clear`. `fill` hands each
// model its part, in the order the models were added (a model that reads another model's fresh state is
// added after it); the reply check of the central object calls it before reporting success, so a
// request's callback reads the models at once. A model whose part is absent keeps its state.
// `clearForLogout` clears the models of the fixed logout list, in the list's order.

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

class ModelCenter {
  public:
    using Update = std::function<void(const nlohmann::json& part)>;
    using Clear = std::function<void()>;

    static ModelCenter& instance();

    // Adds a model, or replaces the one of the same name in its place. An empty `dataKey` or `update`
    // leaves the model out of the fill; an empty `clear` leaves it out of the logout.
    void add(const std::string& name, const std::string& dataKey, Update update, Clear clear);
    bool has(const std::string& name) const;

    // Gives every model its part of a reply's `data`.
    void fill(const nlohmann::json& data);
    // The logout reset.
    void clearForLogout();
    // The models the logout clears, in order; the others keep their state until the next fill.
    static const std::vector<std::string>& logoutOrder();

    // Back to the client's own models.
    void reset();

  private:
    ModelCenter();
    void addClientModels();

    struct Entry {
        std::string name;
        std::string dataKey;
        Update update;
        Clear clear;
    };
    std::vector<Entry> entries_;
};
