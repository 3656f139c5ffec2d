// Text forms of bound values: what a control shows and what it reads back.
#include "base/BoundValue.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

namespace {

// One case for ToText: the bound int, its scale and the exact text expected.
struct IntToTextCase {
    int value;
    int scale;
    const char* text;
};

// Names each case in the test output as value/scale.
void PrintTo(const IntToTextCase& c, std::ostream* os) { *os << c.value << "/" << c.scale; }

class IntToText : public testing::TestWithParam<IntToTextCase> {};

TEST_P(IntToText, ShowsValueDividedByScale)
{
    int value = GetParam().value;
    EXPECT_EQ(BoundValue::Int(&value, GetParam().scale).ToText(), GetParam().text);
}

// Shown texts drop trailing zeros: 2500/1000 gives "2.5", 8200000/1000000 gives "8.2" and
// 100000000/1000000 gives "100".
INSTANTIATE_TEST_SUITE_P(Table, IntToText,
    testing::Values(IntToTextCase{0, 1, "0"}, IntToTextCase{-5, 1, "-5"},
                    IntToTextCase{INT_MAX, 1, "2147483647"}, IntToTextCase{INT_MIN, 1, "-2147483648"},
                    IntToTextCase{2500, 1000, "2.5"}, IntToTextCase{8200000, 1000000, "8.2"},
                    IntToTextCase{-1500, 1000, "-1.5"}, IntToTextCase{0, 1000, "0"},
                    IntToTextCase{100000000, 1000000, "100"},
                    // more than six digits: shown in full so that reading it back keeps the value
                    IntToTextCase{123456789, 1000, "123456.789"},
                    // a scale of 0 or less counts as none
                    IntToTextCase{7, 0, "7"}, IntToTextCase{7, -3, "7"}));

struct IntFromTextCase {
    const char* text;
    int scale;
    int value;
};

void PrintTo(const IntFromTextCase& c, std::ostream* os) { *os << '"' << c.text << "\"/" << c.scale; }

class IntFromText : public testing::TestWithParam<IntFromTextCase> {};

TEST_P(IntFromText, ReadsLeadingNumberTimesScale)
{
    // The variable starts at 12345, so a text with no number must write 0 rather than leave the
    // old value.
    int value = 12345;
    BoundValue::Int(&value, GetParam().scale).FromText(GetParam().text);
    EXPECT_EQ(value, GetParam().value) << "text \"" << GetParam().text << "\" scale " << GetParam().scale;
}

// Unscaled texts read only a leading integer: "42abc" gives 42 and "3.9" gives 3. Values past the
// int range clamp to INT_MAX or INT_MIN, and no digits give 0.
INSTANTIATE_TEST_SUITE_P(Unscaled, IntFromText,
    testing::Values(IntFromTextCase{"42", 1, 42}, IntFromTextCase{"42abc", 1, 42},
                    IntFromTextCase{"abc", 1, 0}, IntFromTextCase{"", 1, 0},
                    IntFromTextCase{"  -7", 1, -7}, IntFromTextCase{"+3", 1, 3},
                    IntFromTextCase{"3.9", 1, 3}, IntFromTextCase{"-", 1, 0},
                    IntFromTextCase{"99999999999", 1, INT_MAX},
                    IntFromTextCase{"-99999999999", 1, INT_MIN},
                    IntFromTextCase{"2147483647", 1, INT_MAX},
                    IntFromTextCase{"-2147483648", 1, INT_MIN}));

// Scaled texts read a decimal number, multiply it by the scale and cut toward zero: "1.0009" at
// 1000 is 1000.9, so 1000, and "-1.0009" gives -1000. "2.5E-1" gives 250, while "7e" reads as 7.
// "3000000" times 1000 passes INT_MAX and clamps. "nan", "inf" and "0x10" give 0, and "0.1" at
// scale 3 is 0.3, so 0.
INSTANTIATE_TEST_SUITE_P(Scaled, IntFromText,
    testing::Values(IntFromTextCase{"3.75", 1000, 3750}, IntFromTextCase{"1.0009", 1000, 1000},
                    IntFromTextCase{"2.5", 1000, 2500}, IntFromTextCase{"-1.0009", 1000, -1000},
                    IntFromTextCase{"", 1000, 0}, IntFromTextCase{"MHz", 1000, 0},
                    IntFromTextCase{"-", 1000, 0}, IntFromTextCase{".", 1000, 0},
                    IntFromTextCase{".5", 1000, 500}, IntFromTextCase{"5.", 1000, 5000},
                    IntFromTextCase{"1e3", 1000, 1000000}, IntFromTextCase{"2.5E-1", 1000, 250},
                    IntFromTextCase{"7e", 1000, 7000}, IntFromTextCase{"4.5 MHz", 1000, 4500},
                    // decimal texts read as the number they show, not a binary neighbour
                    IntFromTextCase{"8.2", 1000000, 8200000}, IntFromTextCase{"0.1", 1000000, 100000},
                    IntFromTextCase{"0.3", 1000000, 300000}, IntFromTextCase{"4.35", 100, 435},
                    IntFromTextCase{"0.1", 3, 0}, IntFromTextCase{"0.0000000001", 1000, 0},
                    // out of range and non-decimal forms
                    IntFromTextCase{"1e400", 1000, INT_MAX}, IntFromTextCase{"-1e400", 1000, INT_MIN},
                    IntFromTextCase{"3000000", 1000, INT_MAX}, IntFromTextCase{"1e-400", 1000, 0},
                    IntFromTextCase{"nan", 1000, 0}, IntFromTextCase{"inf", 1000, 0},
                    IntFromTextCase{"0x10", 1000, 0},
                    IntFromTextCase{"1.00000000000000000000000000000000000001", 1000, 1000}));

// Round trip through ToText and FromText. Scale 7 gives quotients with no short decimal form, and
// 123456789 at 1000 needs all nine digits, shown as "123456.789".
TEST(BoundValueScaled, EveryShownTextReadsBackAsTheSameValue)
{
    for (int scale : {10, 1000, 1000000, 7}) {
        for (int value : {1, 19, 8200000, 123456789, -98765432, 2147483647, -2147483647, 333333}) {
            int variable = value;
            BoundValue bound = BoundValue::Int(&variable, scale);
            const std::string text = bound.ToText();
            bound.FromText(text);
            EXPECT_EQ(variable, value) << "scale " << scale << " text " << text;
        }
    }
}

struct FlagCase {
    const char* text;
    bool value;
};

void PrintTo(const FlagCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class FlagFromText : public testing::TestWithParam<FlagCase> {};

TEST_P(FlagFromText, IsSetExactlyForTrueInAnyCase)
{
    // The flag starts at the opposite of the expected value, so every case shows a write. Any text
    // other than "true" in some letter case writes false, including "true " and "t".
    bool flag = !GetParam().value;
    BoundValue::Flag(&flag).FromText(GetParam().text);
    EXPECT_EQ(flag, GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Table, FlagFromText,
    testing::Values(FlagCase{"true", true}, FlagCase{"TRUE", true}, FlagCase{"True", true},
                    FlagCase{"t", false}, FlagCase{"yes", false}, FlagCase{"1", false},
                    FlagCase{"", false}, FlagCase{"true ", false}, FlagCase{"truey", false},
                    FlagCase{"false", false}));

TEST(BoundValueFlag, TextAndIntegerForms)
{
    bool flag = true;
    BoundValue bound = BoundValue::Flag(&flag);
    EXPECT_EQ(bound.ToText(), "true");
    EXPECT_EQ(bound.ToInt(), 1);
    EXPECT_TRUE(bound.ToBool());
    bound.FromInt(0);
    EXPECT_FALSE(flag);
    EXPECT_EQ(bound.ToText(), "false");
    EXPECT_EQ(bound.ToInt(), 0);
    // FromInt sets the flag for any nonzero value, for example -3.
    bound.FromInt(-3);
    EXPECT_TRUE(flag);
    bound.FromBool(false);
    EXPECT_FALSE(flag);
}

// The scale of 1000 applies only to the text forms: ToInt gives back 2500, and FromBool writes 1
// or 0.
TEST(BoundValueInt, IntegerAndFlagFormsIgnoreTheScale)
{
    int value = 2500;
    BoundValue bound = BoundValue::Int(&value, 1000);
    EXPECT_EQ(bound.ToInt(), 2500);
    EXPECT_TRUE(bound.ToBool());
    bound.FromInt(7);
    EXPECT_EQ(value, 7);
    bound.FromBool(true);
    EXPECT_EQ(value, 1);
    bound.FromBool(false);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(bound.ToBool());
}

// A default BoundValue has no variable: ToText gives "ERROR", ToInt gives -1, ToBool gives false,
// and no write reaches any variable.
TEST(BoundValueNone, GivesErrorAndMinusOneAndWritesNothing)
{
    BoundValue none;
    EXPECT_EQ(none.ToText(), "ERROR");
    EXPECT_EQ(none.ToInt(), -1);
    EXPECT_FALSE(none.ToBool());
    none.FromText("12");
    none.FromInt(3);
    none.FromBool(true);  // no variable: nothing to write, nothing to crash
    int* nowhere = nullptr;
    // A null pointer given to Int behaves like the default-made value.
    BoundValue unbound = BoundValue::Int(nowhere);
    EXPECT_EQ(unbound.ToText(), "ERROR");
    EXPECT_EQ(unbound.ToInt(), -1);
    unbound.FromText("5");
}

}  // namespace
