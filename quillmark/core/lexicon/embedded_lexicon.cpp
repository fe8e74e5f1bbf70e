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
  lexicon.baseline = frequency_baseline_from_text(embedded::frequency_baseline_list());
  return lexicon;
}

}  // namespace quillmark::core::lexicon
