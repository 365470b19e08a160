/*
 * Checks the longest user name that fits: 24 bytes pass unchanged, while 25 leave no room for the
 * terminator and give an empty string.
 */
#include <gtest/gtest.h>

#include "platform/UserName.h"

TEST(UserName, FitsOnlyWithRoomForTheTerminator)
{
    struct Case {
        std::string name;
        std::string expected;
    };
    const std::string name24(24, 'a');
    const std::string name25(25, 'b');
    for (const Case& c : {Case{"anna", "anna"}, Case{name24, name24}, Case{name25, ""}, Case{"", ""}})
        EXPECT_EQ(platform::fitUserName(c.name), c.expected) << c.name.size();
}
