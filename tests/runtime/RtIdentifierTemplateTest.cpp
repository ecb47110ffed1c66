/*
 * Checks identifier templates, which are built either through the chained builder or by parsing a
 * text form such as "id@usb@level@level->attribute#key", and are then resolved by toIdentifier
 * against an IterationState to give an RtInternalIdentifier. Each range of a template is a
 * literal, a span that makes the template repeatable, or a current value taken from the point, and
 * repeatable templates cannot be resolved. The tests also pin down the fixed identifier, the
 * comparison order used for map keys, deep copying of the owned semantic index template, and
 * SemanticIndexTemplate built from a semantic index.
 */
#include <gtest/gtest.h>

#include <map>

#include <boost/lexical_cast.hpp>

#include "runtime/IterationState.h"
#include "runtime/RtIdentifierTemplate.h"
#include "runtime/RtIdentifierTemplateBuilder.h"
#include "runtime/SemanticIndexTemplate.h"

using namespace varnokrules_35_0;

namespace {

// Fills a default-constructed template through build and returns it by value, so parameterized
// tests can add ranges in a loop before building.
RtIdentifierTemplate build(RtIdentifierTemplateBuilder& b)
{
    RtIdentifierTemplate t;
    b.build(t);
    return t;
}

TEST(RtIdentifierTemplateBuilder, BuildsASingleFieldTemplateAsRulesDo)
{
    RtIdentifierTemplate t;
    // setKind(1) converts to true, which gives a field; each addIndex(1) appends the single-value
    // range (1, 1), and setUsbIndex(-2) gives the sub-area range (-2, -2).
    RtIdentifierTemplateBuilder().setId("0100801").setKind(1).setUsbIndex(-2).addIndex(1).addIndex(1).build(t);
    EXPECT_EQ(t.getId(), "0100801");
    EXPECT_EQ(t.getKind(), RtIdentifierTemplate::KIND_FIELD);
    EXPECT_TRUE(t.isByFieldId());
    EXPECT_FALSE(t.isWiederholbar());
    EXPECT_EQ(t.getUsbBereich(), IndexRange(-2, -2));
    ASSERT_EQ(t.getEbenenBereiche().size(), 2u);
    EXPECT_EQ(t.getEbenenBereich(1), IndexRange(1, 1));
    // Only positions 0 and 1 exist, so position 2 is out of range.
    EXPECT_THROW(t.getEbenenBereich(2), std::out_of_range);
    ASSERT_NE(t.getSemanticIndexTemplate(), nullptr);
    // The built template carries a semantic index template even without a key, of kind none; the
    // default-constructed one in KindFollowsTheBuilderFlag has none at all.
    EXPECT_TRUE(t.getSemanticIndexTemplate()->isNone());
    // No range reads the point, so an empty IterationState still yields the literal indices {1, 1}
    // and sub-area -2.
    EXPECT_EQ(t.toIdentifier(IterationState()), RtInternalIdentifier("0100801", {1, 1}, -2));
}

// One parameter set: the sub-area range, the level ranges and whether the template should come out
// repeatable.
struct RepeatCase {
    const char* name;
    IndexRange usb;
    std::vector<IndexRange> ranges;
    bool wiederholbar;
};

class RtTemplateRepeatable : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(RtTemplateRepeatable, IsRepeatableWhenSomeRangeSpans)
{
    const RepeatCase& c = GetParam();
    RtIdentifierTemplateBuilder b;
    b.setId("X").setKind(true).setUsbRange(c.usb.von, c.usb.bis);
    for (const IndexRange& r : c.ranges)
        b.addIndexRange(r.von, r.bis);
    // Repeatable means some range, sub-area or level, spans more than one value; the current value
    // written as (-1, -1) is a single value, so CurrentValue stays false, while SubAreaRangeAlone
    // with sub-area 1 to 3 is true.
    EXPECT_EQ(build(b).isWiederholbar(), c.wiederholbar);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RtTemplateRepeatable,
    ::testing::Values(RepeatCase{"AllSingle", {-2, -2}, {{1, 1}, {1, 1}}, false},
                      RepeatCase{"CurrentValue", {-2, -2}, {{-1, -1}, {1, 1}}, false},
                      RepeatCase{"InstanceRange", {-2, -2}, {{1, 99}, {1, 1}}, true},
                      RepeatCase{"RowRange", {-2, -2}, {{-1, -1}, {1, 5}}, true},
                      RepeatCase{"SubAreaRangeAlone", {1, 3}, {{1, 1}}, true}),
    [](const ::testing::TestParamInfo<RepeatCase>& i) { return std::string(i.param.name); });

TEST(RtIdentifierTemplate, KindFollowsTheBuilderFlag)
{
    RtIdentifierTemplateBuilder group;
    group.setId("/N").setKind(false).addIndex(1);
    EXPECT_EQ(build(group).getKind(), RtIdentifierTemplate::KIND_GROUP);
    // A default-constructed template is unset, has no semantic index template, is not repeatable
    // and reports the sub-area range (0, 0).
    RtIdentifierTemplate empty;
    EXPECT_TRUE(empty.isUnset());
    EXPECT_EQ(empty.getSemanticIndexTemplate(), nullptr);
    EXPECT_FALSE(empty.isWiederholbar());
    EXPECT_EQ(empty.getUsbBereich(), IndexRange(0, 0));
}

// One resolution case: the template ranges, the point, the identifier expected, and the expected
// text key.
struct ToIdCase {
    const char* name;
    IndexRange usb;
    std::vector<IndexRange> ranges;
    IterationState state;
    RtInternalIdentifier expected;
    const char* key; // expected text semantic index, or null for none
};

class RtTemplateToIdentifier : public ::testing::TestWithParam<ToIdCase> {};

TEST_P(RtTemplateToIdentifier, ResolvesAtThePoint)
{
    const ToIdCase& c = GetParam();
    RtIdentifierTemplateBuilder b;
    b.setId("F").setKind(true).setUsbRange(c.usb.von, c.usb.bis);
    for (const IndexRange& r : c.ranges)
        b.addIndexRange(r.von, r.bis);
    // Position 0 of the point's values feeds a current sub-area, and positions 1 onward feed the
    // current levels in order.
    RtInternalIdentifier i = build(b).toIdentifier(c.state);
    EXPECT_EQ(i, c.expected);
    if (c.key) {
        ASSERT_TRUE(i.getSemanticIndex().isText());
        EXPECT_EQ(i.getSemanticIndex().getKey(), c.key);
    } else {
        EXPECT_TRUE(i.getSemanticIndex().isNone());
    }
}

// Traces: in CurrentLevels the point {-2, 3, 7} gives levels 3 and 7; in CurrentSubArea the
// current sub-area takes -2 and the literal 1 stays; in CurrentSubAreaNumber the sub-area takes 5;
// in KeyedLevel the level -6 comes out as -4 and the point key "K" becomes the text semantic
// index.
INSTANTIATE_TEST_SUITE_P(
    Cases, RtTemplateToIdentifier,
    ::testing::Values(
        ToIdCase{"CurrentLevels", {-2, -2}, {{-1, -1}, {-1, -1}}, IterationState({-2, 3, 7}, ""),
                 RtInternalIdentifier("F", {3, 7}, -2), nullptr},
        ToIdCase{"CurrentSubArea", {-1, -1}, {{-1, -1}, {1, 1}}, IterationState({-2, 3, 7}, ""),
                 RtInternalIdentifier("F", {3, 1}, -2), nullptr},
        ToIdCase{"CurrentSubAreaNumber", {-1, -1}, {{2, 2}}, IterationState({5, 3, 7}, ""),
                 RtInternalIdentifier("F", {2}, 5), nullptr},
        ToIdCase{"KeyedLevel", {-2, -2}, {{-6, -6}, {1, 1}}, IterationState({-2, 1, 1}, "K"),
                 RtInternalIdentifier("F", {-4, 1}, -2), "K"}),
    [](const ::testing::TestParamInfo<ToIdCase>& i) { return std::string(i.param.name); });

// One text form and whether its resolution is the same at every point.
struct FixedCase {
    const char* name;
    const char* text;
    bool fixed; // toIdentifier gives the same identifier at every point
};

class RtTemplateFixedIdentifier : public ::testing::TestWithParam<FixedCase> {};

// The identifier built once must be exactly the one toIdentifier builds, at
// any point; templates that depend on the point must not offer one.
TEST_P(RtTemplateFixedIdentifier, IsWhatToIdentifierGivesAtAnyPoint)
{
    const FixedCase& c = GetParam();
    // The template is copied and then move-constructed, so the fixed identifier must survive both.
    const RtIdentifierTemplate original = RtIdentifierTemplate::parse(c.text);
    RtIdentifierTemplate moved(original);
    const RtIdentifierTemplate t(std::move(moved));
    // Non-null exactly when the case expects the same identifier at every point.
    const RtInternalIdentifier* fixed = t.getFixedIdentifier();
    ASSERT_EQ(fixed != nullptr, c.fixed);
    if (!fixed)
        return;
    // The two points differ in every value and in the key, so any dependence on the point would
    // show.
    for (const IterationState& point : {IterationState({5, 3, 7, 9}, "K"), IterationState({-2, 1, 1, 1}, "")}) {
        const RtInternalIdentifier built = t.toIdentifier(point);
        EXPECT_EQ(*fixed, built);
        // Identifier equality ignores attribute and semantic index (see RtIdentifierTest), so both
        // are compared on their own.
        EXPECT_EQ(fixed->getAttribute(), built.getAttribute());
        EXPECT_EQ(fixed->getSemanticIndex(), built.getSemanticIndex());
    }
}

// A -6 or -4 sub-area still gives a fixed identifier. The same values on a level, a current value
// "e", a nested key template or a range 1-5 each make the result depend on the point or make the
// template repeatable.
INSTANTIATE_TEST_SUITE_P(
    Cases, RtTemplateFixedIdentifier,
    ::testing::Values(FixedCase{"PlainField", "0100801@-2@1@1", true},
                      FixedCase{"WithAttribute", "0100801@3@2->Text", true},
                      FixedCase{"GroupWithoutLevels", "/ESt1A/G@-2", true},
                      FixedCase{"KeyedSubArea", "F@-6@1", true},
                      FixedCase{"AnySubArea", "F@-4@1", true},
                      FixedCase{"SubAreaOfThePoint", "F@e@1", false},
                      FixedCase{"LevelOfThePoint", "F@-2@1@e", false},
                      FixedCase{"KeyedLevel", "F@-2@-6@1", false},
                      FixedCase{"AnyLevel", "F@-2@-4@1", false},
                      FixedCase{"SemanticIndex", "F@-2@1#Y@-2@1", false},
                      FixedCase{"Repeatable", "F@-2@1@1-5", false}),
    [](const ::testing::TestParamInfo<FixedCase>& i) { return std::string(i.param.name); });

TEST(RtIdentifierTemplate, ToIdentifierRefusesRepeatableLevels)
{
    RtIdentifierTemplateBuilder b;
    b.setId("F").setKind(true).setUsbIndex(-2).addIndexRange(1, 99);
    try {
        // The level range 1 to 99 makes the template repeatable, so resolution is refused with
        // this message.
        build(b).toIdentifier(IterationState({-2, 1}, ""));
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Internal error: the method must not be called for repeatable templates!");
    }
}

TEST(RtIdentifierTemplate, ACurrentValueMissingAtThePointIsAnErrorTheRuleCatches)
{
    RtIdentifierTemplateBuilder b;
    b.setId("F").setKind(true).setUsbIndex(-2).addIndex(-1).addIndex(-1);
    // The point {-2, 1} has only one level value, so the second current level has nothing to take
    // and resolution throws.
    EXPECT_THROW(build(b).toIdentifier(IterationState({-2, 1}, "")), std::runtime_error);
}

TEST(RtIdentifierTemplate, AFixedSemanticIndexWinsOverThePointKey)
{
    RtIdentifierTemplateBuilder b;
    // The quoted text form sets a fixed key; the quotes are not part of the key.
    b.setId("F").setKind(true).setUsbIndex(-2).addIndex(-6).addIndex(1).setSemanticIndexFromText("\"abc\"");
    // The fixed key "abc" is used although the point carries "K", which a -6 level without a fixed
    // key takes (see KeyedLevel).
    RtInternalIdentifier i = build(b).toIdentifier(IterationState({-2, 1, 1}, "K"));
    EXPECT_EQ(i.getSemanticIndex().getKey(), "abc");
}

// sitKind is compared as an int with the semantic index template's kind: the cases use 0 without a
// '#', 2 for a quoted or empty key and 1 for a nested template.
struct ParseCase {
    const char* name;
    const char* text;
    const char* id;
    IndexRange usb;
    std::vector<IndexRange> ranges;
    const char* attribute;
    int sitKind;
    bool wiederholbar;
};

class RtTemplateParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RtTemplateParse, ReadsTheTextForm)
{
    const ParseCase& c = GetParam();
    RtIdentifierTemplate t = RtIdentifierTemplate::parse(c.text);
    EXPECT_EQ(t.getId(), c.id);
    EXPECT_EQ(t.getUsbBereich(), c.usb);
    EXPECT_EQ(std::vector<IndexRange>(t.getEbenenBereiche().begin(), t.getEbenenBereiche().end()), c.ranges);
    EXPECT_EQ(t.getAttribute(), c.attribute);
    ASSERT_NE(t.getSemanticIndexTemplate(), nullptr);
    EXPECT_EQ(t.getSemanticIndexTemplate()->getKind(), c.sitKind);
    // Parsing gives a group template in every case here, numeric field names included.
    EXPECT_EQ(t.getKind(), RtIdentifierTemplate::KIND_GROUP);
    EXPECT_EQ(t.isWiederholbar(), c.wiederholbar);
}

// In the text form "e" reads as -1, "1-5" as the range (1, 5) and "->A" as attribute A. Blanks
// around the text are dropped, and a lone "#" still yields a key template of kind 2. "X@3" has a
// sub-area but no levels.
INSTANTIATE_TEST_SUITE_P(
    Cases, RtTemplateParse,
    ::testing::Values(
        ParseCase{"HeaderField", "AbsName@-2@1@1", "AbsName", {-2, -2}, {{1, 1}, {1, 1}}, "", 0, false},
        ParseCase{"CurrentAndRowRange", "0100201@e@e@1-5", "0100201", {-1, -1}, {{-1, -1}, {1, 5}}, "", 0, true},
        ParseCase{"Attribute", "0100201@e@e@1->A", "0100201", {-1, -1}, {{-1, -1}, {1, 1}}, "A", 0, false},
        ParseCase{"TrimmedBlanks", "  X@-4@-6  ", "X", {-4, -4}, {{-6, -6}}, "", 0, false},
        ParseCase{"FixedKey", "X@-2@1@1#\"abc\"", "X", {-2, -2}, {{1, 1}, {1, 1}}, "", 2, false},
        ParseCase{"EmptyKey", "X@-2@1@1#", "X", {-2, -2}, {{1, 1}, {1, 1}}, "", 2, false},
        ParseCase{"NestedKey", "X@-2@1@1#Y@-2@e@1", "X", {-2, -2}, {{1, 1}, {1, 1}}, "", 1, false},
        ParseCase{"NoLevels", "X@3", "X", {3, 3}, {}, "", 0, false}),
    [](const ::testing::TestParamInfo<ParseCase>& i) { return std::string(i.param.name); });

TEST(RtIdentifierTemplate, ParsedKeysResolveAtThePoint)
{
    RtIdentifierTemplate fixed = RtIdentifierTemplate::parse("X@-2@1@1#\"abc\"");
    EXPECT_EQ(fixed.getSemanticIndexTemplate()->getSemanticIndex().getKey(), "abc");

    // The outer level -6 resolves to -4 as in KeyedLevel, while the nested template is resolved at
    // the same point and its "e" level takes the point's first level value, 4.
    RtIdentifierTemplate nested = RtIdentifierTemplate::parse("X@-2@-6@1#Y@-2@e@1");
    const RtIdentifierTemplate& inner = nested.getSemanticIndexTemplate()->getTemplate();
    EXPECT_EQ(inner.getId(), "Y");
    RtInternalIdentifier i = nested.toIdentifier(IterationState({-2, 4, 2}, "ignored"));
    EXPECT_EQ(i, RtInternalIdentifier("X", {-4, 1}, -2));
    // With a nested template the semantic index is a reference to the inner identifier, and the
    // point key "ignored" is not used.
    ASSERT_TRUE(i.getSemanticIndex().isReference());
    EXPECT_EQ(*i.getSemanticIndex().getReference(), RtInternalIdentifier("Y", {4, 1}, -2));
}

TEST(RtIdentifierTemplate, ParseRejectsMalformedTexts)
{
    // A literal -1 is refused by the number conversion just as "a" is; a current value is written
    // as "e".
    EXPECT_THROW(RtIdentifierTemplate::parse("X@-2@a"), boost::bad_lexical_cast);
    EXPECT_THROW(RtIdentifierTemplate::parse("X@-2@-1"), boost::bad_lexical_cast);
    // Text without any '@', and empty text, fail with runtime_error instead.
    EXPECT_THROW(RtIdentifierTemplate::parse("X"), std::runtime_error);
    EXPECT_THROW(RtIdentifierTemplate::parse(""), std::runtime_error);
}

TEST(RtIdentifierTemplate, OrderingSeparatesEveryPartAsMapKeys)
{
    auto make = [](const char* id, bool kind, int usb, std::vector<IndexRange> r, const char* attr,
                   const char* sit) {
        RtIdentifierTemplateBuilder b;
        b.setId(id).setKind(kind).setUsbIndex(usb).setText(attr);
        for (const IndexRange& x : r)
            b.addIndexRange(x.von, x.bis);
        if (sit)
            b.setSemanticIndexFromText(sit);
        RtIdentifierTemplate t;
        b.build(t);
        return t;
    };
    // The order shows which part decides first. Entry 8 with id "B" comes last despite having no
    // ranges. Entry 7 follows entry 6 though its level range is smaller, so the sub-area decides
    // before the levels. Entry 4 precedes entry 5 though only entry 4 has a key, so the levels
    // decide before the semantic index template. Entries 2 and 3 precede entry 4, so the template
    // decides before attribute and kind.
    std::vector<RtIdentifierTemplate> ascending = {
        RtIdentifierTemplate(),                                   // empty id, no semantic index template
        make("A", true, -2, {{1, 1}}, "", nullptr),
        make("A", true, -2, {{1, 1}}, "a", nullptr),              // attribute decides before kind
        make("A", false, -2, {{1, 1}}, "a", nullptr),             // kind 2 after kind 1
        make("A", true, -2, {{1, 1}}, "", "\"k\""),               // fixed key after none
        make("A", true, -2, {{1, 1}, {1, 1}}, "", nullptr),       // proper prefix first
        make("A", true, -2, {{1, 2}}, "", nullptr),
        make("A", true, 1, {{1, 1}}, "", nullptr),
        make("B", true, -2, {}, "", nullptr),
    };
    std::map<RtIdentifierTemplate, int> m;
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        m.emplace(ascending[i], static_cast<int>(i));
        for (std::size_t j = 0; j < ascending.size(); ++j)
            EXPECT_EQ(ascending[i] < ascending[j], i < j) << i << " " << j;
    }
    // All nine templates stay distinct keys, so no two compare equivalent.
    EXPECT_EQ(m.size(), ascending.size());
    RtIdentifierTemplate emptyRanges = make("", false, 0, {}, "", nullptr);
    // Both have an empty id, no levels and sub-area 0; the default one has no semantic index
    // template, while the built one has one of kind none.
    EXPECT_TRUE(RtIdentifierTemplate() < emptyRanges); // a missing semantic index template first
}

TEST(RtIdentifierTemplate, CopiesOwnTheirSemanticIndexTemplate)
{
    RtIdentifierTemplate original = RtIdentifierTemplate::parse("X@-2@-6#Y@-2@e");
    RtIdentifierTemplate copy(original);
    // The copy holds its own semantic index template at a different address, yet compares equal,
    // and it still reads the nested id after the original is overwritten.
    EXPECT_NE(copy.getSemanticIndexTemplate(), original.getSemanticIndexTemplate());
    EXPECT_EQ(copy, original);
    original = RtIdentifierTemplate();
    EXPECT_EQ(copy.getSemanticIndexTemplate()->getTemplate().getId(), "Y");
}

TEST(RtIdentifierTemplateBuilder, CopyFromAndResolveCurrent)
{
    RtIdentifierTemplate source = RtIdentifierTemplate::parse("0100201@e@e@1-5->A");
    RtIdentifierTemplate t;
    // copyFrom takes id, ranges, attribute and kind from the parsed template. resolveCurrent(3)
    // then turns the current level (-1, -1) into (3, 3) and leaves the span 1-5 as it is.
    RtIdentifierTemplateBuilder().copyFrom(source).resolveCurrent(3).build(t);
    EXPECT_EQ(t.getId(), "0100201");
    EXPECT_EQ(t.getUsbBereich(), IndexRange(-1, -1)); // only level ranges are resolved
    EXPECT_EQ(t.getEbenenBereich(0), IndexRange(3, 3));
    EXPECT_EQ(t.getEbenenBereich(1), IndexRange(1, 5));
    EXPECT_EQ(t.getAttribute(), "A");
    EXPECT_EQ(t.getKind(), RtIdentifierTemplate::KIND_GROUP);

    RtIdentifierTemplate withKey;
    RtIdentifierTemplateBuilder()
        .setId("Z")
        .setKind(true)
        .setSemanticIndexFromTemplate(RtIdentifierTemplate::parse("X@-2@-6#\"q\""))
        .build(withKey);
    EXPECT_EQ(withKey.getSemanticIndexTemplate()->getSemanticIndex().getKey(), "q");
}

// fromSemanticIndex keeps the kind. No index gives none. A text key gives a FIXED template that
// resolves to the same key. A reference gives a TEMPLATE holding a group template that rebuilds an
// equal identifier.
TEST(SemanticIndexTemplate, FromSemanticIndexKeepsItsKind)
{
    EXPECT_TRUE(SemanticIndexTemplate::fromSemanticIndex(SemanticIndex()).isNone());
    SemanticIndexTemplate text = SemanticIndexTemplate::fromSemanticIndex(SemanticIndex(std::string("k")));
    EXPECT_EQ(text.getKind(), SemanticIndexTemplate::FIXED);
    EXPECT_EQ(text.resolve(IterationState()).getKey(), "k");
    SemanticIndexTemplate ref =
        SemanticIndexTemplate::fromSemanticIndex(SemanticIndex(RtInternalIdentifier("/G/F", {2, 1}, -2)));
    EXPECT_EQ(ref.getKind(), SemanticIndexTemplate::TEMPLATE);
    EXPECT_EQ(ref.getTemplate().getKind(), RtIdentifierTemplate::KIND_GROUP);
    EXPECT_EQ(*ref.resolve(IterationState()).getReference(), RtInternalIdentifier("/G/F", {2, 1}, -2));
}

} // namespace
