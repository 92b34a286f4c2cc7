/*
 * Turns a description into a test name in one pass, dropping leading punctuation, so "(half) size"
 * with index 1 gives "half_size_1".
 */
#include "support/CaseNames.h"

#include <cctype>

namespace testing_support {

std::string caseIdentifier(std::string_view description, std::size_t index) {
    std::string name;
    for (char c : description) {
        // The cast is needed because isalnum is undefined for negative char values.
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    // An empty name gets no underscore, so the result is then the index alone.
    if (!name.empty() && name.back() != '_') name += '_';
    return name + std::to_string(index);
}

}  // namespace testing_support
