/*
 * Turns scenes into numbered events, links them by cause and measures the resulting graph.
 * read_events builds parallel vectors indexed by event id, find_links runs its rules over them in
 * a fixed order through one Linker, and build_graph gives every event a node with the same number,
 * so ids serve as indices everywhere. The counterfactuals, plot holes, chain length and advice are
 * then read from that graph. Steps depend on earlier ones: a link rule sees which events are
 * already caused, and the advice reads figures stored in the result before it.
 */
#include "plotglass/continuity/causal_engine.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <unordered_set>

#include "common/unicode/unicode.hpp"
#include "embedded/causal_coincidence_markers.hpp"
#include "embedded/causal_connective_markers.hpp"
#include "embedded/causal_decision_markers.hpp"
#include "embedded/causal_discovery_markers.hpp"
#include "embedded/causal_enabling_markers.hpp"
#include "embedded/causal_external_markers.hpp"
#include "embedded/causal_necessary_markers.hpp"
#include "embedded/causal_reaction_markers.hpp"
#include "embedded/causal_stop_words.hpp"
#include "embedded/causal_triggering_markers.hpp"
#include "plotglass/continuity/graph.hpp"
#include "plotglass/continuity/name_occurrences.hpp"
#include "plotglass/substrate/advice_text.hpp"
#include "plotglass/substrate/lexicon.hpp"
#include "plotglass/substrate/sentences.hpp"
#include "plotglass/substrate/slices.hpp"
#include "plotglass/substrate/white_space_words.hpp"
#include "plotglass/substrate/word_list.hpp"

namespace plotglass::continuity::causal_engine {
namespace {

using substrate::advice_text::fill;
using substrate::slices::truncate_str;
using EventGraph = DirectedGraph<std::size_t, double>;

// Sentences below this word count never become events, so they get no id and do not count towards
// the look-back distance or any of the figures.
constexpr std::size_t min_event_words = 4;
constexpr std::size_t look_back = 3;
constexpr std::size_t max_counterfactuals = 10;
constexpr std::size_t max_consequences = 5;
// Measured in bytes of the lower-cased text, not in letters: "été" has three letters but five
// bytes and passes, while "cat" has three bytes and is dropped.
constexpr std::size_t min_content_word_bytes = 4;
constexpr std::size_t min_shared_content_words = 2;

// The numeric value of a MarkerList entry is its bit position in the set, so Decision is bit 0 and
// Enabling bit 8. Reordering the enum changes what each bit means.
bool holds(MarkerSet markers, MarkerList list) { return (markers >> static_cast<unsigned>(list)) & 1u; }

// Picks a single type for a sentence that may match several lists. The array order is the
// priority: a sentence with both a discovery and a reaction marker is a Discovery, and one that
// also has a decision marker is a Decision. The other four lists play no part here; they only
// matter to classify_link.
CausalEventType event_type_of(MarkerSet markers) {
  // The first list that matches decides.
  constexpr std::array<std::pair<MarkerList, CausalEventType>, 5> typed = {{
      {MarkerList::Decision, CausalEventType::Decision},
      {MarkerList::Connective, CausalEventType::Consequence},
      {MarkerList::Discovery, CausalEventType::Discovery},
      {MarkerList::Reaction, CausalEventType::Reaction},
      {MarkerList::External, CausalEventType::External},
  }};
  for (const auto& [list, type] : typed) {
    if (holds(markers, list)) return type;
  }
  // A sentence without a marker from the five typed lists is a plain Action, which makes it a
  // possible cause for the last link rule but never a plot hole for lack of a cause.
  return CausalEventType::Action;
}

// A content word with its hash, which orders and compares words cheaply:
// the bytes are looked at only when two hashes agree.
struct ContentWord {
  std::size_t hash;
  std::string_view text;

  explicit ContentWord(std::string_view word) : hash(std::hash<std::string_view>{}(word)), text(word) {}
  // The defaulted comparison goes member by member, so hash must stay declared before text for the
  // cheap test to come first. It also supplies the equality that std::unique and the stop word set
  // need. The resulting order is not alphabetical; it only has to be the same for both sentences
  // being compared.
  friend auto operator<=>(const ContentWord&, const ContentWord&) = default;
};

// Hands the set the hash already stored in the word, so a lookup does not hash the text a second
// time.
struct HashOf {
  std::size_t operator()(const ContentWord& word) const { return word.hash; }
};

// Filled once, on the first call, and shared afterwards. The set holds views rather than copies,
// so it relies on the embedded text staying in place for the life of the program.
const std::unordered_set<ContentWord, HashOf>& stop_words() {
  static const std::unordered_set<ContentWord, HashOf> words = [] {
    std::unordered_set<ContentWord, HashOf> loaded;
    for (const std::string_view word : substrate::word_list::lines(embedded::causal_stop_words()))
      loaded.emplace(word);
    return loaded;
  }();
  return words;
}

// What two event sentences are compared by: the characters each names and
// its content words (White_Space-separated pieces of four or more bytes, not
// stop words, punctuation kept), both sorted and distinct.
struct SentenceContent {
  std::vector<std::size_t> names;
  std::vector<ContentWord> words;
};

// The positions of `names` (lower-cased) that occur in `lowered` as
// substrings, with the agent: the name found earliest, ties to the first listed.
struct NamesFound {
  std::vector<std::size_t> names;
  std::optional<std::size_t> agent;
};

// first_starts yields one entry per listed name, npos for a name that does not occur. Walking them
// by index leaves found.names ascending, as the merge in sentences_share_content requires.
NamesFound find_agent(std::string_view lowered, const NameOccurrences& names) {
  NamesFound found;
  std::size_t earliest = std::string_view::npos;
  const std::vector<std::size_t> starts = names.first_starts(lowered);
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const std::size_t at = starts[i];
    if (at == std::string_view::npos) continue;
    found.names.push_back(i);
    // The strict comparison keeps the first listed name on a tie. With starts of 12, 5 and 5,
    // index 0 is taken first, index 1 replaces it, and index 2 does not.
    if (!found.agent || at < earliest) {
      found.agent = i;
      earliest = at;
    }
  }
  return found;
}

// The returned words point into `lowered`, so the caller must keep that string alive and unmoved
// for as long as they are used.
std::vector<ContentWord> content_words(std::string_view lowered) {
  std::vector<ContentWord> words;
  substrate::white_space_words::for_each(lowered, [&](std::string_view piece) {
    if (piece.size() < min_content_word_bytes) return;
    const ContentWord word(piece);
    if (!stop_words().contains(word)) words.push_back(word);
  });
  // Sorting brings equal words together for std::unique, so a word repeated within one sentence
  // counts once, and it gives the order that the merge walk relies on.
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  return words;
}

// Two sentences are about the same thing when a character occurs in both or
// they share at least two content words.
bool sentences_share_content(const SentenceContent& a, const SentenceContent& b) {
  // Both lists are sorted, so advancing the side with the smaller entry meets every common one in
  // a single pass. One common name is enough to return.
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.names.size() && j < b.names.size()) {
    if (a.names[i] == b.names[j]) return true;
    a.names[i] < b.names[j] ? ++i : ++j;
  }
  // With no name in common, two different words must match. Sentences sharing only "lantern" stay
  // apart; sharing "lantern" and "cellar" joins them.
  std::size_t shared = 0;
  i = j = 0;
  while (i < a.words.size() && j < b.words.size()) {
    if (a.words[i] == b.words[j]) {
      if (++shared >= min_shared_content_words) return true;
      ++i;
      ++j;
    } else {
      a.words[i] < b.words[j] ? ++i : ++j;
    }
  }
  return false;
}

// One call's events with what the link rules read of them.
struct Story {
  // events, lowered, markers, content and agent_index run in parallel, with the event id as index
  // into each; scene_events holds the ids of each scene in text order, with an empty list for a
  // scene without events.
  std::vector<CausalEvent> events;
  std::vector<std::string> lowered;
  std::vector<MarkerSet> markers;
  std::vector<SentenceContent> content;
  std::vector<std::optional<std::size_t>> agent_index;  // position in the characters list
  std::vector<std::vector<std::size_t>> scene_events;
};

Story read_events(const std::vector<std::string_view>& scenes, const std::vector<std::string_view>& characters) {
  const NameOccurrences names(characters);
  Story story;
  story.scene_events.resize(scenes.size());
  for (std::size_t scene = 0; scene < scenes.size(); ++scene) {
    // The sentences are owned strings, since each one that qualifies is later moved into its event
    // as the description.
    std::vector<std::string> sentences = substrate::sentences::sentence_strings(scenes[scene]);
    const std::vector<std::size_t> word_counts =
        substrate::white_space_words::counts({sentences.begin(), sentences.end()});
    for (std::size_t i = 0; i < sentences.size(); ++i) {
      if (word_counts[i] < min_event_words) continue;
      // The id is the event's position in the vector. It rises across scenes as well as within
      // them, so a smaller id always means earlier in the story.
      const std::size_t id = story.events.size();
      // Lowering has to happen before the sentence is moved into the event below. The name search,
      // the markers and the content words all read this copy.
      std::string lowered = common::unicode::to_lower(sentences[i]);
      NamesFound found = find_agent(lowered, names);
      std::optional<std::string> agent;
      if (found.agent) agent = std::string(characters[*found.agent]);
      const MarkerSet markers = markers_in(lowered);
      story.events.push_back(CausalEvent{id, scene, std::move(sentences[i]), std::move(agent), event_type_of(markers)});
      story.lowered.push_back(std::move(lowered));
      story.markers.push_back(markers);
      story.content.push_back(SentenceContent{std::move(found.names), {}});
      story.agent_index.push_back(found.agent);
      story.scene_events[scene].push_back(id);
    }
  }
  // The words are views into the lower-cased sentences, which stay put from here on.
  for (std::size_t id = 0; id < story.events.size(); ++id) story.content[id].words = content_words(story.lowered[id]);
  return story;
}

// The links found so far and the events they cause. Each rule links only
// events not yet caused, so every event has at most one cause and the links
// form a forest.
class Linker {
 public:
  // Keeps a reference to the story, so the story must outlive the linker.
  explicit Linker(const Story& story) : story_(story), caused_(story.events.size(), false) {}

  bool is_caused(std::size_t event) const { return caused_[event]; }

  void link_classified(std::size_t cause, std::size_t effect) {
    const auto [type, strength] = classify_link(story_.markers[cause], story_.markers[effect]);
    link(cause, effect, type, strength);
  }

  // Does not test whether the effect already has a cause. Each rule has to check is_caused first,
  // or, as the first rule does, visit each event once before any other link exists. A second cause
  // for one event would break the forest and the figures that count links as caused events.
  void link(std::size_t cause, std::size_t effect, CausalLinkType type, double strength) {
    links_.push_back(CausalLink{cause, effect, strength, type});
    caused_[effect] = true;
  }

  // Empties the linker, so it is called once, after the last rule.
  std::vector<CausalLink> take_links() { return std::move(links_); }

 private:
  const Story& story_;
  std::vector<bool> caused_;
  std::vector<CausalLink> links_;
};

bool is_type(const CausalEvent& event, std::initializer_list<CausalEventType> types) {
  return std::find(types.begin(), types.end(), event.event_type) != types.end();
}

// The order of the rules is their priority, because the first to link an event settles its cause.
// All of them link a smaller id to a larger one, so the story's first event never has a cause and
// no cycle can form.
std::vector<CausalLink> find_links(const Story& story, std::size_t character_count) {
  Linker linker(story);
  const std::vector<CausalEvent>& events = story.events;

  // Reactions and consequences follow the event before them.
  for (const std::vector<std::size_t>& ids : story.scene_events) {
    // Starts at the second event of the scene, since the first has no predecessor there. No shared
    // content is asked for: the type alone makes the link.
    for (std::size_t j = 1; j < ids.size(); ++j) {
      if (is_type(events[ids[j]], {CausalEventType::Reaction, CausalEventType::Consequence}))
        linker.link_classified(ids[j - 1], ids[j]);
    }
  }

  // An event takes its cause from the earliest of the three before it that
  // shares content with it.
  for (const std::vector<std::size_t>& ids : story.scene_events) {
    for (std::size_t j = 1; j < ids.size(); ++j) {
      if (linker.is_caused(ids[j])) continue;
      // The min keeps the unsigned subtraction from wrapping near the start of a scene. For j = 1
      // only position 0 is tried; for j = 5 positions 2, 3 and 4 are, in that order, and the break
      // stops at the first match.
      for (std::size_t k = j - std::min(j, look_back); k < j; ++k) {
        if (sentences_share_content(story.content[ids[k]], story.content[ids[j]])) {
          linker.link_classified(ids[k], ids[j]);
          break;
        }
      }
    }
  }

  // Adjacent scenes are bridged from the last event of one to the first of the next.
  for (std::size_t s = 0; s + 1 < story.scene_events.size(); ++s) {
    const std::vector<std::size_t>& here = story.scene_events[s];
    const std::vector<std::size_t>& next = story.scene_events[s + 1];
    // Only direct neighbours are bridged. A scene without events therefore interrupts the chain,
    // as the scenes on either side of it are not compared with each other.
    if (here.empty() || next.empty() || linker.is_caused(next.front())) continue;
    if (sentences_share_content(story.content[here.back()], story.content[next.front()]))
      linker.link_classified(here.back(), next.front());
  }

  // A character's consequence goes back to that character's latest action or
  // decision of an earlier scene. Each agent's list is in event order, so
  // its scenes ascend and the latest earlier one is found by bisection.
  std::vector<std::vector<std::size_t>> acts_of(character_count);
  for (const CausalEvent& event : events) {
    if (story.agent_index[event.id] && is_type(event, {CausalEventType::Action, CausalEventType::Decision}))
      acts_of[*story.agent_index[event.id]].push_back(event.id);
  }
  // The first rule has already linked every consequence that is not at the start of its scene, so
  // what remains here are consequences that open a scene and that the bridge left without a cause.
  for (const CausalEvent& event : events) {
    if (linker.is_caused(event.id) || event.event_type != CausalEventType::Consequence || !story.agent_index[event.id])
      continue;
    const std::vector<std::size_t>& acts = acts_of[*story.agent_index[event.id]];
    const auto after_earlier = std::lower_bound(acts.begin(), acts.end(), event.scene, [&](std::size_t act, std::size_t scene) {
      return events[act].scene < scene;
    });
    // after_earlier is the first act not in an earlier scene, so the one before it is the latest
    // that qualifies. For acts in scenes 0, 2 and 4 and an event in scene 4, that is the act of
    // scene 2. Type and strength are fixed here; the markers are not consulted.
    if (after_earlier != acts.begin()) linker.link(*(after_earlier - 1), event.id, CausalLinkType::Enabling, 0.5);
  }
  return linker.take_links();
}

EventGraph build_graph(const Story& story, const std::vector<CausalLink>& links) {
  EventGraph graph;
  // Events are numbered as nodes are: event id and node id coincide.
  for (const CausalEvent& event : story.events) graph.add_node(event.id);
  for (const CausalLink& link : links) graph.add_edge(link.cause, link.effect, link.strength);
  return graph;
}

// The events reachable from `start` along its effects, in breadth-first order.
std::vector<std::size_t> downstream_of(const EventGraph& graph, std::size_t start) {
  // The order vector doubles as the queue: entries before `next` are done, the rest wait. It is
  // walked by index because push_back may move its storage.
  std::vector<bool> visited(graph.node_count(), false);
  visited[start] = true;
  std::vector<std::size_t> order{start};
  for (std::size_t next = 0; next < order.size(); ++next) {
    for (const auto edge : graph.outgoing(order[next])) {
      const std::size_t target = graph.edge(edge).to;
      if (!visited[target]) {
        visited[target] = true;
        order.push_back(target);
      }
    }
  }
  // The start was only the seed of the walk; without removing it, every event would count as its
  // own consequence.
  order.erase(order.begin());
  return order;
}

// Candidates are chosen by their number of direct effects, which is cheap to read, and only the
// chosen ones get a full walk of the graph. The result is then ordered by a different measure, the
// share of all events that lie downstream.
std::vector<Counterfactual> imagine_away(const std::vector<CausalEvent>& events, const EventGraph& graph) {
  std::vector<std::pair<std::size_t, std::size_t>> by_effects;  // (event, direct effects)
  by_effects.reserve(events.size());
  for (const CausalEvent& event : events) by_effects.emplace_back(event.id, graph.outgoing(event.id).size());
  std::stable_sort(by_effects.begin(), by_effects.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });

  std::vector<Counterfactual> counterfactuals;
  for (const auto& [id, effects] : by_effects) {
    // The list is in descending order, so the first event without effects ends the search: all
    // after it have none either.
    if (effects == 0 || counterfactuals.size() == max_counterfactuals) break;
    const std::vector<std::size_t> downstream = downstream_of(graph, id);
    std::vector<std::string> consequences;
    // The quoted consequences stop at five, the nearest ones first, while the necessity below
    // counts everything downstream. With 8 of 20 events downstream, five are listed and the
    // necessity is 0.4.
    for (std::size_t i = 0; i < downstream.size() && i < max_consequences; ++i)
      consequences.push_back(events[downstream[i]].description);
    counterfactuals.push_back(Counterfactual{
        id, fill("What if \"{}\" hadn't happened?", {truncate_str(events[id].description, 60)}),
        std::move(consequences), static_cast<double>(downstream.size()) / static_cast<double>(events.size())});
  }
  std::stable_sort(counterfactuals.begin(), counterfactuals.end(),
                   [](const Counterfactual& a, const Counterfactual& b) { return a.plot_necessity > b.plot_necessity; });
  return counterfactuals;
}

// An event can be reported at most once: the first loop takes events without an incoming link, the
// second takes effects of a link, and each event is the effect of at most one.
std::vector<PlotHole> find_plot_holes(const std::vector<CausalEvent>& events, const std::vector<CausalLink>& links,
                                      const EventGraph& graph) {
  std::vector<PlotHole> holes;
  for (const CausalEvent& event : events) {
    // Events of the opening scene may happen without a cause. Later on, actions, decisions and
    // external events may too; only the types that imply something came before are reported.
    if (event.scene == 0 || !graph.incoming(event.id).empty() ||
        !is_type(event, {CausalEventType::Reaction, CausalEventType::Consequence, CausalEventType::Discovery}))
      continue;
    holes.push_back(PlotHole{
        event.scene, std::string(truncate_str(event.description, 80)), "Event has no causal origin",
        fill("\"{}\" happens but nothing in the story caused it", {truncate_str(event.description, 50)}),
        "Establish a prior event that leads to this, or acknowledge the randomness explicitly."});
  }
  for (const CausalLink& link : links) {
    const std::size_t effects = graph.outgoing(link.effect).size();
    // A coincidence that leads to nothing further is let pass.
    if (link.link_type != CausalLinkType::Coincidental || effects == 0) continue;
    const CausalEvent& event = events[link.effect];
    holes.push_back(PlotHole{
        event.scene, std::string(truncate_str(event.description, 80)), "Important event relies on coincidence",
        fill("\"{}\" depends on coincidence but drives {} downstream events",
             {truncate_str(event.description, 50), effects}),
        "Replace the coincidence with a character-driven cause to strengthen narrative logic."});
  }
  return holes;
}

std::size_t longest_chain(const EventGraph& graph) {
  // Links run from earlier to later events, so the graph has no cycle.
  const std::vector<std::size_t> order = graph.topological_order().value();
  // Depth counts events, not links: a chain of three linked events has depth 3, and a story
  // without links still has a longest chain of 1. Topological order ensures a cause's depth is
  // final before its effects read it.
  std::vector<std::size_t> depth(graph.node_count(), 1);
  std::size_t longest = 0;
  for (const std::size_t node : order) {
    for (const auto edge : graph.incoming(node)) depth[node] = std::max(depth[node], depth[graph.edge(edge).from] + 1);
    longest = std::max(longest, depth[node]);
  }
  return longest;
}

// Reads result.events, links-based figures, plot holes and counterfactuals, so all of them must be
// in the result before the call. From the story it takes only agent_index, as the events have been
// moved out by then.
void append_insights(CausalAnalysisResult& result, const EventGraph& graph, const Story& story,
                     const std::vector<std::string_view>& characters) {
  std::vector<std::string>& insights = result.structural_insights;
  std::size_t chain_roots = 0;
  for (std::size_t node = 0; node < graph.node_count(); ++node) {
    // A node with effects but no cause is the root of a tree in the forest, so each chain is
    // counted once however much it branches. Isolated events are not counted.
    if (graph.incoming(node).empty() && !graph.outgoing(node).empty()) ++chain_roots;
  }
  insights.push_back(fill(
      "Your plot has {} causal chains. The longest runs {} events deep. Deeper chains create more satisfying "
      "narrative logic.",
      {chain_roots, result.longest_chain}));

  if (!result.plot_holes.empty()) {
    const PlotHole& hole = result.plot_holes.front();
    insights.push_back(fill(
        "Scene {} contains an event with no causal origin: \"{}\". Either establish a cause earlier or "
        "acknowledge the randomness in-story.",
        {hole.scene, hole.description}));
  }

  if (!result.counterfactuals.empty()) {
    const Counterfactual& first = result.counterfactuals.front();
    // Turns the share back into a count: 0.4 of 20 events gives 8.
    const auto downstream = substrate::advice_text::whole_count<std::size_t>(
        first.plot_necessity * static_cast<double>(result.events.size()));
    insights.push_back(fill(
        "Removing \"{}\" from the story would eliminate {} downstream consequences. This is a load-bearing "
        "event; protect it in revision.",
        {truncate_str(result.events[first.removed_event].description, 50), downstream}));
  }

  // A decision's agent is always the first listed of equal names.
  std::vector<std::size_t> decisions(characters.size(), 0);
  for (const CausalEvent& event : result.events) {
    // Only decisions that cause at least one event count, and only those with a known agent, since
    // the agent's position indexes the tally.
    if (event.event_type == CausalEventType::Decision && story.agent_index[event.id] &&
        !graph.outgoing(event.id).empty())
      ++decisions[*story.agent_index[event.id]];
  }
  // On equal counts max_element returns the first, so the character listed earlier is named. With
  // an empty character list it returns end, which the next line tests before reading the value.
  const auto most = std::max_element(decisions.begin(), decisions.end());
  if (most != decisions.end() && *most > 0) {
    insights.push_back(fill("{}'s arc has {} decision points that cause later events. This creates strong character agency.",
                            {characters[static_cast<std::size_t>(most - decisions.begin())], *most}));
  }

  // Since the first event is never caused, n events have at most n - 1 links, and the density
  // stays below 1. Four links among ten events give 0.4 and trigger this advice; five give 0.5 and
  // do not.
  if (result.causal_density < 0.5) {
    insights.emplace_back(
        "Causal density is low. Many events feel disconnected. Consider adding explicit cause-effect language "
        "to link events together.");
  }
}

}  // namespace

std::string_view name_of(CausalEventType type) {
  switch (type) {
    case CausalEventType::Action: return "Action";
    case CausalEventType::Reaction: return "Reaction";
    case CausalEventType::Consequence: return "Consequence";
    case CausalEventType::Discovery: return "Discovery";
    case CausalEventType::Decision: return "Decision";
    case CausalEventType::External: return "External";
  }
  // Reached only for a value outside the enumerators, such as one cast from an integer.
  return "Action";
}

std::string_view name_of(CausalLinkType type) {
  switch (type) {
    case CausalLinkType::Necessary: return "Necessary";
    case CausalLinkType::Enabling: return "Enabling";
    case CausalLinkType::Triggering: return "Triggering";
    case CausalLinkType::Coincidental: return "Coincidental";
  }
  return "Enabling";
}

// Runs all the lists over the sentence together and returns one bit per matching list. The matcher
// is built on the first call and then shared.
MarkerSet markers_in(std::string_view lowered) {
  // In the order of MarkerList.
  static const substrate::lexicon::WordListsMatcher matcher = [] {
    // A list's place in this array becomes its bit, so a new list must be added here and in
    // MarkerList at the same position, or holds would test the wrong one.
    const std::vector<std::string_view> lists[] = {
        substrate::word_list::lines(embedded::causal_decision_markers()),
        substrate::word_list::lines(embedded::causal_connective_markers()),
        substrate::word_list::lines(embedded::causal_discovery_markers()),
        substrate::word_list::lines(embedded::causal_reaction_markers()),
        substrate::word_list::lines(embedded::causal_external_markers()),
        substrate::word_list::lines(embedded::causal_necessary_markers()),
        substrate::word_list::lines(embedded::causal_triggering_markers()),
        substrate::word_list::lines(embedded::causal_coincidence_markers()),
        substrate::word_list::lines(embedded::causal_enabling_markers()),
    };
    return substrate::lexicon::WordListsMatcher(lists);
  }();
  return matcher.lists_matched(lowered);
}

// The effect's markers are tried from strongest claim to weakest, and the first match wins: an
// effect with both a necessary and a coincidence marker is Necessary at 0.9. Of the cause, only
// the enabling marker is read. A pair without markers is also Enabling, but at 0.6 rather than
// 0.5.
std::pair<CausalLinkType, double> classify_link(MarkerSet cause, MarkerSet effect) {
  if (holds(effect, MarkerList::Necessary)) return {CausalLinkType::Necessary, 0.9};
  if (holds(effect, MarkerList::Triggering)) return {CausalLinkType::Triggering, 0.7};
  if (holds(effect, MarkerList::Coincidence)) return {CausalLinkType::Coincidental, 0.3};
  if (holds(cause, MarkerList::Enabling) || holds(effect, MarkerList::Enabling))
    return {CausalLinkType::Enabling, 0.5};
  return {CausalLinkType::Enabling, 0.6};
}

CausalAnalysisResult analyze_causality(const std::vector<std::string_view>& scenes,
                                       const std::vector<std::string_view>& characters) {
  Story story = read_events(scenes, characters);
  CausalAnalysisResult result;
  // Without events there is nothing to divide by, so the result keeps its defaults: all figures 0
  // and no insights, not even the low density advice.
  if (story.events.empty()) return result;

  result.links = find_links(story, characters.size());
  const EventGraph graph = build_graph(story, result.links);
  const std::size_t event_count = story.events.size();
  result.counterfactuals = imagine_away(story.events, graph);
  result.plot_holes = find_plot_holes(story.events, result.links, graph);

  result.causal_density = static_cast<double>(result.links.size()) / static_cast<double>(event_count);
  // With ten events, four of them in the first scene, and seven links, six events lie outside and
  // the coherence is 7 / 6. When every event is in the first scene it is set to 1 instead of
  // dividing by zero.
  const std::size_t outside_first_scene = event_count - story.scene_events.front().size();
  // Every link causes a distinct event. Caused events of the first scene
  // count too, so coherence can pass 1.
  result.plot_coherence = outside_first_scene == 0 ? 1.0
                                                   : static_cast<double>(result.links.size()) /
                                                         static_cast<double>(outside_first_scene);
  result.longest_chain = longest_chain(graph);
  // Everything that reads story.events has run by now. The graph holds only numbers, so it stays
  // valid, and append_insights finds the events in the result.
  result.events = std::move(story.events);
  append_insights(result, graph, story, characters);
  return result;
}

}  // namespace plotglass::continuity::causal_engine
