#pragma once
// Actions that happen at once: a call, showing or hiding the node, removing it.

#include <functional>

#include "engine/scene/Action.h"

namespace engine {

class CallFunc : public ActionInstant {
  public:
    explicit CallFunc(std::function<void()> function) : function_(std::move(function)) {}
    void update(double) override;

  private:
    std::function<void()> function_;
};

class Show : public ActionInstant {
  public:
    void update(double) override;
};

class Hide : public ActionInstant {
  public:
    void update(double) override;
};

// Takes the node out of its parent and cleans it up, which also ends this action.
class RemoveSelf : public ActionInstant {
  public:
    void update(double) override;
};

}  // namespace engine
