/*
 * Sends typed settings through JSON and back, and checks how mismatched types, broken text and
 * unsupported members are read.
 */
#include "support/engine_test.h"

namespace pipkin {
namespace {

TEST(PrefsStore, EachValueKeepsItsTypeThroughJsonAndReadsAsMissingAsAnother) {
    Prefs written;
    written.setInt("count", -7);
    // A whole number on purpose: it must come back as a float, so getInt below yields the fallback
    // 5, not 2.
    written.setFloat("whole", 2);
    written.setString("text", "caf\xC3\xA9 \"1\"");

    const Prefs read = Prefs::fromJson(written.toJson()).value();
    EXPECT_EQ(read.getInt("count"), -7);
    EXPECT_EQ(read.getFloat("whole"), 2);
    EXPECT_EQ(read.getString("text"), written.getString("text"));
    EXPECT_EQ(read.getInt("whole", 5), 5);
    EXPECT_EQ(read.getString("count", "none"), "none");
}

TEST(PrefsStore, OnlyAnObjectIsAStoreAndOddMembersAreLeftOut) {
    for (const char* text : {"", "[1]", "{\"a\": 1"}) EXPECT_FALSE(Prefs::fromJson(text)) << text;
    const Prefs read = Prefs::fromJson(R"({"list": [1], "flag": true, "huge": 99999999999, "good": 1})").value();
    // huge exceeds a 32-bit int, whose largest value is 2147483647.
    EXPECT_FALSE(read.has("list") || read.has("flag") || read.has("huge"));
    EXPECT_EQ(read.getInt("good"), 1);
}

}  // namespace
}  // namespace pipkin
