/*
 * Checks that extractDigits keeps only the ASCII digits 0 to 9 of its input, in their original
 * order, and answers an empty string when none are present.
 */
#include "comp/quorzrv2/ExtractDigits.h"

#include <gtest/gtest.h>

namespace {

TEST(ExtractDigits, KeepsOnlyAsciiDigitsInOrder) {
    using quor::zrv2::extractDigits;
    EXPECT_EQ("2181508150", extractDigits("21/815/08150"));
    EXPECT_EQ("201912", extractDigits("20\xc3\xa4" "19\xc2\xb9" "12"));  // umlaut and superscript one dropped
    EXPECT_EQ("", extractDigits("keine Ziffern"));
    EXPECT_EQ("", extractDigits(""));
}

} // namespace
