/*
 * Covers the path from a character's lines to a voice profile, and from profiles to pairwise
 * similarities or to the drift between two profiles of one character. Comparison and drift work on
 * the same normalized features, though drift also uses word length. Many tests start from a
 * default profile and set a few fields, so the expected distance follows from those fields alone.
 * Both the pairwise comparison and the whole-cast analysis return either a result or an error, and
 * the helpers unwrap the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "plotglass/craft/voice_comparison.hpp"
#include "plotglass/craft/voice_drift.hpp"
#include "plotglass/craft/voice_features.hpp"
#include "plotglass/craft/voice_profile.hpp"

namespace {

using namespace plotglass::craft::voice;
using Lines = std::vector<std::string>;
using Texts = std::vector<std::string>;

// Inside this namespace the name hides the C library function of the same name, so plain uses
// below mean this constant.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The comparisons of inputs within the pair limit.
std::vector<VoiceSimilarity> compared(const std::vector<CharacterVoiceProfile>& profiles) {
  // std::get throws if the variant holds an error, so a refused comparison fails the calling test
  // instead of passing unnoticed.
  return std::get<std::vector<VoiceSimilarity>>(compare_voices(profiles));
}

VoiceAnalysisResult analyzed(const std::vector<std::pair<std::string, std::vector<std::string>>>& characters) {
  return std::get<VoiceAnalysisResult>(analyze_character_voices(characters));
}

// The remaining fields keep their defaults, so two such profiles are alike except for what a test
// changes.
CharacterVoiceProfile profile_named(std::string name) {
  CharacterVoiceProfile profile;
  profile.character = std::move(name);
  return profile;
}

using NamePair = std::pair<std::string, std::string>;
NamePair names_of(const VoiceSimilarity& pair) { return {pair.char_a, pair.char_b}; }

// Keeps the order of per_feature, so the tests that use it check the ranking as well as the names.
std::vector<std::string> features_of(const VoiceDrift& drift) {
  std::vector<std::string> names;
  for (const FeatureDrift& feature : drift.per_feature) names.push_back(feature.feature);
  return names;
}

TEST(VoiceWordLists, HoldTheirEntries) {
  EXPECT_EQ(contractions().size(), 36u);
  EXPECT_EQ(stopwords().size(), 111u);
  EXPECT_TRUE(contractions().contains("let's"));
  EXPECT_TRUE(stopwords().contains("now"));
}

TEST(BuildVoiceProfile, NoLinesAndBlankLines) {
  const CharacterVoiceProfile none = build_voice_profile("Anna", Lines{});
  EXPECT_EQ(none.character, "Anna");
  // No lines at all give the neutral 0.5, while lines without words go through the formula and
  // give 0.4 below.
  EXPECT_EQ(none.formality_score, 0.5);
  for (const double value : {none.avg_sentence_length, none.vocabulary_richness, none.question_rate,
                             none.exclamation_rate, none.contraction_rate, none.avg_word_length})
    EXPECT_EQ(value, 0);
  EXPECT_TRUE(none.unique_phrases.empty() && none.top_words.empty());

  const CharacterVoiceProfile blank = build_voice_profile("Anna", Lines{"", "  \t", "\u00a0\u2003"});
  EXPECT_DOUBLE_EQ(blank.formality_score, 0.4);
  EXPECT_EQ(blank.avg_sentence_length, 0);
  EXPECT_EQ(blank.question_rate, 0);
  EXPECT_EQ(blank.vocabulary_richness, 0);
}

TEST(BuildVoiceProfile, MeasuresTheLines) {
  const CharacterVoiceProfile anna = build_voice_profile("Anna", Lines{"I don't know.", "Why?"});
  // Two lines hold four words: I, don't, know, why. That gives 4 / 2 = 2 words per line, one
  // question in two lines and one contraction in four words.
  EXPECT_EQ(anna.avg_sentence_length, 2);
  EXPECT_EQ(anna.vocabulary_richness, 1);
  EXPECT_EQ(anna.question_rate, 0.5);
  EXPECT_EQ(anna.exclamation_rate, 0);
  EXPECT_EQ(anna.contraction_rate, 0.25);
  // The apostrophe counts towards the length: (1 + 5 + 4 + 3) / 4 = 3.25.
  EXPECT_EQ(anna.avg_word_length, 3.25);
  // Only the word-length part is left: 3.25 is 0.25 above 3, divided by 3 and weighted 0.3. The
  // contraction rate of 0.25 is high enough to contribute nothing.
  EXPECT_DOUBLE_EQ(anna.formality_score, 0.3 * (0.25 / 3));
  Texts top = anna.top_words;
  // Both words occur once, so their order is a tie; sorting keeps the test independent of it.
  std::sort(top.begin(), top.end());
  EXPECT_EQ(top, (Texts{"don't", "know"}));
  EXPECT_TRUE(anna.unique_phrases.empty());
}

TEST(BuildVoiceProfile, LineRatesCountBlankLinesAndTrim) {
  // Question: last character after trimming; exclamation: anywhere; the
  // typographic apostrophe splits a contraction in two.
  const CharacterVoiceProfile profile =
      build_voice_profile("B", Lines{"Really?  \n", "What? No.", "Stop! Now.", "", "I don\u2019t."});
  // "What? No." contains a question mark but does not end in one, so only "Really?" counts, over
  // all five lines including the blank one.
  EXPECT_EQ(profile.question_rate, 1.0 / 5);
  EXPECT_EQ(profile.exclamation_rate, 1.0 / 5);
  EXPECT_EQ(profile.avg_sentence_length, (1 + 2 + 2 + 3) / 4.0);
  EXPECT_EQ(profile.contraction_rate, 0);
}

TEST(BuildVoiceProfile, KeepsPhrasesSaidThreeTimesWithAContentWord) {
  const struct {
    Lines lines;
    Texts phrases;
  } cases[] = {
      {{"Old friend.", "Old friend.", "Old friend."}, {"old friend"}},
      {{"Old friend.", "Old friend."}, {}},
      {{"of the", "of the", "of the"}, {}},
      {{"see you soon", "see you soon", "see you soon"}, {"see you", "see you soon", "you soon"}},
  };
  for (const auto& [lines, phrases] : cases) EXPECT_EQ(build_voice_profile("C", lines).unique_phrases, phrases);
}

TEST(BuildVoiceProfile, TopWordsAreTheFiveMostFrequentContentWords) {
  const CharacterVoiceProfile profile =
      build_voice_profile("D", Lines{"tea tea tea cake cake rain rain moon moon ship ship a x"});
  EXPECT_EQ(profile.top_words.size(), 5u);
  // Only the first place is certain: "tea" occurs three times, the next four words twice each.
  EXPECT_EQ(profile.top_words.front(), "tea");
  EXPECT_EQ(std::count(profile.top_words.begin(), profile.top_words.end(), "x"), 0);
}

TEST(VoiceFeatures, ClampSendsNaNToZero) {
  EXPECT_EQ(clamp(nan), 0);
  EXPECT_EQ(clamp(-1), 0);
  EXPECT_EQ(clamp(2), 1);
  EXPECT_EQ(clamp(0.25), 0.25);
  CharacterVoiceProfile profile = profile_named("E");
  profile.avg_sentence_length = 50;
  profile.contraction_rate = 0.1;
  profile.avg_word_length = 6;
  profile.formality_score = nan;
  // 50 words per sentence are cut to 1, a contraction rate of 0.1 becomes 0.4 because 0.25 is the
  // full range, and NaN becomes 0. Word length is not among the six values.
  EXPECT_EQ(normalize_vectors(profile), (std::array<double, 6>{1, 0, 0, 0, 0.4, 0}));
  // Word length is measured from 3 over a range of 6: (6 - 3) / 6 = 0.5.
  EXPECT_EQ(normalized_value(profile, Feature::WordLength), 0.5);
}

TEST(CompareVoices, PairsInOrderWithTheirSuggestion) {
  EXPECT_TRUE(compared(std::vector{profile_named("A")}).empty());
  const CharacterVoiceProfile anna = build_voice_profile("Anna", Lines{"I don't know.", "Why?"});
  CharacterVoiceProfile twin = anna;
  twin.character = "Bea";
  CharacterVoiceProfile loud = anna;
  loud.character = "Cal";
  loud.exclamation_rate = 1;
  loud.question_rate = 0;
  loud.avg_sentence_length = 25;

  const std::vector<VoiceSimilarity> pairs = compared(std::vector{anna, twin, loud});
  ASSERT_EQ(pairs.size(), 3u);
  EXPECT_EQ(names_of(pairs[0]), NamePair("Anna", "Bea"));
  EXPECT_EQ(names_of(pairs[1]), NamePair("Anna", "Cal"));
  EXPECT_EQ(names_of(pairs[2]), NamePair("Bea", "Cal"));
  EXPECT_EQ(pairs[0].similarity, 1);
  // The twins are equal in every dimension, and the tie goes to the first one.
  EXPECT_EQ(pairs[0].most_similar_dimension, "sentence_length");
  EXPECT_EQ(pairs[0].suggestion,
            "Anna and Bea both use similar sentence lengths (avg 2.0 vs 2.0 words). Give one character longer, "
            "more flowing sentences to differentiate.");
  // Sentence length, questions and exclamations now differ, so vocabulary is the first of the
  // dimensions that are still equal.
  EXPECT_EQ(pairs[1].most_similar_dimension, "vocabulary");
  EXPECT_LT(pairs[1].similarity, 0.85);
  EXPECT_EQ(pairs[1].suggestion, "");
}

TEST(CompareVoices, EachDimensionHasItsSuggestion) {
  // Only the named dimension is equal; the others differ a little, so the
  // pair stays similar.
  const auto pair_close_on = [](Feature dimension) {
    CharacterVoiceProfile a = profile_named("A");
    CharacterVoiceProfile b = profile_named("B");
    // After normalization the gaps are small but none is zero: 1 / 25 = 0.04 here, and 0.02 for
    // vocabulary is the least. The chosen dimension must therefore be made exactly equal to win.
    a.avg_sentence_length = 10, b.avg_sentence_length = 11;
    a.vocabulary_richness = 0.5, b.vocabulary_richness = 0.52;
    a.question_rate = 0.2, b.question_rate = 0.24;
    a.exclamation_rate = 0.1, b.exclamation_rate = 0.15;
    a.contraction_rate = 0.05, b.contraction_rate = 0.06;
    a.formality_score = 0.6, b.formality_score = 0.63;
    switch (dimension) {
      case Feature::SentenceLength: b.avg_sentence_length = 10; break;
      case Feature::Vocabulary: b.vocabulary_richness = 0.5; break;
      case Feature::QuestionRate: b.question_rate = 0.2; break;
      case Feature::ExclamationRate: b.exclamation_rate = 0.1; break;
      case Feature::ContractionRate: b.contraction_rate = 0.05; break;
      default: b.formality_score = 0.6; break;
    }
    return compared(std::vector{a, b}).at(0);
  };
  const std::pair<Feature, std::string> cases[] = {
      {Feature::Vocabulary,
       "A and B have similar vocabulary richness (0.50 vs 0.50). Give one a more limited or more varied word "
       "palette."},
      {Feature::QuestionRate,
       "A and B ask questions at similar rates (20% vs 20%). Make one more declarative or more inquisitive."},
      {Feature::ExclamationRate,
       "A and B use exclamations at similar rates (10% vs 10%). Vary emotional expressiveness between them."},
      {Feature::ContractionRate,
       "A and B use contractions at similar rates (5.0% vs 5.0%). Make one speak more formally (\"do not\" vs "
       "\"don't\")."},
      {Feature::Formality,
       "A and B have similar formality levels (0.60 vs 0.60). Differentiate by giving one more casual or more "
       "formal diction."},
  };
  for (const auto& [dimension, text] : cases) {
    const VoiceSimilarity pair = pair_close_on(dimension);
    EXPECT_EQ(pair.most_similar_dimension, feature_name(dimension));
    EXPECT_EQ(pair.suggestion, text);
  }
}

TEST(CompareVoices, ExactlyTheThresholdIsNotTooSimilar) {
  CharacterVoiceProfile a = profile_named("A");
  CharacterVoiceProfile b = profile_named("B");
  b.question_rate = 0.3674234614174767;  // one dimension apart by 0.15 * sqrt(6)
  const VoiceSimilarity pair = compared(std::vector{a, b}).at(0);
  // The distance is divided by sqrt(6), the largest possible over six dimensions, so this pair
  // gives 1 - 0.15 = 0.85. A suggestion needs a similarity strictly above that; a rate of 0.36
  // gives about 0.853.
  EXPECT_EQ(pair.similarity, 0.85);
  EXPECT_EQ(pair.suggestion, "");
  b.question_rate = 0.36;
  EXPECT_NE(compared(std::vector{a, b}).at(0).suggestion, "");
}

TEST(CompareVoices, NaNFieldsCompareAsZero) {
  CharacterVoiceProfile a = profile_named("A");
  a.avg_sentence_length = nan;
  a.formality_score = nan;
  const VoiceSimilarity pair = compared(std::vector{a, profile_named("B")}).at(0);
  EXPECT_EQ(pair.similarity, 1);
  // NaN counts as 0 for the similarity, but the text still shows the raw field.
  EXPECT_EQ(pair.suggestion,
            "A and B both use similar sentence lengths (avg NaN vs 0.0 words). Give one character longer, more "
            "flowing sentences to differentiate.");
}

TEST(MeasureVoiceDrift, IdenticalProfilesDoNotDrift) {
  const CharacterVoiceProfile anna = build_voice_profile("Anna", Lines{"I don't know.", "Why?"});
  const VoiceDrift drift = measure_voice_drift(anna, anna);
  EXPECT_EQ(drift.overall, 0);
  // With all deltas at zero the features keep their base order, which later tests rely on for
  // ties.
  EXPECT_EQ(features_of(drift), (Texts{"sentence_length", "vocabulary", "question_rate", "exclamation_rate",
                                       "contraction_rate", "formality", "word_length"}));
  EXPECT_TRUE(drift.notes.empty());
  EXPECT_FALSE(drift.drifted);
  EXPECT_EQ(drift.per_feature[1].baseline, 1);
  EXPECT_EQ(drift.per_feature[1].current, 1);
}

TEST(MeasureVoiceDrift, AnOverallOfExactlyTheThresholdHasDrifted) {
  CharacterVoiceProfile current = profile_named("A");
  current.question_rate = 0.05;
  current.exclamation_rate = 1.0;
  const VoiceDrift drift = measure_voice_drift(profile_named("A"), current);
  // The mean of the seven absolute deltas: (0.05 + 1) / 7 = 0.15. Unlike the similarity limit,
  // reaching this threshold is enough.
  EXPECT_EQ(drift.overall, 0.15);
  EXPECT_TRUE(drift.drifted);
  EXPECT_EQ(features_of(drift), (Texts{"exclamation_rate", "question_rate", "sentence_length", "vocabulary",
                                       "contraction_rate", "formality", "word_length"}));
  EXPECT_EQ(drift.per_feature[0].delta, 1.0);
  // The question rate moved by only 0.05, too little for a note, although it counts in the overall
  // value.
  EXPECT_EQ(drift.notes, (Texts{"Exclamation rate rose (0% → 100% of lines)."}));
}

TEST(MeasureVoiceDrift, NotesForEveryFeature) {
  CharacterVoiceProfile baseline = profile_named("A");
  CharacterVoiceProfile current = profile_named("A");
  baseline.avg_sentence_length = 10, current.avg_sentence_length = 5;  // -0.2
  current.vocabulary_richness = 0.125;                                 // 12.5% of range: 13
  current.question_rate = 0.1;                                         // exactly the note threshold
  baseline.contraction_rate = 0.05;                                    // -0.2
  baseline.formality_score = 0.7, current.formality_score = 0.4;       // -0.3
  baseline.avg_word_length = 4.5, current.avg_word_length = 7.5;       // +0.5
  const VoiceDrift drift = measure_voice_drift(baseline, current);
  // Ordered by the size of the delta, whatever its sign. Sentence length and contraction rate tie
  // at 0.2 and keep their base order.
  EXPECT_EQ(features_of(drift), (Texts{"word_length", "formality", "sentence_length", "contraction_rate",
                                       "vocabulary", "question_rate", "exclamation_rate"}));
  EXPECT_EQ(drift.notes, (Texts{
                             "Word length rose (avg 4.5 → 7.5 chars; 50% of range).",
                             "Formality fell (0.70 → 0.40; 30% of range).",
                             "Sentences fell (avg 10.0 → 5.0 words; 20% of range).",
                             "Contraction use fell (5.0% → 0.0% of words).",
                             "Vocabulary richness rose (0.00 → 0.12; 13% of range).",
                             "Question rate rose (0% → 10% of lines).",
                         }));
}

TEST(MeasureVoiceDrift, NaNFieldsAreDeterministic) {
  CharacterVoiceProfile baseline = profile_named("A");
  baseline.question_rate = nan;
  baseline.avg_word_length = nan;
  CharacterVoiceProfile current = profile_named("A");
  current.question_rate = 0.5;
  const VoiceDrift drift = measure_voice_drift(baseline, current);
  // The NaN word length against the default also gives a delta of 0, so that feature stays last
  // among the ties.
  EXPECT_EQ(features_of(drift), (Texts{"question_rate", "sentence_length", "vocabulary", "exclamation_rate",
                                       "contraction_rate", "formality", "word_length"}));
  EXPECT_EQ(drift.per_feature[0].delta, 0.5);
  // Normalization treats the NaN as 0, giving the delta of 0.5, but the reported baseline keeps
  // the raw value.
  EXPECT_TRUE(std::isnan(drift.per_feature[0].baseline));
  EXPECT_EQ(drift.notes, (Texts{"Question rate rose (NaN% → 50% of lines)."}));
  EXPECT_EQ(drift.overall, 0.5 / 7);
}

TEST(MeasureVoiceDriftFromText, BuildsBothProfilesUnderOneName) {
  const VoiceDrift drift = measure_voice_drift_from_text("A", Lines{"Yes."}, Lines{"Yes!"});
  EXPECT_EQ(drift.per_feature[0].feature, "exclamation_rate");
  EXPECT_EQ(drift.per_feature[0].delta, 1);
  EXPECT_EQ(drift.notes, (Texts{"Exclamation rate rose (0% → 100% of lines)."}));
}

TEST(AnalyzeCharacterVoices, SharedPhrasesLeaveBothAndListsAreCut) {
  // Ann says twelve phrases of her own and one that Ben says too; the shared
  // one goes before the list is cut to ten.
  Lines ann;
  for (const char* phrase : {"alpha ant", "bravo bee", "charlie cat", "delta dog", "echo eel", "foxtrot fox",
                             "golf gnu", "hotel hen", "india ibis", "juliet jay", "kilo kiwi", "lima lynx"})
    for (int time = 0; time < 3; ++time) ann.push_back(phrase);
  for (int time = 0; time < 3; ++time) ann.push_back("fine weather.");
  const Lines ben{"fine weather.", "fine weather.", "fine weather."};
  const std::vector<std::pair<std::string, std::vector<std::string>>> characters{{"Ann", ann}, {"Ben", ben}};
  // The profile itself holds all 13 phrases; both the removal of shared ones and the cut to ten
  // belong to the analysis.
  ASSERT_EQ(build_voice_profile("Ann", ann).unique_phrases.size(), 13u);
  ASSERT_EQ(build_voice_profile("Ben", ben).unique_phrases, (Texts{"fine weather"}));

  const VoiceAnalysisResult result = analyzed(characters);
  ASSERT_EQ(result.profiles.size(), 2u);
  // Cutting first would keep "fine weather" among the first ten in alphabetical order and then
  // drop it, leaving nine phrases without "juliet jay".
  EXPECT_EQ(result.profiles[0].unique_phrases,
            (Texts{"alpha ant", "bravo bee", "charlie cat", "delta dog", "echo eel", "foxtrot fox", "golf gnu",
                   "hotel hen", "india ibis", "juliet jay"}));
  EXPECT_TRUE(result.profiles[1].unique_phrases.empty());
  ASSERT_EQ(result.similarities.size(), 1u);
  // A similarity of exactly 0.85 still counts as distinct, in line with the limit for suggestions.
  EXPECT_EQ(result.distinct_voices, result.similarities[0].similarity <= 0.85);
}

TEST(AnalyzeCharacterVoices, AlikeVoicesAreNotDistinct) {
  const Lines lines{"I don't know.", "Why?"};
  EXPECT_FALSE(analyzed(std::vector<std::pair<std::string, std::vector<std::string>>>{
                                            {"A", lines}, {"B", lines}})
                   .distinct_voices);
  // A single character forms no pair, so nothing can make the voices alike.
  EXPECT_TRUE(analyzed(std::vector<std::pair<std::string, std::vector<std::string>>>{{"A", lines}})
                  .distinct_voices);
}

TEST(VoicePairs, CallsBeyondTheLimitOfPairsAreRefusedBeforeAnyIsBuilt) {
  EXPECT_EQ(plotglass::craft::voice_pair_count(0), 0u);
  EXPECT_EQ(plotglass::craft::voice_pair_count(1), 0u);
  // n * (n - 1) / 2 = 1414 * 1413 / 2 = 998991, the last count of characters within the limit;
  // 1415 gives 1000405.
  EXPECT_EQ(plotglass::craft::voice_pair_count(1414), 998991u);
  EXPECT_FALSE(plotglass::craft::too_many_voice_pairs(1414));
  const std::optional<plotglass::substrate::error::Error> refusal = plotglass::craft::too_many_voice_pairs(1500);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(plotglass::substrate::error::to_string(*refusal),
            "invalid input: 1500 characters give 1124250 voice pairs, above the limit of 1000000");
  // No count of characters a host can pass makes the count of pairs wrap.
  EXPECT_EQ(plotglass::craft::voice_pair_count(4294967295u), 9223372030412324865u);

  // Default profiles are enough, since the refusal depends on their number alone. The unwrapping
  // helper cannot be used here because it would throw on the error.
  const std::vector<CharacterVoiceProfile> profiles(1415);
  const auto compared_all = compare_voices(profiles);
  ASSERT_TRUE(std::holds_alternative<plotglass::substrate::error::Error>(compared_all));
  // The text field holds the bare message; the "invalid input: " prefix seen above is added by
  // to_string.
  EXPECT_EQ(std::get<plotglass::substrate::error::Error>(compared_all).text,
            "1415 characters give 1000405 voice pairs, above the limit of 1000000");
  const std::vector<std::pair<std::string, std::vector<std::string>>> characters(1415, {"A", {"Hi."}});
  EXPECT_TRUE(std::holds_alternative<plotglass::substrate::error::Error>(analyze_character_voices(characters)));
}

}  // namespace
