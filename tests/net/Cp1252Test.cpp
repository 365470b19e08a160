#include <gtest/gtest.h>

#include "net/Cp1252.h"

TEST(Cp1252, EveryByteSurvivesDecodeAndEncode)
{
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes.push_back(static_cast<char>(b));
    EXPECT_EQ(net::encodeCp1252(net::decodeCp1252(bytes)), bytes);
}

TEST(Cp1252, MapsCharactersOfThePageBothWays)
{
    const struct {
        std::u32string text;
        std::string bytes;
    } cases[] = {
        {U"Bob: hi", "Bob: hi"},
        {U"J\u00f6rg \u00ff", "J\xf6rg \xff"},   // the Latin-1 range as it is
        {U"\u20ac\u2122\u0178", "\x80\x99\x9f"}, // the page's own letters at 0x80..0x9F
        {U"\u0081\u009d", "\x81\x9d"},           // its five undefined bytes pass through
    };
    for (const auto& c : cases) {
        EXPECT_EQ(net::encodeCp1252(c.text), c.bytes);
        EXPECT_EQ(net::decodeCp1252(c.bytes), c.text);
    }
}

TEST(Cp1252, SendsCharactersBeyondThePageAsQuestionMarks)
{
    EXPECT_EQ(net::encodeCp1252(U"a\u0100b\u4e2dc\U0001F600d\u2028"), "a?b?c?d?");
}
