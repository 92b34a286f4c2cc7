#pragma once
// Where outside data meets game code (a server reply reaching its callback, a tap reaching its handler, a
// timer running its callback), an exception thrown by that code must not end the client: it is logged
// with the place it came from and dropped, and the frame goes on.

#include <exception>
#include <string_view>
#include <utility>

namespace engine {

class ExceptionBarrier {
  public:
    // Runs `call`; true when it returned, false when it threw (the exception is logged and dropped).
    template <class Call>
    static bool run(std::string_view where, Call&& call) noexcept {
        try {
            std::forward<Call>(call)();
            return true;
        } catch (const std::exception& error) {
            dropped(where, error.what());
        } catch (...) {
            dropped(where, "an exception of unknown type");
        }
        return false;
    }

  private:
    static void dropped(std::string_view where, const char* what) noexcept;
};

}  // namespace engine
