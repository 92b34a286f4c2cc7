/*
 * Supplies one shared table of callables that throw, one with a message to log and one, an int,
 * that carries none.
 */
#include "support/Throwing.h"

#include <stdexcept>

namespace testing_support {

const std::vector<ThrowCase>& throwCases() {
    static const std::vector<ThrowCase> cases{
        {"a standard exception", [] { throw std::runtime_error("no rank list in the reply"); },
         "an exception was dropped: no rank list in the reply"},
        {"an int", [] { throw 42; }, "an exception was dropped: an exception of unknown type"},
    };
    return cases;
}

}  // namespace testing_support
