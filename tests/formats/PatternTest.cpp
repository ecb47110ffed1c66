/*
 * Tests Pattern compilation, Matcher matching and groups, and PatternCache. A Pattern is built
 * from a text and a UTF flag and throws runtime_error naming the text when it does not compile; a
 * Matcher runs it over a subject that the test keeps alive for the Matcher's whole life.
 * PatternCache::get is static and returns a reference to one Pattern per text, so each cache test
 * uses texts of its own, and the threaded test checks that concurrent first requests agree on one
 * object.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "formats/Matcher.h"
#include "formats/Pattern.h"
#include "formats/PatternCache.h"

using namespace varnokrules_35_0;

namespace {

struct MatchCase {
    const char* name;
    const char* pattern;
    bool utf;
    const char* subject;
    bool matches;
    bool finds;
};

class PatternMatchTest : public ::testing::TestWithParam<MatchCase> {};

// In these cases find agrees with matches: the digit run inside "12a" or "a12" is not found
// either, so both require the whole subject.
TEST_P(PatternMatchTest, MatchesOnlyWholeTexts) {
    const MatchCase& c = GetParam();
    const Pattern pattern(c.pattern, c.utf);
    const std::string subject = c.subject;
    Matcher matcher(pattern, subject);
    EXPECT_EQ(matcher.matches(), c.matches);
    Matcher finder(pattern, subject);
    EXPECT_EQ(finder.find(), c.finds);
}

// "ab|abc" on "abc" shows the second branch is taken when the first leaves text over. With the UTF
// flag a dot takes a whole two-byte character, so "Stra.e" matches; without it the dot takes one
// byte and one is left over. In UTF mode an invalid subject neither matches nor is found.
const MatchCase kMatchCases[] = {
    {"Digits", "[0-9]+", false, "12", true, true},
    {"TrailingLetter", "[0-9]+", false, "12a", false, false},
    {"LeadingLetter", "[0-9]+", false, "a12", false, false},
    {"EmptySubjectEmptyPattern", "", false, "", true, true},
    {"Alternation", "ab|abc", false, "abc", true, true},
    {"UtfDotIsOneCodePoint", "Stra.e", true, "Stra\xC3\x9F" "e", true, true},
    {"ByteDotIsOneByte", "Stra.e", false, "Stra\xC3\x9F" "e", false, false},
    {"InvalidUtf8SubjectFails", ".*", true, "a\xC3", false, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, PatternMatchTest, ::testing::ValuesIn(kMatchCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct CompileErrorCase {
    const char* name;
    const char* pattern;
    bool utf;
};

class PatternCompileErrorTest : public ::testing::TestWithParam<CompileErrorCase> {};

TEST_P(PatternCompileErrorTest, ThrowsTextWithPattern) {
    const CompileErrorCase& c = GetParam();
    try {
        Pattern pattern(c.pattern, c.utf);
        FAIL() << "no error for " << c.pattern;
    } catch (const std::runtime_error& e) {
        // The message is "Pattern ", the pattern text, then " nicht valide", both for syntax
        // errors and for invalid UTF-8 in the pattern in UTF mode.
        EXPECT_EQ(std::string(e.what()), std::string("Pattern ") + c.pattern + " nicht valide");
    }
}

const CompileErrorCase kCompileErrors[] = {
    {"OpenClass", "[0-9", false},
    {"OpenGroup", "(ab", false},
    {"DanglingQuantifier", "*a", false},
    {"InvalidUtf8InUtfMode", "a\xC3", true},
};

INSTANTIATE_TEST_SUITE_P(Cases, PatternCompileErrorTest, ::testing::ValuesIn(kCompileErrors),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MatcherTest, GroupsOfAMatch) {
    const Pattern pattern("([0-9]{2})\\.([0-9]{2})(x)?");
    const std::string subject = "24.12";
    Matcher matcher(pattern, subject);
    ASSERT_TRUE(matcher.matches());
    // The count includes group 0, the whole match, so three parenthesised groups give 4; group 3
    // is optional and took no part, and group 5 is past the end, both reading as "".
    EXPECT_EQ(matcher.groupCount(), 4u);
    EXPECT_EQ(matcher.group(0), "24.12");
    EXPECT_EQ(matcher.group(1), "24");
    EXPECT_EQ(matcher.group(2), "12");
    EXPECT_EQ(matcher.group(3), "");  // did not take part
    EXPECT_EQ(matcher.group(5), "");  // beyond the groups
}

TEST(MatcherTest, NoGroupsBeforeAMatch) {
    const Pattern pattern("(a)");
    const std::string subject = "a";
    Matcher matcher(pattern, subject);
    // Before any call to matches or find, every group reads as "".
    EXPECT_EQ(matcher.group(1), "");
}

TEST(MatcherTest, RepeatedFindEndsAfterEmptyMatch) {
    const Pattern pattern("a*");
    const std::string subject = "aa";
    Matcher matcher(pattern, subject);
    int found = 0;
    // The bound of 10 keeps the loop finite should find keep succeeding at the same empty
    // position; expecting 2 means it moves past the empty match at the end and then stops.
    while (matcher.find() && found < 10) {
        ++found;
    }
    EXPECT_EQ(found, 2);  // "aa", then the empty text at the end
}

TEST(PatternTest, CopyAndMoveKeepWorkingCode) {
    Pattern original("[a-c]+");
    Pattern copy(original);
    // Copy and move both leave a usable compiled pattern, while the moved-from original can no
    // longer build a Matcher and throws invalid_argument.
    Pattern moved(std::move(original));
    const std::string subject = "abc";
    Matcher a(copy, subject);
    Matcher b(moved, subject);
    EXPECT_TRUE(a.matches());
    EXPECT_TRUE(b.matches());
    EXPECT_THROW(Matcher(original, subject), std::invalid_argument);
}

TEST(PatternCacheTest, SameTextGivesSameObjectWhateverTheUtfFlag) {
    // The cache is keyed by text alone: asking again with the other UTF flag returns the same
    // object instead of compiling anew.
    const Pattern& first = PatternCache::get("[0-9]{3}-cache-utf", false);
    const Pattern& second = PatternCache::get("[0-9]{3}-cache-utf", true);
    EXPECT_EQ(&first, &second);
    const std::string subject = "123-cache-utf";
    Matcher matcher(second, subject);
    EXPECT_TRUE(matcher.matches());
}

TEST(PatternCacheTest, InvalidTextThrowsEachTimeAndIsNotCached) {
    // A failed compile leaves no entry, so the second request compiles again and throws again.
    EXPECT_THROW(PatternCache::get("([cache", false), std::runtime_error);
    EXPECT_THROW(PatternCache::get("([cache", false), std::runtime_error);
}

TEST(PatternCacheTest, ThreadsAtOnceGetOneCompiledPattern) {
    constexpr int kThreads = 8;
    constexpr int kTexts = 50;
    std::vector<std::vector<const Pattern*>> seen(kThreads, std::vector<const Pattern*>(kTexts));
    std::atomic<int> ready{0};
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            // Spin barrier: each thread counts itself in and waits until all 8 have, so their
            // first requests for each text reach the cache at about the same time.
            ++ready;
            while (ready.load() < kThreads) {
            }
            for (int i = 0; i < kTexts; ++i) {
                const std::string text = "t" + std::to_string(i) + "[0-9]*";
                // Even threads ask with the UTF flag set and odd ones without, which by the
                // text-only key must still give one entry per text.
                const Pattern& p = PatternCache::get(text, t % 2 == 0);
                // Each thread writes only its own row of seen, and the rows are read only after
                // every join, so no lock is needed.
                seen[t][i] = &p;
                const std::string subject = "t" + std::to_string(i) + "42";
                Matcher m(p, subject);
                if (!m.matches()) {
                    ++mismatches;
                }
            }
        });
    }
    for (auto& th : threads) {
        th.join();
    }
    EXPECT_EQ(mismatches.load(), 0);
    for (int t = 1; t < kThreads; ++t) {
        // Every thread must have received the same object as thread 0 for each of the 50 texts.
        EXPECT_EQ(seen[t], seen[0]);
    }
}

}  // namespace
