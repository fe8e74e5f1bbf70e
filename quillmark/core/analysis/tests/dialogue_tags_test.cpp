#include "quillmark/core/analysis/dialogue_tags.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quillmark/core/analysis/tests/document_fixture.hpp"

namespace quillmark::core::analysis {
namespace {

using testing::covered;
using testing::document_of;
using testing::shared_lexicon;

struct AttributionView {
  std::string dialogue;
  std::string tag;  // empty without a tag
  TagKind kind;
  bool adverb;
  std::string speaker;  // empty without a speaker
  friend bool operator==(const AttributionView&, const AttributionView&) = default;
};

std::ostream& operator<<(std::ostream& out, const AttributionView& a) {
  return out << "[" << a.dialogue << "] tag=" << a.tag << " kind=" << static_cast<int>(a.kind) << " adverb=" << a.adverb
             << " speaker=" << a.speaker;
}

std::vector<AttributionView> attributions_of(const std::string& text) {
  const parse::Document document = document_of(text);
  std::vector<AttributionView> views;
  for (const Attribution& a : dialogue_attributions(document, shared_lexicon())) {
    EXPECT_EQ(a.tag.has_value(), a.kind != TagKind::None);
    views.push_back({std::string(covered(document, a.dialogue)), a.tag ? std::string(covered(document, *a.tag)) : "",
                     a.kind, a.adverb, a.speaker.value_or("")});
  }
  return views;
}

TEST(DialogueAttributions, TagAdverbAndSpeaker) {
  struct Case {
    const char* text;
    std::vector<AttributionView> expected;
  };
  const Case cases[] = {
      {"“Leave,” Mara snapped coldly.", {{"Leave,", "snapped", TagKind::Showy, true, "mara"}}},
      // The tag comes from the words before; the word after it there is "he".
      {"He said, “Stop.”", {{"Stop.", "said", TagKind::Plain, false, ""}}},
      {"He said angrily, “Go.”", {{"Go.", "said", TagKind::Plain, false, ""}}},
      // Only the, old, grey and man are tried after the quotation.
      {"“Yes,” the old grey man finally said.", {{"Yes,", "", TagKind::None, false, ""}}},
      {"“Go,” she said only.", {{"Go,", "said", TagKind::Plain, false, ""}}},
      // The adverb may lie beyond the first four words.
      {"“Run,” the old man said quickly.", {{"Run,", "said", TagKind::Plain, true, ""}}},
      // The speaker must be among the four words nearest the quotation.
      {"“Run,” said the tall Mara. “Hide,” said the tall old Mara.",
       {{"Run,", "said", TagKind::Plain, false, "mara"}, {"Hide,", "said", TagKind::Plain, false, ""}}},
      // Two quotations share the tag between them.
      {"“Hi,” she said, “how are you?”",
       {{"Hi,", "said", TagKind::Plain, false, ""}, {"how are you?", "said", TagKind::Plain, false, ""}}},
      {"No one spoke at all.", {}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(attributions_of(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace quillmark::core::analysis
