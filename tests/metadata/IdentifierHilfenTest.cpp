/*
 * Checks the identifier helpers on external identifiers built from a path, an index vector and a
 * sub-area number. The helpers build index lists with the sub-area first, find the last index,
 * test whether the path is absolute, and convert to an internal identifier through fake metadata
 * that maps a field number to its path name.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "metadata/IdentifierHilfen.h"
#include "runtime/RtExternalIdentifier.h"
#include "runtime/RtStructureFakes.h"

using namespace varnokrules_35_0;

namespace {

TEST(IdentifierHilfenTest, SubAreaAndIndices) {
    // The sub-area 4 comes before the indices 2 and 3. The group variant drops the last index, and
    // the leading '/' makes the path absolute.
    const RtExternalIdentifier feld("/ESt1A/Allgemein/0100001", {2, 3}, 4);
    EXPECT_EQ(usbAndIndices(feld), (std::vector<int>{4, 2, 3}));
    EXPECT_EQ(usbAndGroupIndices(feld), (std::vector<int>{4, 2}));
    EXPECT_EQ(letzterIndex(feld), 3);
    EXPECT_TRUE(hasAbsolutePath(feld));

    // Without indices, only the sub-area -2 remains and letzterIndex throws. A bare field number
    // or an empty path is not absolute.
    const RtExternalIdentifier ohneIndex("0100001", {}, -2);
    EXPECT_EQ(usbAndIndices(ohneIndex), (std::vector<int>{-2}));
    EXPECT_EQ(usbAndGroupIndices(ohneIndex), (std::vector<int>{-2}));
    EXPECT_THROW(letzterIndex(ohneIndex), std::invalid_argument);
    EXPECT_FALSE(hasAbsolutePath(ohneIndex));
    EXPECT_FALSE(hasAbsolutePath(RtExternalIdentifier("", {1, 1}, -2)));
}

TEST(IdentifierHilfenTest, InternalKeyUsesTheUniqueName) {
    // An absolute path is resolved to the field number whose pfadName it equals, while indices and
    // sub-area are carried over. A number unknown to the metadata throws std::invalid_argument.
    rtfake::FakeMeta meta;
    meta.felder["0100001"].pfadName = "/ESt1A/Allgemein/0100001";
    const RtExternalIdentifier perPfad("/ESt1A/Allgemein/0100001", {1, 2}, -2);
    const RtInternalIdentifier intern = toRtInternalIdentifier(perPfad, meta);
    EXPECT_EQ(intern.getPath(), "0100001");
    EXPECT_EQ(intern.getIndices(), (IndexVector{1, 2}));
    EXPECT_EQ(intern.getUsbIndex(), -2);
    EXPECT_EQ(toRtInternalIdentifier(RtExternalIdentifier("0100001", {1, 1}, 3), meta).getUsbIndex(), 3);
    EXPECT_THROW(toRtInternalIdentifier(RtExternalIdentifier("9999999", {1, 1}, -2), meta), std::invalid_argument);
}

}  // namespace
