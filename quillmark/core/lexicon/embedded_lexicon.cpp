#include "embedded/cliche_list.hpp"
#include "embedded/filter_word_list.hpp"
#include "embedded/frequency_baseline_list.hpp"
#include "embedded/hedge_list.hpp"
#include "embedded/non_adverb_list.hpp"
#include "embedded/nominalization_list.hpp"
#include "embedded/participle_list.hpp"
#include "embedded/plain_tag_list.hpp"
#include "embedded/showy_tag_list.hpp"
#include "embedded/stop_word_list.hpp"
#include "quillmark/core/lexicon/lexicon.hpp"

namespace quillmark::core::lexicon {
namespace {

// The baseline is fixed data and by far the largest list (15,000 lines, each
// with a number to read): it is read once per process, on first use, and
// every lexicon gets its own copy, which costs a fraction of the reading.
const FrequencyBaseline& embedded_baseline() {
  static const FrequencyBaseline baseline = frequency_baseline_from_text(embedded::frequency_baseline_list());
  return baseline;
}

}  // namespace

Lexicon embedded_lexicon() {
  Lexicon lexicon;
  lexicon.stop_words = word_set_from_text(embedded::stop_word_list());
  lexicon.non_adverbs = word_set_from_text(embedded::non_adverb_list());
  lexicon.filter_words = phrase_list_from_text(embedded::filter_word_list());
  lexicon.hedges = phrase_list_from_text(embedded::hedge_list());
  lexicon.cliches = phrase_list_from_text(embedded::cliche_list());
  lexicon.participles = word_set_from_text(embedded::participle_list());
  lexicon.plain_tags = word_set_from_text(embedded::plain_tag_list());
  lexicon.showy_tags = word_set_from_text(embedded::showy_tag_list());
  lexicon.nominalizations = nominalizations_from_text(embedded::nominalization_list());
  lexicon.baseline = embedded_baseline();
  return lexicon;
}

const Lexicon& shared_embedded_lexicon() {
  static const Lexicon lexicon = embedded_lexicon();
  return lexicon;
}

}  // namespace quillmark::core::lexicon
