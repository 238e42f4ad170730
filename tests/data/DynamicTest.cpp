/*
 * Pins down the value type that the saves and settings are built on: its kinds, conversions,
 * shared containers and equality. Scalars behave as plain values, while copies of an array or
 * object are handles to one container until deepCopy separates them. Reads are lenient and give
 * null or the caller's default, whereas a push to something that is not an array throws. Two
 * comparisons exist side by side, by value with == and by identity with sameAs, and array removal
 * uses the second for containers.
 */
#include <Dynamic.h>

#include <gtest/gtest.h>

TEST(Dynamic, KindsStayDistinct) {
    EXPECT_TRUE(Dynamic().isNull());
    EXPECT_TRUE(Dynamic(nullptr).isNull());
    EXPECT_TRUE(Dynamic(true).isBool());
    EXPECT_TRUE(Dynamic(1).isInt());
    EXPECT_TRUE(Dynamic(1.0).isFloat());
    // Integers beyond 32 bits are still Int and do not turn into Float.
    EXPECT_TRUE(Dynamic(std::int64_t{1} << 40).isInt());
    EXPECT_TRUE(Dynamic("x").isString());
    EXPECT_TRUE(Dynamic(std::string("x")).isString());
    EXPECT_TRUE(Dynamic::array().isArray());
    EXPECT_TRUE(Dynamic::object().isObject());
    EXPECT_TRUE(Dynamic(1).isNumber() && Dynamic(1.5).isNumber());
    EXPECT_FALSE(Dynamic(true).isNumber());
    // Int and Float are different kinds but equal as numbers.
    EXPECT_TRUE(Dynamic(1) == Dynamic(1.0));
    EXPECT_FALSE(Dynamic(1).sameAs(Dynamic(1.0)));
}

TEST(Dynamic, ConversionsWithDefaults) {
    EXPECT_EQ(Dynamic(2.9).asInt(), 2);
    EXPECT_EQ(Dynamic(-2.9).asInt(), -2);
    // Text is not parsed as a number, so the default 5 comes back and not 7.
    EXPECT_EQ(Dynamic("7").asInt(5), 5);
    EXPECT_EQ(Dynamic().asInt(5), 5);
    // A number too large for a 32-bit int stops at the largest one; asInt64 below returns it in
    // full.
    EXPECT_EQ(Dynamic(5e12).asInt(), 2147483647);
    EXPECT_EQ(Dynamic(5e12).asInt64(), 5000000000000);
    EXPECT_DOUBLE_EQ(Dynamic(3).asFloat(), 3.0);
    EXPECT_DOUBLE_EQ(Dynamic(true).asFloat(0.5), 0.5);
    EXPECT_TRUE(Dynamic(true).asBool(false));
    // 0 is a number, not a bool, so the default true is returned.
    EXPECT_TRUE(Dynamic(0).asBool(true));
    EXPECT_EQ(Dynamic("a").asString("d"), "a");
    EXPECT_EQ(Dynamic(1).asString("d"), "d");
    EXPECT_EQ(Dynamic::array({1, 2.5, "x", Dynamic()}).toString(), "[1,2.5,x,null]");
}

TEST(Dynamic, CopiesOfContainersAlias) {
    Dynamic song = Dynamic::object();
    Dynamic notes = Dynamic::array();
    song.set("notes", notes);
    Dynamic alias = song;
    // Pushed through the alias, yet visible through song and notes, because all three handles lead
    // to the same array.
    alias["notes"].push(Dynamic::object({{"mustHitSection", true}}));
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_TRUE(song["notes"][0]["mustHitSection"].asBool());
    EXPECT_TRUE(song["notes"][0].sameAs(notes[0]));

    // A deep copy shares nothing.
    Dynamic copy = song.deepCopy();
    copy["notes"][0].set("mustHitSection", false);
    copy["notes"].push(1);
    EXPECT_TRUE(song["notes"][0]["mustHitSection"].asBool());
    EXPECT_EQ(notes.size(), 1u);
    EXPECT_FALSE(copy["notes"].sameAs(notes));
    EXPECT_FALSE(copy == song);
}

TEST(Dynamic, ArrayReadsPastTheEndGiveNullAndWritesExtend) {
    Dynamic list = Dynamic::array({1, 2});
    EXPECT_TRUE(list[2].isNull());
    EXPECT_TRUE(list[-1].isNull());
    EXPECT_TRUE(list[1000000].isNull());
    EXPECT_EQ(list.size(), 2u);  // reading did not extend
    // Writing index 4 into a list of two fills slots 2 and 3 with null.
    list.set(4, "e");
    ASSERT_EQ(list.size(), 5u);
    EXPECT_TRUE(list[2].isNull() && list[3].isNull());
    EXPECT_EQ(list[4].asString(), "e");
    // Reading a non-container as one gives null too.
    EXPECT_TRUE(Dynamic(3)[0].isNull());
    EXPECT_TRUE(Dynamic(3)["x"].isNull());
    EXPECT_THROW(Dynamic(3).push(1), DynamicError);
}

TEST(Dynamic, ArrayRemovalByIdentity) {
    Dynamic a = Dynamic::object({{"t", 1}});
    Dynamic b = Dynamic::object({{"t", 1}});  // equal value, other object
    Dynamic list = Dynamic::array({a, b, 3});
    // a and b are equal by value, so a search by value would stop at 0; the answer 1 shows that
    // identity decides.
    EXPECT_EQ(list.indexOf(b), 1);
    EXPECT_TRUE(list.removeItem(b));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(list[0].sameAs(a));
    EXPECT_FALSE(list.removeItem(Dynamic::object({{"t", 1}})));
    EXPECT_TRUE(list.removeItem(3));  // scalars by value
    EXPECT_EQ(list.pop().sameAs(a), true);
    EXPECT_TRUE(list.pop().isNull());
    // The list is empty by now. An index past the end appends and adds no nulls, unlike set.
    list.insert(7, "end");
    list.insert(0, "start");
    EXPECT_EQ(list.toString(), "[start,end]");
}

TEST(Dynamic, ObjectsKeepInsertionOrder) {
    // Past the size where a name index is kept, too.
    Dynamic o = Dynamic::object();
    std::vector<std::string> expected;
    // Counting down makes the insertion order differ from any sorted order.
    for (int i = 20; i > 0; --i) {
        std::string key = "k";
        key += std::to_string(i);
        o.set(key, i);
        expected.push_back(key);
    }
    o.set("k20", "again");  // an existing key keeps its place
    EXPECT_EQ(o.keys(), expected);
    EXPECT_EQ(o["k20"].asString(), "again");
    EXPECT_TRUE(o.remove("k10"));
    EXPECT_FALSE(o.remove("k10"));
    EXPECT_FALSE(o.has("k10"));
    EXPECT_TRUE(o["k10"].isNull());
    // Keys stored after the removed one move up a place, and a lookup by name must still find
    // them.
    EXPECT_EQ(o["k9"].asInt(), 9);
    EXPECT_EQ(o["k1"].asInt(), 1);
    EXPECT_EQ(o.size(), 19u);
    // A key that was removed and set again counts as new and goes to the end.
    o.set("k10", 10);
    EXPECT_EQ(o.keys().back(), "k10");
    EXPECT_TRUE(o.hasField("k10"));
}

TEST(Dynamic, ValueEquality) {
    Dynamic a = Dynamic::object({{"x", 1}, {"y", Dynamic::array({1, 2})}});
    // Same content with the keys in another order and some numbers as Float: neither makes objects
    // unequal.
    Dynamic b = Dynamic::object({{"y", Dynamic::array({1, 2.0})}, {"x", 1.0}});
    EXPECT_TRUE(a == b);
    b["y"].push(3);
    EXPECT_FALSE(a == b);
    // Null equals only null, and is not taken for zero.
    EXPECT_FALSE(Dynamic() == Dynamic(0));
    EXPECT_FALSE(Dynamic("1") == Dynamic(1));
    EXPECT_TRUE(Dynamic() == Dynamic());
}
