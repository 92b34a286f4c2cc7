#pragma once
// Names for the cases of a parameterised suite that are the same in every run: the case's own
// description as an identifier, with the case's index so that equal descriptions stay apart. (gtest
// numbers cases by itself and prints a case as its bytes, which hold pointers that change from run to
// run.)
//
//   INSTANTIATE_TEST_SUITE_P(Cases, TurnedSprite, ::testing::Values(...), CaseName<&TurnCase::what>());

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace testing_support {

// "a quarter clockwise", 1 -> "a_quarter_clockwise_1": letters and digits kept, every other run of
// characters one underscore.
std::string caseIdentifier(std::string_view description, std::size_t index);

template <auto Field>
struct CaseName {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return caseIdentifier(info.param.*Field, info.index);
    }
};

}  // namespace testing_support
