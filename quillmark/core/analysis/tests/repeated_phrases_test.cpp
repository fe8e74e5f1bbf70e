/*
 * Checks the search for repeated phrases and its shortened ranking. Small texts with worked
 * results pin down the rules: a phrase stays within a sentence, needs a word that is not a stop
 * word, and must occur often enough outside longer reported phrases. Larger and random texts are
 * then compared with plain_repeats, a slow and direct form of the same rules. The ranking is
 * compared in turn with the head of the full list, so a change of rule has to be made in the
 * search, the ranking and plain_repeats together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "quillmark/core/analysis/repetition.hpp"
#include "quillmark/core/analysis/tests/document_fixture.hpp"

namespace quillmark::core::analysis {
namespace {

using testing::document_of;
using testing::shared_lexicon;

// Keeps text and count only, so expected lists stay short; the locations have their own test.
struct PhraseView {
  std::string phrase;
  std::size_t count;
  friend bool operator==(const PhraseView&, const PhraseView&) = default;
};

std::ostream& operator<<(std::ostream& out, const PhraseView& p) { return out << p.phrase << " x" << p.count; }

std::vector<PhraseView> repeats_of(const std::string& text, std::size_t min_words = 3, std::size_t max_words = 6,
                                   std::size_t min_count = 2) {
  std::vector<PhraseView> views;
  for (const RepeatedPhrase& p : repeated_phrases(document_of(text), shared_lexicon(), min_words, max_words, min_count)) {
    views.push_back({p.phrase, p.count});
  }
  return views;
}

TEST(RepeatedPhrases, OccurrencesInsideLongerPhrasesAreDiscounted) {
  // "red fox ran" three times, twice inside "red fox ran fast": one uncovered.
  const std::string three = "The red fox ran fast. A red fox ran fast. One red fox ran home.";
  EXPECT_EQ(repeats_of(three), (std::vector<PhraseView>{{"red fox ran fast", 2}}));
  // Four times, two uncovered: reported, with every occurrence counted.
  EXPECT_EQ(repeats_of(three + " Two red fox ran away."),
            (std::vector<PhraseView>{{"red fox ran", 4}, {"red fox ran fast", 2}}));

  // The five words "at the end of the" add nothing to the six.
  const std::string day = "At the end of the day we rest. At the end of the day they eat.";
  EXPECT_EQ(repeats_of(day), (std::vector<PhraseView>{{"at the end of the day", 2}}));
  // With at most 4 words the six-word phrase is out of reach, and its three windows of four words
  // are all reported. They overlap, but only lying wholly inside a longer phrase discounts an
  // occurrence. Equal counts and lengths leave them in byte order.
  EXPECT_EQ(repeats_of(day, 3, 4),
            (std::vector<PhraseView>{{"at the end of", 2}, {"end of the day", 2}, {"the end of the", 2}}));
}

TEST(RepeatedPhrases, LocationsSpanEachOccurrenceInTextOrder) {
  const parse::Document document = document_of("Old grey stones. Old grey stones\nfell.");
  const auto phrases = repeated_phrases(document, shared_lexicon(), 2, 3, 2);
  // "old grey" and "grey stones" also occur twice, but always inside the three-word phrase, so one
  // result remains.
  ASSERT_EQ(phrases.size(), 1u);
  EXPECT_EQ(phrases[0].phrase, "old grey stones");
  EXPECT_EQ(phrases[0].words, 3u);
  ASSERT_EQ(phrases[0].locations.size(), 2u);
  EXPECT_EQ(testing::covered(document, phrases[0].locations[0]), "Old grey stones");
  EXPECT_EQ(testing::covered(document, phrases[0].locations[1]), "Old grey stones");
  EXPECT_LT(phrases[0].locations[0].start, phrases[0].locations[1].start);
}

TEST(RepeatedPhrases, WhatIsNeverAPhrase) {
  EXPECT_TRUE(repeats_of("He is on it. He is on it.", 2).empty());             // stop words only
  // "lamp shone" would recur only across a sentence end.
  EXPECT_EQ(repeats_of("Green lamp. Shone bright. Green lamp shone bright.", 2, 2),
            (std::vector<PhraseView>{{"green lamp", 2}, {"shone bright", 2}}));
  EXPECT_TRUE(repeats_of("Tall trees sway. Tall trees sway.", 4, 3).empty());  // max below min
  EXPECT_TRUE(repeats_of("").empty());
}

TEST(RepeatedPhrases, LengthBoundsAreClampedToTheText) {
  const std::string text = "Dark clouds gathered fast. Dark clouds gathered fast. Dark clouds came. Dark clouds lifted.";
  // A maxWords of -1 arrives as 4294967295 and gives what the longest sentence allows.
  EXPECT_EQ(repeats_of(text, 2, 4294967295u), repeats_of(text, 2, 4));
  // Two of the four "dark clouds" lie inside the longer phrase and two do not, which just meets
  // the minimum of 2. The higher count puts it first.
  EXPECT_EQ(repeats_of(text, 2, 4294967295u),
            (std::vector<PhraseView>{{"dark clouds", 4}, {"dark clouds gathered fast", 2}}));
  // A minWords of 0 counts as 1.
  EXPECT_EQ(repeats_of(text, 0, 1), repeats_of(text, 1, 1));
  // The minimum is raised to 1 but the maximum stays 0, so the range of lengths is empty.
  EXPECT_EQ(repeats_of(text, 0, 0), (std::vector<PhraseView>{}));
  // The longest sentence has 4 words, so a minimum of 5 finds nothing even without a practical
  // upper limit.
  EXPECT_TRUE(repeats_of(text, 5, 4294967295u).empty());
}

// The phrase search written out plainly: every length from the longest down,
// text keys, and a scan of all accepted intervals for the covered test.
std::vector<PhraseView> plain_repeats(const parse::Document& document, std::size_t min_words, std::size_t max_words,
                                      std::size_t min_count) {
  // Tokens are grouped by sentence so that a window cannot cross a sentence end. The pointers
  // refer into the document, which must outlive them.
  std::vector<std::vector<const text::Token*>> sentences;
  for (const auto& paragraph : document.paragraphs) {
    for (const auto& sentence : paragraph.sentences) {
      sentences.emplace_back();
      for (const auto& token : sentence.tokens) sentences.back().push_back(&token);
    }
  }
  std::vector<span::Span> accepted;
  std::vector<std::pair<std::pair<std::size_t, std::size_t>, PhraseView>> found;  // (count, words), phrase
  // Longest first, because whether a phrase is covered depends on the longer phrases already
  // accepted. A max_words of 0 skips the loop entirely.
  for (std::size_t n = max_words; n >= std::max<std::size_t>(min_words, 1); --n) {
    std::map<std::string, std::vector<span::Span>> occurrences;
    std::map<std::string, bool> content;
    for (const auto& tokens : sentences) {
      // Written as a sum because tokens.size() - n would wrap around for a sentence shorter than
      // n. Four tokens and n = 3 give the starts 0 and 1.
      for (std::size_t i = 0; i + n <= tokens.size(); ++i) {
        std::string key;
        bool has_content = false;
        for (std::size_t k = 0; k < n; ++k) {
          key += (k ? " " : "") + tokens[i + k]->word;
          has_content = has_content || !shared_lexicon().stop_words.contains(tokens[i + k]->word);
        }
        // The byte span runs from the first token's start to the last one's end, so punctuation
        // between the words is inside the span but not in the key.
        occurrences[key].push_back({tokens[i]->start, tokens[i + n - 1]->end});
        content[key] = has_content;
      }
    }
    // Held back until the whole length is done, so the covered test looks at longer phrases only.
    std::vector<span::Span> added;
    for (const auto& [key, spans] : occurrences) {
      std::size_t uncovered = 0;
      for (const span::Span& s : spans) {
        // Equal ends count as inside; a partial overlap does not.
        const bool inside = std::any_of(accepted.begin(), accepted.end(),
                                        [&](const span::Span& a) { return a.start <= s.start && s.end <= a.end; });
        uncovered += inside ? 0 : 1;
      }
      // The minimum applies to the uncovered occurrences too. With min_count 1 one of them must be
      // uncovered, while with 0 even a phrase that is covered everywhere is reported.
      if (spans.size() < min_count || !content[key] || uncovered < min_count) continue;
      found.push_back({{spans.size(), n}, {key, spans.size()}});
      // Covered occurrences are added and counted like the others: a phrase seen four times with
      // two uncovered is reported with 4.
      added.insert(added.end(), spans.begin(), spans.end());
    }
    accepted.insert(accepted.end(), added.begin(), added.end());
    if (n == 1) break;
  }
  // Higher count first, then more words, then the phrase in ascending byte order. The last step
  // settles all ties, since a phrase enters the list once.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first > b.first;
    return a.second.phrase < b.second.phrase;
  });
  std::vector<PhraseView> views;
  for (const auto& entry : found) views.push_back(entry.second);
  return views;
}

TEST(RepeatedPhrases, AgreesWithThePlainSearchOnALongPassageWrittenTwice) {
  // A 150-word sentence twice, and a third sentence sharing a stretch of it:
  // enough recurring windows of every length that they are ordered once
  // instead of kept length by length.
  const std::vector<std::string> vocabulary{"rain", "fell", "the", "on", "roof", "of", "we", "old", "house", "slowly",
                                            "dark", "river", "under", "a", "stone", "bridge", "night", "came"};
  std::string sentence;
  // The index grows by 7 * 5 + 1 = 36 over five words, a multiple of the 18 entries, so the
  // sentence is "rain old stone on dark" thirty times over. Windows therefore recur inside one
  // sentence as well as between the two.
  for (std::size_t i = 0; i < 150; ++i) sentence += (i ? " " : "") + vocabulary[(i * 7 + i / 5) % vocabulary.size()];
  const std::string opening = "Now " + sentence;
  // The cut is made by bytes. A round takes 23 with its space, and 200 = 8 * 23 + 16 falls on the
  // n of "on", so the last sentence begins "Then n dark rain". The openings "Now" and "Then" keep
  // the sentences from starting alike.
  const std::string text = opening + ". " + opening + ".\n\nThen " + sentence.substr(200, 300) + " again.";
  const parse::Document document = document_of(text);
  // Guards the setup: if the two copies were parsed as one sentence, windows would run across the
  // join and the test would measure something else.
  ASSERT_EQ(document.paragraphs.front().sentences.size(), 2u);
  // The maximum of 160 words is above the 151 of the longest sentence, so the upper bound is
  // exercised as well.
  for (const std::size_t min_count : {1, 2, 3}) {
    std::vector<PhraseView> fast;
    for (const RepeatedPhrase& p : repeated_phrases(document, shared_lexicon(), 2, 160, min_count)) {
      fast.push_back({p.phrase, p.count});
    }
    ASSERT_EQ(fast, plain_repeats(document, 2, 160, min_count)) << "count " << min_count;
  }
}

TEST(RepeatedPhrases, AgreesWithThePlainSearchOnRandomTexts) {
  // Few words, many of them stop words, so phrases recur and nest often.
  const std::vector<std::string> vocabulary{"rain", "fell", "the", "on", "roof", "rain", "of", "we"};
  // A fixed seed, with values reduced by % and no library distribution, gives the same texts on
  // every run and platform, so a failing round can be repeated.
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    std::string text;
    const int sentences = 1 + static_cast<int>(random() % 8);
    for (int s = 0; s < sentences; ++s) {
      const int words = 1 + static_cast<int>(random() % 9);
      for (int w = 0; w < words; ++w) text += (w ? " " : "") + vocabulary[random() % vocabulary.size()];
      text += random() % 4 == 0 ? ".\n\n" : ". ";
    }
    // The ranges include the edge cases: a minimum of 0 words, a maximum of 0 when both draws are
    // 0, and a minimum count of 0.
    const std::size_t min_words = random() % 4;
    const std::size_t max_words = min_words + random() % 5;
    const std::size_t min_count = random() % 4;
    const parse::Document document = document_of(text);
    std::vector<PhraseView> fast;
    for (const RepeatedPhrase& p : repeated_phrases(document, shared_lexicon(), min_words, max_words, min_count)) {
      fast.push_back({p.phrase, p.count});
    }
    ASSERT_EQ(fast, plain_repeats(document, min_words, max_words, min_count))
        << text << "\nmin " << min_words << " max " << max_words << " count " << min_count;
  }
}

// The report's ranking: the first `top` phrases of the full list, text and count.
std::vector<PhraseView> top_of(const parse::Document& document, std::size_t min_words, std::size_t max_words,
                               std::size_t min_count, std::size_t top) {
  std::vector<PhraseView> views;
  stats::WordIndex index;
  // index_words fills the local index in the same call that ranks from it, so the index has to
  // live until the ranking returns.
  for (const stats::CountedWord& p : top_repeated_phrases(document, stats::index_words(document, index), shared_lexicon(),
                                                          min_words, max_words, min_count, top)) {
    views.push_back({p.word, p.count});
  }
  return views;
}

TEST(TopRepeatedPhrases, TheFirstPhrasesOfTheFullList) {
  // Words that begin other words ("a", "an", "ant"), so that ties in count
  // and length are ordered by texts that share their first bytes.
  const std::vector<std::string> vocabulary{"a", "an", "ant", "ants", "ant's", "and", "sand", "san", "the"};
  std::mt19937 random(5);
  for (int round = 0; round < 300; ++round) {
    std::string text;
    const int sentences = 1 + static_cast<int>(random() % 10);
    for (int s = 0; s < sentences; ++s) {
      const int words = 1 + static_cast<int>(random() % 8);
      for (int w = 0; w < words; ++w) text += (w ? " " : "") + vocabulary[random() % vocabulary.size()];
      text += ". ";
    }
    const std::size_t min_words = random() % 3;
    const std::size_t max_words = min_words + random() % 5;
    const std::size_t min_count = random() % 3;
    const parse::Document document = document_of(text);
    std::vector<PhraseView> all;
    for (const RepeatedPhrase& p : repeated_phrases(document, shared_lexicon(), min_words, max_words, min_count))
      all.push_back({p.phrase, p.count});
    // From 0 to 7, so some rounds ask for nothing and others for more than there is; the slice
    // below is therefore cut at the size of the full list.
    const std::size_t top = random() % 8;
    const std::vector<PhraseView> first(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(top, all.size())));
    // Order matters in this comparison, so ties must be broken exactly as in the full list, also
    // where the cut falls among equal counts.
    ASSERT_EQ(top_of(document, min_words, max_words, min_count, top), first)
        << text << "\nmin " << min_words << " max " << max_words << " count " << min_count << " top " << top;
  }
}

TEST(TopRepeatedPhrases, NothingToRank) {
  EXPECT_TRUE(top_of(document_of(""), 3, 6, 2, 15).empty());
  EXPECT_TRUE(top_of(document_of("The red fox ran. The red fox ran."), 3, 6, 2, 0).empty());
  // The three-word windows occur twice as well but only inside the four-word phrase, so even room
  // for 15 gives one entry.
  EXPECT_EQ(top_of(document_of("The red fox ran. The red fox ran."), 3, 6, 2, 15),
            (std::vector<PhraseView>{{"the red fox ran", 2}}));
}

}  // namespace
}  // namespace quillmark::core::analysis
