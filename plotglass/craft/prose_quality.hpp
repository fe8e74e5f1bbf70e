#pragma once
// Short passages of a manuscript that show a prose problem (overlong
// sentences, passive voice, adverb clusters, repeated openers, filter words,
// purple prose, cliches, dialogue without action beats, monotonous rhythm,
// telling instead of showing, word echoes), each with advice for the writer.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace plotglass::craft::prose_quality {

struct ProseExample {
  std::size_t scene_id;  // index of the scene text, from 0
  std::string issue_type;
  std::string snippet;
  std::string suggestion;
  friend bool operator==(const ProseExample&, const ProseExample&) = default;
};

// The scenes' own detectors run scene by scene while fewer than 25 examples
// exist (checked before each sentence, cliche, run and scene, so one sentence
// may add several); then, from the first scene again and while fewer than 50
// exist when a scene begins, every telling and word-echo finding of the scene.
// In order of collection; neither sorted nor cut.
std::vector<ProseExample> collect_prose_examples(const std::vector<std::string_view>& scenes);

// The text when it has at most 120 bytes; otherwise its longest prefix of at
// most 120 bytes that ends on a character boundary, followed by "...".
// Public for its unit tests only.
std::string truncate(std::string_view text);

}  // namespace plotglass::craft::prose_quality
