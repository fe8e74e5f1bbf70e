/*
 * Checks that an error's text form is its kind, a colon and a space, then its unchanged message.
 */
#include <gtest/gtest.h>

#include "plotglass/substrate/error.hpp"

namespace {

using plotglass::substrate::error::Error;

TEST(Error, ShowsItsKindBeforeTheText) {
  EXPECT_EQ(to_string(Error::invalid_input("unknown template 'x'")), "invalid input: unknown template 'x'");
  EXPECT_EQ(to_string(Error::analysis_failed("no scenes")), "analysis failed: no scenes");
}

}  // namespace
