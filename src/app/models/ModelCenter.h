#pragma once
// The one place where the client data models meet the server's replies. Each model registers itself, in
// its own source, with the key of its part in a reply's `data`, its `update`, its logout `clear` and the
// models whose state its update reads; the center orders the models from that.
//
// `fill` hands each model its part, every model after the models it reads (those hold the reply's state
// first); the reply check of the central object calls it before reporting success, so a request's
// callback reads the models at once. A model whose part is absent keeps its state.
//
// `clearForLogout` clears the models that registered a clear, and returns the models of the account's own
// data to their start state, each before the models it reads, so that no model is ever left holding state
// derived from one already emptied. Where reads do not decide, models go
// in the order of their names; for the client's models that is the logout's own order (`Misc`, `Player`,
// `SwitchRecord`), and a model whose place there differs names what it reads.
//
// A cycle of reads, or a read of a model that is not registered, is a fault of the program: `problem`
// tells it, and the program refuses to start on it.

#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

class ModelCenter {
  public:
    using Update = std::function<void(const nlohmann::json& part)>;
    using Clear = std::function<void()>;

    struct Model {
        std::string name;
        // The key of the model's part in a reply's `data`; empty for a model that no reply fills.
        std::string dataKey = {};
        Update update = {};
        // The logout reset; empty for a model that keeps its state across a logout.
        Clear clear = {};
        // For a model that holds the account's own data: the logout also puts it back to its start state
        // (after `clear`, where it has one), so that an account whose login lacks its part never shows the
        // previous account's.
        Clear accountReset = {};
        // The models whose state `update` reads.
        std::vector<std::string> reads = {};
    };

    // A model's registration, a namespace-scope object in the model's own source.
    class Registration {
      public:
        explicit Registration(Model model);
    };

    static ModelCenter& instance();

    // A test's stand-in: takes the place of the registered model of the same name, or joins the models,
    // until `reset`.
    void add(Model model);
    bool has(const std::string& name) const;

    // Gives every model its part of a reply's `data`.
    void fill(const nlohmann::json& data);
    // The logout's clear of the models.
    void clearForLogout();

    std::vector<std::string> fillOrder() const;
    // The models the logout clears or resets, in order; the others keep their state until the next fill.
    std::vector<std::string> logoutOrder() const;
    // What is wrong with the registrations, in a sentence; empty when nothing is.
    std::string problem() const;

    // Back to the registered models: the stand-ins go.
    void reset();

  private:
    ModelCenter() = default;
    std::map<std::string, const Model*> models() const;

    std::map<std::string, Model> registered_;
    std::map<std::string, Model> standIns_;
    std::vector<std::string> registeredTwice_;
};
