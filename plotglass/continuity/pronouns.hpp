#pragma once
// The personal pronouns that coreference resolves and the gender map counts:
// each with the gender it implies and its grammatical role.
#include <cstddef>
#include <string_view>
#include <vector>

namespace plotglass::continuity::pronouns {

enum class PronounGender { Male, Female, Neutral };

// "her" is always possessive.
enum class Role { Subject, Object, Possessive, IndependentPossessive, Reflexive };

struct PronounMatch {
  std::size_t start;
  std::size_t end;
  PronounGender gender;
  Role role;
};

// Every pronoun of the text that stands as a whole word, ignoring ASCII case,
// in text order ("he" inside "the" or "her" inside "herself" is none).
std::vector<PronounMatch> find_pronouns(std::string_view text);

struct GenderedCounts {
  std::size_t male = 0;
  std::size_t female = 0;
};

// The numbers of male and of female pronouns that `find_pronouns` finds.
GenderedCounts count_gendered_pronouns(std::string_view text);

}  // namespace plotglass::continuity::pronouns
