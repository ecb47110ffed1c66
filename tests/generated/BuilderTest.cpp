// The builders with which rules collect identifier templates, and the additive mandatory-field list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generated/quor_10_2018/AdditivPflichtfelder.h"
#include "generated/quor_10_2018/MapBuilder.h"
#include "generated/quor_10_2018/Meta_quor_10_2018.h"
#include "generated/quor_10_2018/VectorBuilder.h"
#include "metadata/MetaDataValidierungIntern.h"
#include "runtime/RtIdentifierTemplate.h"
#include "runtime/SemanticIndexTemplate.h"

namespace {

using namespace varnokrules_35_0;
using quor_10_2018::MapBuilder;
using quor_10_2018::VectorBuilder;

// Builds a template that differs from others only by id and row zeile; the first range (-2,-2),
// the leading (-1,-1) entry, the empty semantic index, the flag and the empty string are the same
// for every caller.
RtIdentifierTemplate feld(const std::string& id, int zeile) {
    return RtIdentifierTemplate(id, IndexRange(-2, -2), IndexRangeVector{IndexRange(-1, -1), IndexRange(zeile, zeile)},
                                SemanticIndexTemplate(), true, "");
}

// Reduces templates to their ids in the same order, so expectations compare plain strings.
std::vector<std::string> ids(const std::vector<RtIdentifierTemplate>& v) {
    std::vector<std::string> r;
    for (const auto& t : v) r.push_back(t.getId());
    return r;
}

// The parameter is the capacity handed to the VectorBuilder constructor; the cases include 0 and a
// negative value next to sizes below, equal to and above the number of adds.
class VectorBuilderTest : public ::testing::TestWithParam<int> {};

TEST_P(VectorBuilderTest, KeepsEveryAddInOrderWhateverTheCapacity) {
    VectorBuilder<RtIdentifierTemplate> b(GetParam());
    // add returns the builder, so the calls chain; the ids are out of numeric order, so a sorting
    // build would fail the expectation.
    b.add(feld("0100003", 1)).add(feld("0100001", 1)).add(feld("0100002", 1));
    EXPECT_EQ(ids(b.build()), (std::vector<std::string>{"0100003", "0100001", "0100002"}));
}

INSTANTIATE_TEST_SUITE_P(Builder, VectorBuilderTest, ::testing::Values(0, 1, 3, 10, -1));

TEST(BuilderTest, BuiltListStaysAsBuilt) {
    VectorBuilder<RtIdentifierTemplate> b(2);
    b.add(feld("0100001", 1));
    // build must answer a snapshot: the later add leaves erste unchanged, while a second build
    // sees both entries.
    const auto erste = b.build();
    b.add(feld("0100002", 1));
    EXPECT_EQ(ids(erste), std::vector<std::string>{"0100001"});
    EXPECT_EQ(ids(b.build()), (std::vector<std::string>{"0100001", "0100002"}));
}

TEST(BuilderTest, MapKeepsTheFirstValueOfEqualKeysAndKeyOrder) {
    MapBuilder<RtIdentifierTemplate, std::vector<RtIdentifierTemplate>> b;
    // A builder with no adds builds an empty map.
    EXPECT_TRUE(b.build().empty());
    b.add(feld("0100009", 1), {feld("A", 1)}).add(feld("0100001", 1), {feld("B", 1)});
    // A second add with the key 0100009 is dropped, so its value stays {A} and not {C}.
    b.add(feld("0100009", 1), {feld("C", 1)});
    const auto karte = b.build();
    ASSERT_EQ(karte.size(), 2u);
    // The map iterates by key, so 0100001 comes first although it was added after 0100009.
    EXPECT_EQ(karte.begin()->first.getId(), "0100001");
    EXPECT_EQ(ids(karte.rbegin()->second), std::vector<std::string>{"A"});
}

} // namespace

namespace {

TEST(AdditivPflichtfelderTest, OneEmptyListWhateverTheMetadata) {
    const auto& ohne = quor_10_2018::getAdditivPflichtfelder(nullptr);
    const auto& mit =
        quor_10_2018::getAdditivPflichtfelder(quor_10_2018::Meta_quor_10_2018::getInstance()->getMetaDataValidierung());
    EXPECT_TRUE(ohne.empty());
    // getAdditivPflichtfelder answers a reference; equal addresses show that null metadata and
    // real metadata yield the very same empty list object.
    EXPECT_EQ(&ohne, &mit);
}

} // namespace
