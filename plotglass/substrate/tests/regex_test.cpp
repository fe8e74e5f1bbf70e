#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "plotglass/substrate/regex.hpp"

namespace {

using plotglass::substrate::regex::CompileError;
using plotglass::substrate::regex::Matches;
using plotglass::substrate::regex::MatchError;
using plotglass::substrate::regex::Regex;
using plotglass::substrate::regex::Span;
namespace regex = plotglass::substrate::regex;

struct ClassCase {
  const char* pattern;
  const char* text;
  bool matches;
};

TEST(Regex, ClassEscapesAreUnicodeClasses) {
  const ClassCase cases[] = {
      {R"(^\w+$)", "cafe\u0301", true},         // a combining mark is a word character
      {R"(\w)", "\u00B2", false},               // a superscript two is not
      {R"(^\w+$)", "snake_case\u200D42", true},  // connector punctuation, join control, digits
      {R"(\bcafe\b)", "cafe\u0301", false},      // no boundary before the mark
      {"\\bcaf\u00E9\\b", "un caf\u00E9.", true},
      {R"(^[^\w']+$)", "\u0301", false},         // inside a class too
      {R"(^[\w']+$)", "rock'n'roll", true},
      {R"(\s)", "\u180E", false},                // not White_Space
      {R"(^\s+$)", "\u00A0\u2003\t", true},
      {R"(\S)", "\u00A0", false},
      {R"(^\d+$)", "\u0661\u0662", true},        // Arabic-Indic digits are decimal digits
      {R"(\d)", "\u00B2", false},
      {R"(^[\d.]+$)", "3.50", true},
      {R"(\Bb)", "ab", true},
      {R"(\Bb)", "a b", false},
      {R"(\W)", "\u0301", false},
      {"(?i)\\b\u00E9cole\\b", "\u00C9COLE", true},
      {R"(\Q\w\E)", "\\w", true},                // quoted text stays literal
      {"(?x) a # [unbalanced \\w\n \\w", "ab", true},  // a comment cannot unbalance the rewrite
      {R"((?x:a b) \w)", "ab x", true},           // verbose mode ends with its group
      {R"((?x:a b) \w)", "abx", false},
      {R"((?x:a)#[\w])", "a#\u0301", true},     // '#' is no comment outside verbose mode
      {"a$", "a\n", false},                      // `$` is the end of the text only
  };
  for (const ClassCase& c : cases) {
    EXPECT_EQ(Regex::compile(c.pattern).is_match(c.text), c.matches) << c.pattern << " on " << c.text;
  }
}

TEST(Regex, FindAllSkipsEmptyMatchesAtThePreviousEnd) {
  EXPECT_EQ(Regex::compile("a*").find_all("baaab"), (std::vector<Span>{{0, 0}, {1, 4}, {5, 5}}));
  // An empty match steps over a whole character, never into one.
  EXPECT_EQ(Regex::compile("x*").find_all("\u00E9"), (std::vector<Span>{{0, 0}, {2, 2}}));
}

TEST(Regex, MatchAtBeginsExactlyThereAndStillSeesTheTextBefore) {
  const Regex word = Regex::compile(R"(\bcat\w*)");
  const regex::CheckedText cats("a cats b cat");
  EXPECT_EQ(word.match_at(cats, 2), (Span{2, 6}));
  EXPECT_EQ(word.match_at(cats, 1), std::nullopt);                         // no search onwards
  EXPECT_EQ(word.match_at(regex::CheckedText("bobcat"), 3), std::nullopt);  // no boundary after "bob"
  EXPECT_EQ(Regex::compile("a|ab").match_at(regex::CheckedText("xab"), 1), (Span{1, 2}));  // leftmost-first
}

TEST(Regex, ACheckedTextIsSearchedLikeAnyOther) {
  const std::string text = "\u00C9mile and \u00E9mile, EMILE";
  const Regex pattern = Regex::compile("(?i)\\b\u00E9mile\\b");
  EXPECT_EQ(pattern.find_all(regex::CheckedText(text)), pattern.find_all(text));
  EXPECT_EQ(pattern.find_all(text).size(), 2u);
  EXPECT_THROW(regex::CheckedText("\xC3("), MatchError);
}

TEST(Regex, CapturesTellWhichGroupsTookPart) {
  const Regex pattern = Regex::compile("(a)|(b)(c)?");
  std::vector<std::string> seen;
  for (Matches matches(pattern, "ab"); matches.next();) {
    const auto& captures = matches.captures();
    ASSERT_EQ(captures.size(), 4u);
    std::string parts;
    for (std::size_t group = 1; group <= 3; ++group) parts += captures.took_part(group) ? '1' : '0';
    parts += captures.str(0);
    seen.push_back(parts);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"100a", "010b"}));
}

TEST(Regex, ACheckThatFailsAPathMakesTheSearchBacktrack) {
  // Without the check the greedy run would end at the last "x"; the engine
  // would otherwise take the run whole, "y" being no "x".
  const Regex pattern = Regex::compile("(*NO_AUTO_POSSESS)a(x+)(?C1)y?");
  const regex::CheckedText text("axxxxy axx");
  std::vector<std::size_t> asked;
  Matches matches(pattern, text, [&](unsigned number, std::size_t at) {
    asked.push_back(at);
    return number == 1 && at == 3;
  });
  ASSERT_TRUE(matches.next());
  EXPECT_EQ(matches.captures().str(1), "xx");
  EXPECT_EQ(asked, (std::vector<std::size_t>{5, 4, 3}));
  // Searched again from before where the last match ended.
  matches.search_from(0);
  ASSERT_TRUE(matches.next());
  EXPECT_EQ(matches.captures().span(), (Span{0, 3}));
}

TEST(Regex, WhatACheckThrowsEndsTheSearchAndIsThrownAgain) {
  const Regex pattern = Regex::compile("a(?C1)b");
  const regex::CheckedText text("ab");
  Matches matches(pattern, text, [](unsigned, std::size_t) -> bool { throw std::length_error("too long"); });
  EXPECT_THROW(matches.next(), std::length_error);
}

TEST(Regex, ASearchWithoutTheStepLimitFinishesALongBacktrack) {
  // Each end of the run is tried in turn before the "y" fails them all.
  const std::string long_run = "a" + std::string(12'000'000, ' ') + "x";
  const Regex pattern = Regex::compile("a\\s+(?C1)y");
  const regex::CheckedText text(long_run);
  const auto any = [](unsigned, std::size_t) { return true; };
  Matches limited(pattern, text, any);
  EXPECT_THROW(limited.next(), MatchError);
  Matches unlimited(pattern, text, any, Matches::StepLimit::none);
  EXPECT_FALSE(unlimited.next());
}

TEST(Regex, ResumedSearchOfAnAnchoredPatternTriesOnlyThere) {
  const Regex pattern = Regex::compile("\\Gab");
  Matches matches(pattern, "ab xab ab");
  ASSERT_TRUE(matches.next());
  EXPECT_EQ(matches.captures().span(), (Span{0, 2}));
  matches.resume_at(3);  // "xab": not at 3
  EXPECT_FALSE(matches.next());
  matches.resume_at(4);
  ASSERT_TRUE(matches.next());
  EXPECT_EQ(matches.captures().span(), (Span{4, 6}));
  matches.resume_at(1);  // never backwards
  EXPECT_FALSE(matches.next());
}

TEST(Regex, SplitKeepsEmptyPieces) {
  EXPECT_EQ(Regex::compile(",").split(",a,,b,"), (std::vector<std::string_view>{"", "a", "", "b", ""}));
  EXPECT_EQ(Regex::compile(",").split(""), (std::vector<std::string_view>{""}));
}

TEST(Regex, EscapedTextMatchesLiterally) {
  for (const std::string literal : {"a+b", "(c)*[d]{2}", "x|y^$.?\\", "a b#c", "tab\there"}) {
    const std::string anchored = std::string("^").append(regex::escape(literal)).append("$");
    const Regex plain = Regex::compile(anchored);
    const Regex verbose = Regex::compile("(?x)" + anchored);
    EXPECT_TRUE(plain.is_match(literal)) << literal;
    EXPECT_TRUE(verbose.is_match(literal)) << literal;
  }
  EXPECT_FALSE(Regex::compile(regex::escape("a+b")).is_match("aab"));
}

TEST(Regex, OnePatternServesManyThreadsAtOnce) {
  const Regex pattern = Regex::compile(R"(\b(\w+)\s+\1\b)");
  std::string text;
  for (int i = 0; i < 2000; ++i) text += "the the cat sat sat down. ";
  const std::vector<Span> expected = pattern.find_all(text);
  ASSERT_EQ(expected.size(), 4000u);
  std::vector<std::vector<Span>> results(8);
  std::vector<std::thread> threads;
  for (auto& result : results) threads.emplace_back([&] { result = pattern.find_all(text); });
  for (auto& thread : threads) thread.join();
  for (const auto& result : results) EXPECT_EQ(result, expected);
}

TEST(Regex, TellsTheBytesOfItsCompiledCode) {
  const Regex short_literal = Regex::compile("(?i)abc");
  const Regex long_literal = Regex::compile("(?i)" + std::string(20000, 'a'));
  EXPECT_GT(short_literal.memory_bytes(), 0u);
  // One code unit or more for each letter, and JIT code beside it.
  EXPECT_GT(long_literal.memory_bytes(), 20000u + short_literal.memory_bytes());
}

TEST(Regex, ABrokenFixedPatternStopsTheProcessWithItsMessage) {
  EXPECT_DEATH(regex::compile_fixed("(", "invalid sentence regex"), "invalid sentence regex");
}

TEST(Regex, FailuresAreErrorsNotMisses) {
  EXPECT_THROW(Regex::compile("(unclosed"), CompileError);
  EXPECT_THROW(Regex::compile(R"([\W])"), CompileError);
  EXPECT_THROW(Regex::compile("a").is_match("\xC3("), MatchError);  // invalid UTF-8
  // Also after a long ASCII run, cut short at the end, or as a lone
  // continuation byte; the character U+FFFD itself is valid.
  EXPECT_THROW(Regex::compile("a").is_match("plain ascii prose \xC3("), MatchError);
  EXPECT_THROW(Regex::compile("a").find_all("plain ascii prose \xE2\x80"), MatchError);
  EXPECT_THROW(Regex::compile("a").is_match("\x80 and a"), MatchError);
  EXPECT_TRUE(Regex::compile("a").is_match("caf\xC3\xA9 \xEF\xBF\xBD and a"));
  const Regex exhausting = Regex::compile(R"((*LIMIT_MATCH=100)(\w+\s?)*$)");
  EXPECT_THROW(exhausting.is_match(std::string(30, 'a') + "!"), MatchError);
}

}  // namespace
