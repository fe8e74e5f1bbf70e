/*
 * Chooses a genre for a text and measures the text against that genre's expected ranges. Detection
 * first looks for the genre description nearest in sentence embedding, and falls back on a score
 * of keyword hits and numeric bonuses when no embedding is to be had. Labels, descriptions,
 * keywords and profiles are parsed from embedded tables on first use and kept in function-local
 * statics; a name or row that does not fit ends in fatal::stop. Genre values, genre_names and the
 * profile table's columns must share one order, because plain casts lead from one to the other.
 */
#include "plotglass/structure/genre.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <type_traits>

#include "common/unicode/unicode.hpp"
#include "common/unicode/white_space.hpp"
#include "embedded/genre_description_list.hpp"
#include "embedded/genre_keyword_list.hpp"
#include "embedded/genre_label_list.hpp"
#include "embedded/genre_profile_table.hpp"
#include "plotglass/structure/sentence_embedding.hpp"
#include "plotglass/structure/table_rows.hpp"
#include "plotglass/substrate/advice_text.hpp"
#include "plotglass/substrate/fatal.hpp"
#include "plotglass/substrate/lexicon.hpp"
#include "plotglass/substrate/similarity.hpp"

namespace plotglass::structure::genre {
namespace {

using substrate::advice_text::fill;

// Sizes the name list, the profile array and the expected width of the profile table, so a new
// genre has to be added to all of them together.
constexpr std::size_t genre_count = 11;

// A name's position is its Genre value: genre_named casts the position to the enum and genre_name
// indexes with the enum. Reordering one without the other would silently rename genres.
constexpr std::array<std::string_view, genre_count> genre_names = {
    "Literary", "Thriller",          "Mystery",    "Romance",       "Fantasy", "SciFi",
    "Horror",   "HistoricalFiction", "YoungAdult", "ChildrensBook", "General",
};

// The match is exact, capitals included, so the tables must spell a genre as it stands in
// genre_names.
Genre genre_named(std::string_view name) {
  const auto found = std::ranges::find(genre_names, name);
  if (found == genre_names.end()) substrate::fatal::stop("unknown genre in the genre tables: " + std::string(name));
  return static_cast<Genre>(found - genre_names.begin());
}

// The text is only a view: its characters must live as long as the entry, and the entries built
// below are kept in statics.
struct GenreText {
  std::string_view text;
  Genre genre;
};

// Rows pairing a text with a genre name: (label, genre) for genre_from_label,
// (genre, description) for the embedding path.
std::vector<GenreText> genre_texts(std::string_view blob, std::size_t text_column, std::size_t genre_column) {
  std::vector<GenreText> texts;
  for (const auto& row : table_rows::rows(blob, 2)) texts.push_back({row[text_column], genre_named(row[genre_column])});
  return texts;
}

const std::vector<GenreText>& genre_labels() {
  // A function-local static is initialised once, even when several threads make the first call
  // together; later calls just return the reference.
  static const std::vector<GenreText> labels = genre_texts(embedded::genre_label_list(), 0, 1);
  return labels;
}

const std::vector<GenreText>& genre_descriptions() {
  static const std::vector<GenreText> descriptions = genre_texts(embedded::genre_description_list(), 1, 0);
  return descriptions;
}

// The keywords of each genre's list as one matcher a list, built once: a
// detection asks of several lists, and a host may call it for every chapter.
const substrate::lexicon::WordMatcher& genre_keyword_matcher(std::string_view list) {
  static const auto matchers = [] {
    std::vector<std::pair<std::string_view, std::vector<std::string_view>>> lists;
    for (const auto& row : table_rows::rows(embedded::genre_keyword_list(), 2)) {
      // A new list begins whenever the name differs from the row before, so the rows of one list
      // must be adjacent. If a list resumed after another one, it would form a second entry that
      // the search below never reaches.
      if (lists.empty() || lists.back().first != row[0]) lists.push_back({row[0], {}});
      lists.back().second.push_back(row[1]);
    }
    // Matchers are built in a second pass because each takes its complete keyword list at once.
    std::vector<std::pair<std::string_view, substrate::lexicon::WordMatcher>> out;
    for (const auto& [name, keywords] : lists)
      out.emplace_back(name, substrate::lexicon::WordMatcher{std::span<const std::string_view>(keywords)});
    return out;
  }();
  const auto found = std::ranges::find(matchers, list, [](const auto& entry) { return entry.first; });
  if (found == matchers.end()) substrate::fatal::stop("unknown genre keyword list: " + std::string(list));
  return found->second;
}

// Counts themes, not keywords: a theme that matches several keywords adds one, and a theme listed
// twice adds two.
std::uint32_t count_theme_matches(const std::vector<std::string>& themes, const substrate::lexicon::WordMatcher& matcher) {
  return static_cast<std::uint32_t>(
      std::ranges::count_if(themes, [&](const std::string& theme) { return matcher.is_prefix_match(theme); }));
}

// The profile table holds one field a row, one genre a column.
template <typename Number>
std::pair<Number, Number> to_pair(std::string_view cell, Number (*to_number)(std::string_view)) {
  // The first dash separates the bounds, so "40-60" gives 40 and 60, and a lower bound with a
  // minus sign cannot be written.
  const std::size_t dash = cell.find('-');
  // Without a dash the first number takes the whole cell and the second converter gets an empty
  // text. The npos test is needed because npos + 1 wraps to 0, which would pass the whole cell a
  // second time.
  return {to_number(cell.substr(0, dash)), to_number(dash == std::string_view::npos ? "" : cell.substr(dash + 1))};
}

using ProfileField = std::function<void(GenreProfile&, std::string_view)>;

// Turns a pointer to member into a setter that parses a cell and stores it in whichever profile it
// is handed. This lets one list of fields fill every genre's column.
template <typename Member>
ProfileField number_field(Member GenreProfile::*member) {
  return [member](GenreProfile& profile, std::string_view cell) {
    // Decided at compile time from the member's type: double goes through to_double and every
    // other type through to_unsigned, so a member of a new type needs a branch of its own.
    if constexpr (std::is_same_v<Member, double>)
      profile.*member = table_rows::to_double(cell);
    else
      profile.*member = table_rows::to_unsigned(cell);
  };
}

// The pair's counterpart of number_field, with the same split between double and everything else;
// both bounds go through the same converter.
template <typename Number>
ProfileField pair_field(std::pair<Number, Number> GenreProfile::*member) {
  return [member](GenreProfile& profile, std::string_view cell) {
    if constexpr (std::is_same_v<Number, double>)
      profile.*member = to_pair<double>(cell, table_rows::to_double);
    else
      profile.*member = to_pair<unsigned>(cell, table_rows::to_unsigned);
  };
}

ProfileField flag_field(bool GenreProfile::*member) {
  return [member](GenreProfile& profile, std::string_view cell) { profile.*member = table_rows::to_bool(cell); };
}

// Copies the cell, so the profile owns its text.
ProfileField text_field(std::string GenreProfile::*member) {
  return [member](GenreProfile& profile, std::string_view cell) { profile.*member = std::string(cell); };
}

const std::array<GenreProfile, genre_count>& genre_profiles() {
  static const std::array<GenreProfile, genre_count> profiles = [] {
    // Entry i describes row i of the profile table. A new field therefore needs its entry and its
    // row at the same position, and the key lets the loop below verify that.
    const std::vector<std::pair<std::string_view, ProfileField>> fields = {
        {"name", text_field(&GenreProfile::name)},
        {"targetFkglMin", number_field(&GenreProfile::target_fkgl_min)},
        {"targetFkglMax", number_field(&GenreProfile::target_fkgl_max)},
        {"targetVelocityMin", number_field(&GenreProfile::target_velocity_min)},
        {"targetVelocityMax", number_field(&GenreProfile::target_velocity_max)},
        {"dialogueRatioMin", number_field(&GenreProfile::dialogue_ratio_min)},
        {"dialogueRatioMax", number_field(&GenreProfile::dialogue_ratio_max)},
        {"tensionVarianceMin", number_field(&GenreProfile::tension_variance_min)},
        {"tonalWhiplashTolerance", number_field(&GenreProfile::tonal_whiplash_tolerance)},
        {"acceptsNonlinear", flag_field(&GenreProfile::accepts_nonlinear)},
        {"requiresResolution", flag_field(&GenreProfile::requires_resolution)},
        {"wordCountMin", number_field(&GenreProfile::word_count_min)},
        {"wordCountMax", number_field(&GenreProfile::word_count_max)},
        {"expectedScenesPer80k", pair_field(&GenreProfile::expected_scenes_per_80k)},
        {"expectedAvgSceneLength", pair_field(&GenreProfile::expected_avg_scene_length)},
        {"maxAcceptableAdverbDensity", number_field(&GenreProfile::max_acceptable_adverb_density)},
        {"expectedCharacterCount", pair_field(&GenreProfile::expected_character_count)},
        {"expectedAttributionRate", pair_field(&GenreProfile::expected_attribution_rate)},
        {"minProtagonistAgencyGrowth", number_field(&GenreProfile::min_protagonist_agency_growth)},
        {"tensionWeight", number_field(&GenreProfile::tension_weight)},
        {"expectedTensionArc", text_field(&GenreProfile::expected_tension_arc)},
        {"climaxPositionRange", pair_field(&GenreProfile::climax_position_range)},
        {"expectedVocabSophistication", pair_field(&GenreProfile::expected_vocab_sophistication)},
        {"expositionTolerance", number_field(&GenreProfile::exposition_tolerance)},
    };
    std::array<GenreProfile, genre_count> table{};
    // The genre is set from the column number, not read from the table, so the table's columns
    // must follow the order of the enum.
    for (std::size_t column = 0; column < genre_count; ++column) table[column].genre = static_cast<Genre>(column);
    // The first cell of a row is the field's key, so the genre in column c has its value in cell 1
    // + c.
    const auto rows = table_rows::rows(embedded::genre_profile_table(), 1 + genre_count);
    // Must come before the loop, which indexes `fields` by row number and would run past its end
    // on a surplus row.
    if (rows.size() != fields.size()) substrate::fatal::stop("the genre profile table has the wrong number of rows");
    for (std::size_t row = 0; row < rows.size(); ++row) {
      const auto& [key, assign] = fields[row];
      // Stops on swapped or renamed rows, which would otherwise put values into the wrong field.
      if (rows[row][0] != key) substrate::fatal::stop("unexpected genre profile row: " + std::string(rows[row][0]));
      for (std::size_t column = 0; column < genre_count; ++column) assign(table[column], rows[row][1 + column]);
    }
    return table;
  }();
  return profiles;
}

// Population standard deviation; 0 for fewer than two values.
double tension_spread(const std::vector<double>& tension) {
  if (tension.size() < 2) return 0.0;
  const auto n = static_cast<double>(tension.size());
  double sum = 0.0;
  for (const double value : tension) sum += value;
  const double mean = sum / n;
  double squares = 0.0;
  for (const double value : tension) squares += (value - mean) * (value - mean);
  // Divides by n, not n - 1: for 0.2 and 0.8 the mean is 0.5, the squares sum to 0.18, and the
  // root of 0.09 gives 0.3.
  return std::sqrt(squares / n);
}

std::string embedding_query(const std::vector<std::string>& themes, double dialogue_ratio, double fkgl) {
  // With no themes the query opens with a neutral word, so that it still holds more than the two
  // measures.
  if (themes.empty()) return fill("prose with fkgl {:.1} dialogue ratio {:.2}", {fkgl, dialogue_ratio});
  std::string joined;
  for (const std::string& theme : themes) {
    // Testing `joined` instead of an index means that empty themes at the front leave no leading
    // space.
    if (!joined.empty()) joined.push_back(' ');
    joined.append(theme);
  }
  return fill("{} fkgl {:.1} dialogue ratio {:.2}", {joined, fkgl, dialogue_ratio});
}

double bonus(bool condition, double points) { return condition ? points : 0.0; }

// How far a value lies outside [min, max], in widths of the range.
std::string severity_by_range(double value, double min, double max) {
  const double width = max - min;
  // A range without width cannot serve as a unit and would mean dividing by zero, so any deviation
  // from it is mere information.
  if (width <= 0) return "info";
  // For a range of 5 to 9 the width is 4: a value of 12 deviates by 0.75 and is a concern, 10 by
  // 0.25 and is a warning, 9.5 by 0.125 and is info. A value inside the range comes out at zero or
  // below, which is also info.
  const double deviation = value < min ? (min - value) / width : (value - max) / width;
  if (deviation > 0.5) return "concern";
  if (deviation > 0.2) return "warning";
  return "info";
}

}  // namespace

std::string_view genre_name(Genre genre) { return genre_names[static_cast<std::size_t>(genre)]; }

std::optional<Genre> genre_from_label(std::string_view label) {
  // Only the input is trimmed and lowercased, so a label in the table must be stored in that form
  // to be found.
  const std::string key = common::unicode::to_lower(common::unicode::trim_white_space(label));
  for (const GenreText& entry : genre_labels())
    if (entry.text == key) return entry.genre;
  // An unknown label gives no genre instead of General, so the caller can tell the two apart.
  return std::nullopt;
}

std::uint32_t count_theme_matches(const std::vector<std::string>& themes,
                                  const std::vector<std::string_view>& keywords) {
  // Builds a matcher for this one call, whereas detect_genre uses the ones kept by
  // genre_keyword_matcher.
  return count_theme_matches(themes, substrate::lexicon::WordMatcher{std::span<const std::string_view>(keywords)});
}

std::optional<Genre> detect_genre_by_embedding(std::string_view query) {
  std::vector<std::pair<Genre, std::vector<double>>> embedded;
  for (const GenreText& description : genre_descriptions()) {
    std::vector<double> vector = sentence_embedding::embed(description.text);
    // An empty vector means there is no embedding for this description; the genre drops out of the
    // comparison while the others still compete.
    if (!vector.empty()) embedded.emplace_back(description.genre, std::move(vector));
  }
  // The descriptions come first, so when none of them can be embedded the query is never tried. In
  // both empty cases nullopt tells the caller to use another method.
  if (embedded.empty()) return std::nullopt;
  const std::vector<double> query_vector = sentence_embedding::embed(query);
  if (query_vector.empty()) return std::nullopt;
  Genre best = embedded.front().first;
  // Starting from the first candidate's own similarity, not from a constant, yields a genre even
  // when every similarity is negative. There is no minimum to reach: the nearest description wins
  // however far away it is.
  double best_similarity = substrate::similarity::cosine_similarity(query_vector, embedded.front().second);
  for (std::size_t i = 1; i < embedded.size(); ++i) {
    const double similarity = substrate::similarity::cosine_similarity(query_vector, embedded[i].second);
    // Equality replaces the earlier pick, so the later description wins a tie, as the later
    // candidate does in detect_genre.
    if (similarity >= best_similarity) {
      best = embedded[i].first;
      best_similarity = similarity;
    }
  }
  return best;
}

Genre detect_genre(const std::vector<std::string>& themes, const std::vector<double>& tension, double dialogue_ratio,
                   double fkgl) {
  // Everything below runs only when this gives no genre; the tension values play no part in the
  // query.
  if (const auto genre = detect_genre_by_embedding(embedding_query(themes, dialogue_ratio, fkgl))) return *genre;

  const double s = tension_spread(tension);
  const double d = dialogue_ratio;
  const double g = fkgl;
  // Hits are returned as double because some weights are fractional. The list name must occur in
  // the keyword table, or the lookup stops the program's work through fatal::stop.
  const auto hits = [&](std::string_view list) {
    return static_cast<double>(count_theme_matches(themes, genre_keyword_matcher(list)));
  };
  // The candidates in their order of choice: among equal top scores the later wins.
  const std::array<std::pair<Genre, double>, 10> scores = {{
      {Genre::Thriller, 2 * hits("thriller") + bonus(s > 0.4, 3) + bonus(d < 0.45, 1) + bonus(g <= 10, 1)},
      {Genre::Horror, 2 * hits("horror") + bonus(s > 0.4, 3) + bonus(d < 0.45, 1)},
      {Genre::Romance, 2.5 * hits("romance") + bonus(d > 0.35, 2) + bonus(g <= 10, 1)},
      {Genre::Mystery, 2.5 * hits("mystery") + bonus(d > 0.3, 1.5) + bonus(s > 0.2 && s < 0.5, 1)},
      {Genre::Fantasy, 2 * hits("fantasy") + bonus(s > 0.3, 1.5) + bonus(g >= 7, 1)},
      {Genre::SciFi, 2.5 * hits("science_fiction") + bonus(g >= 8, 1)},
      {Genre::YoungAdult, 2 * hits("young_adult") + bonus(g < 8, 2) + bonus(d > 0.35, 1.5) + bonus(s < 0.35, 1)},
      {Genre::ChildrensBook, bonus(g < 5, 4) + bonus(d > 0.4, 2) + bonus(s < 0.15, 2)},
      {Genre::Literary, bonus(g >= 10, 3) + bonus(s < 0.25, 2) + bonus(d < 0.35, 1.5)},
      {Genre::HistoricalFiction, bonus(g >= 8, 1.5) + bonus(s > 0.2 && s < 0.45, 1)},
  }};
  // Without theme hits, s = 0, d = 0.5 and g = 6 give YoungAdult 2 + 1.5 + 1 = 4.5, ahead of
  // ChildrensBook with 2 + 2 = 4 and Romance with 2 + 1 = 3.
  auto best = scores.front();
  for (const auto& candidate : std::span(scores).subspan(1))
    if (candidate.second >= best.second) best = candidate;
  // General is not a candidate but the answer when the best score stays under 3. Without hits, s =
  // 0.3, d = 0.3 and g = 9 reach at most 2.5, from HistoricalFiction, and so end up here.
  return best.second >= 3.0 ? best.first : Genre::General;
}

Genre detect_genre_smart(std::string_view text, const std::vector<std::string>& themes,
                         const std::vector<double>& tension, double dialogue_ratio, double fkgl) {
  // Tries the opening of the text itself first. If that fails, detect_genre makes a second attempt
  // with a query built from themes and measures, so the scores decide only after both.
  if (const auto genre = detect_genre_by_embedding(sentence_embedding::first_n_words(text, 500))) return *genre;
  return detect_genre(themes, tension, dialogue_ratio, fkgl);
}

// Returns a copy that the caller may alter without touching the shared table. The genre must be
// one of the enum's values, as it is used as an index unchecked.
GenreProfile get_genre_profile(Genre genre) { return genre_profiles()[static_cast<std::size_t>(genre)]; }

std::vector<GenreFinding> evaluate_against_genre(Genre genre, std::uint32_t tonal_shifts, std::uint32_t word_count,
                                                 double fkgl, double velocity, double dialogue_ratio,
                                                 double tension_variance) {
  const GenreProfile& p = genre_profiles()[static_cast<std::size_t>(genre)];
  // Findings come in the fixed order of the checks below, and the list is empty when every measure
  // fits.
  std::vector<GenreFinding> findings;

  // Both limits belong to the range, so a value equal to either gives no finding. The velocity and
  // dialogue checks follow the same pattern.
  if (fkgl < p.target_fkgl_min || fkgl > p.target_fkgl_max) {
    // Affects only the wording; severity_by_range works out the direction for itself.
    const bool below = fkgl < p.target_fkgl_min;
    findings.push_back(
        {"fkgl", fkgl, p.target_fkgl_min, p.target_fkgl_max,
         severity_by_range(fkgl, p.target_fkgl_min, p.target_fkgl_max),
         fill(below ? "Readability (FKGL {:.1}) is below typical {} range ({:.0}-{:.0}); prose may be too simple for "
                      "the genre."
                    : "Readability (FKGL {:.1}) is above typical {} range ({:.0}-{:.0}); prose may be too dense for "
                      "the genre.",
              {fkgl, p.name, p.target_fkgl_min, p.target_fkgl_max})});
  }
  if (velocity < p.target_velocity_min || velocity > p.target_velocity_max) {
    const bool below = velocity < p.target_velocity_min;
    findings.push_back({"velocity", velocity, p.target_velocity_min, p.target_velocity_max,
                        severity_by_range(velocity, p.target_velocity_min, p.target_velocity_max),
                        fill(below ? "Pacing velocity ({:.1}) is slower than typical for {}; scenes may drag."
                                   : "Pacing velocity ({:.1}) is faster than typical for {}; scenes may feel rushed.",
                             {velocity, p.name})});
  }
  // The finding keeps the ratio as a fraction, and only the message multiplies by 100: 0.42 is
  // shown as a percentage of 42.
  if (dialogue_ratio < p.dialogue_ratio_min || dialogue_ratio > p.dialogue_ratio_max) {
    const bool below = dialogue_ratio < p.dialogue_ratio_min;
    findings.push_back(
        {"dialogue_ratio", dialogue_ratio, p.dialogue_ratio_min, p.dialogue_ratio_max,
         severity_by_range(dialogue_ratio, p.dialogue_ratio_min, p.dialogue_ratio_max),
         fill(below ? "Dialogue ratio ({:.0}%) is below {} expectations ({:.0}%-{:.0}%); consider adding more dialogue."
                    : "Dialogue ratio ({:.0}%) is above {} expectations ({:.0}%-{:.0}%); narrative may be "
                      "dialogue-heavy.",
              {dialogue_ratio * 100, p.name, p.dialogue_ratio_min * 100, p.dialogue_ratio_max * 100})});
  }
  // Only a low value is reported; the 1.0 merely fills the finding's upper limit. With a minimum
  // of 0.2, a variance of 0.15 is a warning and 0.09, less than half, a concern.
  if (tension_variance < p.tension_variance_min) {
    findings.push_back({"tension_variance", tension_variance, p.tension_variance_min, 1.0,
                        tension_variance < 0.5 * p.tension_variance_min ? "concern" : "warning",
                        fill("Tension variance ({:.2}) is low for {}; the narrative may lack dynamic range.",
                             {tension_variance, p.name})});
  }
  // This test also keeps the unsigned subtraction below from wrapping. With a tolerance of 3, 4 to
  // 6 shifts are a warning and 7 a concern, as the excess of 4 is then larger than the tolerance.
  if (tonal_shifts > p.tonal_whiplash_tolerance) {
    const std::uint32_t tolerance = p.tonal_whiplash_tolerance;
    findings.push_back({"tonal_whiplash", static_cast<double>(tonal_shifts), 0.0, static_cast<double>(tolerance),
                        tonal_shifts - tolerance > tolerance ? "concern" : "warning",
                        fill("{} tonal shifts detected (tolerance for {} is {}); abrupt tone changes may disorient "
                             "readers.",
                             {tonal_shifts, p.name, tolerance})});
  }
  if (word_count < p.word_count_min || word_count > p.word_count_max) {
    const bool below = word_count < p.word_count_min;
    // Doubling in 64 bits keeps a large maximum from overflowing. For a range of 70,000 to 100,000
    // words, 34,000 and 200,001 are concerns, while 40,000 and 200,000 are only warnings.
    const bool far_off =
        std::uint64_t{word_count} > 2 * std::uint64_t{p.word_count_max} || word_count < p.word_count_min / 2;
    // The message shows the limits in whole thousands, cut off by integer division, so a maximum
    // of 2,500 reads as 2K; the finding itself carries the exact limits.
    findings.push_back({"word_count", static_cast<double>(word_count), static_cast<double>(p.word_count_min),
                        static_cast<double>(p.word_count_max), far_off ? "concern" : "warning",
                        fill(below ? "Word count ({}) is below typical {} range ({}K-{}K)."
                                   : "Word count ({}) is above typical {} range ({}K-{}K).",
                             {word_count, p.name, p.word_count_min / 1000, p.word_count_max / 1000})});
  }
  return findings;
}

}  // namespace plotglass::structure::genre
