/*
 * Checks how a Variant rounds, widens, compares and prints numbers, next to the 16-bit helpers
 * that raise an error where a Variant takes a larger kind. Adding 10 to an Integer Variant of
 * 32767 gives the Long 32777, while add16(32767, 1) throws. The random source is held to a
 * repeatable sequence.
 */
#include "platform/Variant.h"
#include "platform/RandomSource.h"
#include "platform/RuntimeError.h"

#include <gtest/gtest.h>

using platform::Variant;

// A half goes to the even neighbour: 2.5 gives 2 but 3.5 gives 4, and -1.5 gives -2. The value
// 6.9999995f is the last float below 7 and must not be cut down to 6.
TEST(Variant, IndexRoundsHalvesToEven) {
    const struct {
        float value;
        int16_t index;
    } cases[] = {{0.4f, 0}, {0.5f, 0}, {0.6f, 1}, {1.5f, 2},       {2.5f, 2},  {3.5f, 4},  {4.5f, 4},
                 {5.5f, 6}, {6.5f, 6}, {6.9f, 7}, {6.9999995f, 7}, {-0.5f, 0}, {-1.5f, -2}};
    for (const auto& c : cases)
        EXPECT_EQ(Variant::ofSingle(c.value).toIndex(), c.index) << c.value;
}

// The range applies to the rounded value, so 32767.4 still passes.
TEST(Variant, IndexOutsideSixteenBitsOverflows) {
    EXPECT_THROW(Variant::ofDouble(32767.5).toIndex(), platform::RuntimeError); // rounds to 32768
    EXPECT_EQ(Variant::ofDouble(32767.4).toIndex(), 32767);
    EXPECT_THROW(Variant::ofDouble(-32769.0).toIndex(), platform::RuntimeError);
}

// Widening goes from Integer to Long to Double and is not undone: 40000 - 10000 would fit an
// Integer but stays Long. An empty Variant counts as the Integer 0.
TEST(Variant, ConstantArithmeticWidensInsteadOfOverflowing) {
    const struct {
        Variant start;
        int32_t add;
        Variant::Kind kind;
        std::string text;
    } cases[] = {
        {Variant::ofInteger(32757), 10, Variant::Kind::Integer, "32767"},
        {Variant::ofInteger(32767), 10, Variant::Kind::Long, "32777"},
        {Variant::ofInteger(-32768), -1, Variant::Kind::Long, "-32769"},
        {Variant::ofInteger(1), -1, Variant::Kind::Integer, "0"},
        {Variant::ofInteger(0), -1, Variant::Kind::Integer, "-1"},
        {Variant::ofLong(2147483647), 1, Variant::Kind::Double, "2147483648"},
        {Variant::ofLong(40000), -10000, Variant::Kind::Long, "30000"},
        {Variant(), 5, Variant::Kind::Integer, "5"},
    };
    for (const auto& c : cases) {
        const Variant result = c.start.plus(c.add);
        EXPECT_EQ(result.kind(), c.kind) << c.text;
        EXPECT_EQ(result.text(), c.text);
    }
}

TEST(Variant, TextAndComparison) {
    EXPECT_EQ(Variant::ofInteger(60).text(), "60");
    EXPECT_EQ(Variant::ofInteger(0).text(), "0");
    EXPECT_EQ(Variant::ofInteger(-7).text(), "-7");
    EXPECT_EQ(Variant().text(), "");
    EXPECT_TRUE(Variant::ofInteger(1).minus(1).equals(0));
    EXPECT_TRUE(Variant::ofLong(9).equals(9));
    EXPECT_TRUE(Variant::ofInteger(32767).plus(10).equals(32777)) << "a widened result still compares";
    // Compared without rounding, although toIndex would turn 0.5 into 0.
    EXPECT_FALSE(Variant::ofSingle(0.5f).equals(0));
    EXPECT_TRUE(Variant().equals(0));
}

TEST(SixteenBit, ArithmeticRaisesOverflow) {
    EXPECT_EQ(platform::add16(32766, 1), 32767);
    EXPECT_EQ(platform::mul16(6552, 5), 32760);
    // The quota of level 6553: 6553 * 5 fits, + 5 does not.
    EXPECT_EQ(platform::mul16(6553, 5), 32765);
    // 32765 + 5 is 32770, past the limit of 32767.
    EXPECT_THROW(platform::add16(platform::mul16(6553, 5), 5), platform::RuntimeError);
    EXPECT_THROW(platform::mul16(6554, 5), platform::RuntimeError);
    // Caught by hand because the number and text of the error matter here, not just its type.
    try {
        platform::add16(32767, 1);
        ADD_FAILURE() << "32767 + 1 did not overflow";
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.number(), 6);
        EXPECT_EQ(e.description(), "Overflow");
    }
}

TEST(RandomSource, FixedSequenceInUnitRange) {
    platform::RandomSource a, b;
    double sum = 0;
    for (int i = 0; i < 100000; ++i) {
        const float r = a.next();
        ASSERT_EQ(r, b.next());
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        sum += r;
    }
    // The sequence is fixed, so this average is the same on every run.
    EXPECT_NEAR(sum / 100000, 0.5, 0.01);
}
