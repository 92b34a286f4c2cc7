#pragma once
// The life of an object as its late callbacks see it. A callback that may come after its object is gone
// (a server reply, a timer, a tap, a node entering or leaving the scene) is tied to the object's lifetime
// with `guard`: once the object is gone it does nothing, or runs its fallback.
//
// An object owned by shared pointers (a node, a screen) gives its lifetime with `Lifetime::of`, and is
// kept alive while a guarded callback runs, so a callback that closes its own screen can finish. A plain
// object holds a `LifetimeToken` as a member; its lifetime ends when the member is destroyed, and a check
// after a call of its own (`isOver`) sees whether that call destroyed it.

#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class Lifetime {
  public:
    // The lifetime of the object `owner` points to; an empty pointer is a lifetime already over.
    static Lifetime of(std::weak_ptr<const void> owner) { return Lifetime(std::move(owner), true); }

    bool isOver() const { return owner_.expired(); }

    // `call`, given the callback's arguments, while the object lives; nothing once it is gone, where a
    // callback that answers answers its empty value (a null node, false).
    template <class Call>
    auto guard(Call call) const {
        return guard(std::move(call), [](auto&&... args) {
            using Answer = std::invoke_result_t<const Call&, decltype(args)...>;
            if constexpr (!std::is_void_v<Answer>) return Answer{};
        });
    }

    // `call` while the object lives, `gone` with the same arguments once it is gone; the callback returns
    // what the one that ran returns (both return the same type), so a maker can answer nothing once its
    // object is gone.
    template <class Call, class Gone>
    auto guard(Call call, Gone gone) const {
        return
            [owner = owner_, holds = holds_, call = std::move(call), gone = std::move(gone)](auto&&... args) {
                std::shared_ptr<const void> keep = holds ? owner.lock() : nullptr;
                if (holds ? keep != nullptr : !owner.expired())
                    return call(std::forward<decltype(args)>(args)...);
                return gone(std::forward<decltype(args)>(args)...);
            };
    }

  private:
    friend class LifetimeToken;

    // A token's lifetime is not held during a call: holding the token would not keep its object alive, and
    // would hide the object's end from a check made during the call.
    Lifetime(std::weak_ptr<const void> owner, bool holds) : owner_(std::move(owner)), holds_(holds) {}

    std::weak_ptr<const void> owner_;
    bool holds_ = true;
};

}  // namespace engine
