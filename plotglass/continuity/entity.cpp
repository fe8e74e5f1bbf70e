/*
 * Groups story mentions into entities in one pass, by shared words and by embedding direction.
 * Each surface is cut into lowercase words, stripped of titles, given a full first name where a
 * nickname is known, and reduced to a set of token numbers. A mention then joins an existing
 * cluster or starts a new one, and doing so changes the surfaces and the centroid that later
 * mentions are tested against. After the last mention, each cluster becomes one entity with a
 * canonical name, aliases and a confidence. The two word tables are built on first use and shared
 * by later calls.
 */
#include "plotglass/continuity/entity.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"
#include "embedded/entity_nickname_list.hpp"
#include "embedded/entity_title_word_list.hpp"
#include "plotglass/substrate/rounding.hpp"
#include "plotglass/substrate/slug.hpp"
#include "plotglass/substrate/word_list.hpp"

namespace plotglass::continuity::entity {
namespace {

namespace word_list = substrate::word_list;

constexpr double default_cosine_floor = 0.45;

const std::unordered_set<std::string_view>& title_words() {
  static const std::unordered_set<std::string_view> words = [] {
    // The set keeps views rather than copies, so the embedded text has to stay in place as long as
    // the set does.
    const auto lines = word_list::lines(embedded::entity_title_word_list());
    return std::unordered_set<std::string_view>(lines.begin(), lines.end());
  }();
  return words;
}

// Nickname to full name, both lowercase.
const std::unordered_map<std::string_view, std::string_view>& nicknames() {
  static const std::unordered_map<std::string_view, std::string_view> table = [] {
    std::unordered_map<std::string_view, std::string_view> map;
    // Inserting does not overwrite, so the first line for a repeated nickname counts.
    for (const std::string_view line : word_list::lines(embedded::entity_nickname_list()))
      map.insert(word_list::fields(line));
    return map;
  }();
  return table;
}

// A set of normalised tokens as sorted, distinct token numbers.
using TokenSet = std::vector<std::uint32_t>;

// Both sets must be sorted, as std::includes requires. Equal sets nest, {1, 4} nests with {1, 2,
// 4}, but {1, 4} and {1, 5} do not, although they share a token.
bool nests(const TokenSet& a, const TokenSet& b) {
  return std::includes(a.begin(), a.end(), b.begin(), b.end()) || std::includes(b.begin(), b.end(), a.begin(), a.end());
}

struct Cluster {
  std::vector<WeightedSurface> surfaces;
  std::vector<double> centroid;  // empty until an embedded mention joins
  std::size_t embedded = 0;
};

// Whether a mention whose surface nests with one of the cluster's may join it.
bool embedding_accepts(const Cluster& cluster, const std::vector<double>& embedding, double floor) {
  // Without an embedding on both sides there is nothing to compare, so the nesting words alone
  // decide.
  if (cluster.embedded == 0 || embedding.empty()) return true;
  // Besides refusing vectors that can't be compared, this keeps the indexing by embedding size in
  // add_embedding within the centroid.
  if (embedding.size() != cluster.centroid.size()) return false;
  double dot = 0;
  double centroid_squares = 0;
  double embedding_squares = 0;
  for (std::size_t i = 0; i < embedding.size(); ++i) {
    dot += cluster.centroid[i] * embedding[i];
    centroid_squares += cluster.centroid[i] * cluster.centroid[i];
    embedding_squares += embedding[i] * embedding[i];
  }
  const double norms = std::sqrt(centroid_squares) * std::sqrt(embedding_squares);
  // A zero vector has no direction, and dividing by its norm would give NaN. A cluster whose
  // centroid is zero therefore takes in only mentions without an embedding.
  if (norms == 0) return false;
  return dot / norms >= floor;
}

// Keeps the centroid as the mean of the embedded mentions alone, without storing them: the old
// mean is weighted by the count before this one. With (1, 0) held and (0, 1) added, n is 1 and the
// centroid becomes (0.5, 0.5).
void add_embedding(Cluster& cluster, const std::vector<double>& embedding) {
  if (embedding.empty()) return;
  if (cluster.centroid.empty()) {
    cluster.centroid = embedding;
  } else {
    const auto n = static_cast<double>(cluster.embedded);
    for (std::size_t i = 0; i < embedding.size(); ++i)
      cluster.centroid[i] = (cluster.centroid[i] * n + embedding[i]) / (n + 1);
  }
  ++cluster.embedded;
}

// Clustering in mention order. Two token sets can only nest when they share a
// token, so each token lists the (cluster, surface) pairs whose sets hold it,
// and a mention is compared only with the surfaces that share one of its
// tokens; the clusters it may join are then tried in creation order.
class Clustering {
 public:
  Clustering(EntityType kind, double floor) : kind_(kind), floor_(floor) {}

  void add(const Mention& mention) {
    const std::uint32_t surface = surface_number(mention.surface);
    // The first cluster that accepts wins, even if a later one has a higher cosine.
    for (const std::size_t index : nesting_clusters(surface)) {
      Cluster& cluster = clusters_[index];
      if (!embedding_accepts(cluster, mention.embedding, floor_)) continue;
      join(index, surface, mention);
      return;
    }
    // Both vectors grow together because one index addresses the cluster and its surface numbers.
    clusters_.emplace_back();
    cluster_surfaces_.emplace_back();
    join(clusters_.size() - 1, surface, mention);
  }

  // Moves the surfaces out, so the object is spent afterwards. No cluster is empty here, since add
  // joins a surface to each one it creates.
  std::vector<Entity> finish() && {
    std::vector<Entity> entities;
    entities.reserve(clusters_.size());
    for (Cluster& cluster : clusters_) entities.push_back(finish_cluster(std::move(cluster.surfaces), kind_));
    return entities;
  }

 private:
  // Each distinct surface text gets a number and its token set once.
  std::uint32_t surface_number(const std::string& surface) {
    // The next number is the current size of sets_, and a set is pushed only for a new surface, so
    // a number is also its index. Token numbers and postings_ work the same way.
    const auto [found, inserted] = surface_numbers_.try_emplace(surface, static_cast<std::uint32_t>(sets_.size()));
    if (inserted) {
      TokenSet set;
      for (std::string& token : normalized_tokens(surface)) {
        const auto [id, fresh] =
            token_numbers_.try_emplace(std::move(token), static_cast<std::uint32_t>(postings_.size()));
        if (fresh) postings_.emplace_back();
        set.push_back(id->second);
      }
      // Sorting serves both std::unique, which drops only adjacent repeats, and the nesting test.
      std::sort(set.begin(), set.end());
      set.erase(std::unique(set.begin(), set.end()), set.end());
      sets_.push_back(std::move(set));
    }
    return found->second;
  }

  // The clusters holding a surface whose token set nests with this one's, in
  // creation order. An empty set nests with nothing.
  std::vector<std::size_t> nesting_clusters(std::uint32_t surface) const {
    std::vector<std::size_t> found;
    const TokenSet& set = sets_[surface];
    // A surface made up only of title words has no tokens, so each of its mentions starts a
    // cluster of its own, even when the texts are identical.
    for (const std::uint32_t token : set) {
      for (const auto& [cluster, other] : postings_[token]) {
        if (nests(set, sets_[other])) found.push_back(cluster);
      }
    }
    // A cluster turns up once per shared token and nesting surface. Indices follow creation, so
    // sorting them restores that order before repeats go.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
  }

  void join(std::size_t index, std::uint32_t surface, const Mention& mention) {
    Cluster& cluster = clusters_[index];
    std::vector<std::uint32_t>& numbers = cluster_surfaces_[index];
    const auto known = std::find(numbers.begin(), numbers.end(), surface);
    if (known != numbers.end()) {
      ++cluster.surfaces[static_cast<std::size_t>(known - numbers.begin())].count;
    } else {
      numbers.push_back(surface);
      cluster.surfaces.push_back({mention.surface, 1});
      // Posted only when the surface is new to this cluster, so a pair is listed once under each
      // of its tokens.
      for (const std::uint32_t token : sets_[surface]) postings_[token].emplace_back(index, surface);
    }
    add_embedding(cluster, mention.embedding);
  }

  EntityType kind_;
  double floor_;
  std::vector<Cluster> clusters_;
  std::vector<std::vector<std::uint32_t>> cluster_surfaces_;  // surface numbers, parallel to each cluster's surfaces
  std::unordered_map<std::string, std::uint32_t> surface_numbers_;
  std::vector<TokenSet> sets_;  // by surface number
  std::unordered_map<std::string, std::uint32_t> token_numbers_;
  std::vector<std::vector<std::pair<std::size_t, std::uint32_t>>> postings_;  // by token number
};

}  // namespace

std::string_view to_string(EntityType kind) {
  switch (kind) {
    case EntityType::Character: return "character";
    case EntityType::Setting: return "setting";
    case EntityType::Symbol: return "symbol";
    case EntityType::Other: return "other";
  }
  return "other";
}

std::optional<EntityType> parse_entity_type(std::string_view text) {
  // A kind added to the enum is parsed only once it is also in this list.
  for (const EntityType kind : {EntityType::Character, EntityType::Setting, EntityType::Symbol, EntityType::Other}) {
    if (text == to_string(kind)) return kind;
  }
  return std::nullopt;
}

std::string unknown_kind_message(std::string_view text) {
  return "unknown entity kind: " + common::utf8::excerpt(text);
}

// "Captain O'Neil" gives "o" and "neil": the apostrophe ends a piece, and "captain" is dropped as
// a title.
std::vector<std::string> content_tokens(std::string_view surface) {
  std::vector<std::string> tokens;
  std::size_t piece_start = 0;
  const auto end_piece = [&](std::size_t end) {
    // Adjacent separators, or one at the start, leave an empty piece.
    if (end == piece_start) return;
    std::string token = common::unicode::to_lower(surface.substr(piece_start, end - piece_start));
    if (!title_words().contains(token)) tokens.push_back(std::move(token));
  };
  for (std::size_t pos = 0; pos < surface.size();) {
    const common::utf8::Decoded decoded = common::utf8::decode(surface, pos);
    if (!common::unicode::is_alphanumeric(decoded.code_point)) {
      end_piece(pos);
      piece_start = pos + decoded.length;
    }
    pos += decoded.length;
  }
  // The last piece has no separator after it to end it.
  end_piece(surface.size());
  return tokens;
}

std::vector<std::string> normalized_tokens(std::string_view surface) {
  std::vector<std::string> tokens = content_tokens(surface);
  if (!tokens.empty()) {
    // Titles are already gone, so in "Mr Bob" the first token is "bob" and becomes "robert". A
    // nickname further along stays as it is.
    if (const auto full = nicknames().find(tokens.front()); full != nicknames().end()) tokens.front() = full->second;
  }
  return tokens;
}

Entity make_entity(std::string canonical, std::vector<std::string> aliases, std::size_t mentions, EntityType kind,
                   Provenance provenance) {
  // Two aliases and three mentions give 0.2 + 0.42 = 0.62; three aliases and five mentions reach
  // the full 1.
  const double alias_share = std::min(static_cast<double>(aliases.size()) * 0.1, 0.3);
  const double mention_share = static_cast<double>(std::min<std::size_t>(mentions, 5)) / 5 * 0.7;
  // Built before the canonical is moved into the entity below.
  std::string id = "ent-" + substrate::slug::slug(canonical);
  return Entity{.id = std::move(id),
                .canonical = std::move(canonical),
                .kind = kind,
                .aliases = std::move(aliases),
                .mention_count = mentions,
                .confidence = substrate::round_to(std::min(alias_share + mention_share, 1.0), 4),
                .provenance = provenance};
}

Entity finish_cluster(std::vector<WeightedSurface> surfaces, EntityType kind) {
  // Stability lets the earliest surface win a full tie. Length is in bytes, so an accented letter
  // in UTF-8 weighs more than a plain one.
  std::stable_sort(surfaces.begin(), surfaces.end(), [](const WeightedSurface& a, const WeightedSurface& b) {
    if (a.count != b.count) return a.count > b.count;
    return a.surface.size() > b.surface.size();
  });
  std::size_t total = 0;
  for (const WeightedSurface& surface : surfaces) total += surface.count;
  std::vector<std::string> aliases;
  // With an empty group the subtraction would wrap around, hence the need for at least one
  // surface.
  aliases.reserve(surfaces.size() - 1);
  for (std::size_t i = 1; i < surfaces.size(); ++i) aliases.push_back(std::move(surfaces[i].surface));
  return make_entity(std::move(surfaces.front().surface), std::move(aliases), total, kind, Provenance::AiDerived);
}

// Clusters are never merged, so the order of mentions matters. Without embeddings, token sets {1},
// {2}, {1, 2} end as two clusters, the third joining the first, while {1, 2}, {1}, {2} end as one.
std::vector<Entity> resolve_with_floor(const std::vector<Mention>& mentions, EntityType kind, double floor) {
  Clustering clustering(kind, floor);
  for (const Mention& mention : mentions) clustering.add(mention);
  return std::move(clustering).finish();
}

std::vector<Entity> resolve(const std::vector<Mention>& mentions, EntityType kind) {
  return resolve_with_floor(mentions, kind, default_cosine_floor);
}

}  // namespace plotglass::continuity::entity
