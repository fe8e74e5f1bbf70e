/*
 * Pins the exact strings that to_string gives for two Provenance values, so renaming either
 * written form fails here.
 */
#include <gtest/gtest.h>

#include "plotglass/substrate/provenance.hpp"

namespace {

namespace provenance = plotglass::substrate::provenance;

TEST(Provenance, WrittenAsItsName) {
  EXPECT_EQ(provenance::to_string(provenance::Provenance::AiDerived), "ai_derived");
  EXPECT_EQ(provenance::to_string(provenance::Provenance::UserEdited), "user_edited");
}

}  // namespace
