#include <gtest/gtest.h>

#include "plotglass/craft/prose_quality.hpp"

namespace {

using plotglass::craft::prose_quality::collect_prose_examples;
using plotglass::craft::prose_quality::ProseExample;
using plotglass::craft::prose_quality::truncate;
using Examples = std::vector<ProseExample>;

TEST(ProseQuality, Smoke) {
  for (const auto& e : collect_prose_examples({"She quickly, quietly and calmly left early."}))
    std::cout << e.scene_id << " | " << e.issue_type << " | " << e.snippet << " | " << e.suggestion << "\n";
}

}  // namespace
