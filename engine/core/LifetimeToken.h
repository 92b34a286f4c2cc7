#pragma once
// The lifetime of a plain object (one not owned by shared pointers), held as its member: it ends when the
// member is destroyed with the object. Callbacks the object hands out are guarded by `lifetime()`.

#include <memory>

#include "engine/core/Lifetime.h"

namespace engine {

class LifetimeToken {
  public:
    LifetimeToken() = default;
    LifetimeToken(const LifetimeToken&) = delete;
    LifetimeToken& operator=(const LifetimeToken&) = delete;

    Lifetime lifetime() const { return Lifetime(token_, false); }

  private:
    std::shared_ptr<const char> token_ = std::make_shared<const char>();
};

}  // namespace engine
