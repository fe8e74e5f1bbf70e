#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plotglass/structure/promise_extraction.hpp"

namespace {

using namespace plotglass::structure::promise_payoff;

TEST(DetailedObjects, Placeholder) { EXPECT_TRUE(detailed_objects("").empty()); }

}  // namespace
