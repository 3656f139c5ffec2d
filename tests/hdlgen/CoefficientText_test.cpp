// The coefficient text model: the checker's strict reading against the
// writers' lenient one, and the walk over sets and lines.
#include "hdlgen/CoefficientText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/RadixText.h"

namespace {

TEST(CoefficientTextStrict, ReadsOneNumberPerLine)
{
    // Valid rows give the strict value, its sign and withinWriterLimits. withinWriterLimits is
    // false where the writers' digit limits would read a different value: 10 hexadecimal digits
    // (the 0 of a 0x prefix counts), or 129 binary digits.
    const struct {
        const char* line;
        int radix;
        bool valid;
        int64_t value;
        bool negative;
        bool withinWriterLimits;
    } cases[] = {
        {"5;", 10, true, 5, false, true},
        {" \t7", 10, true, 7, false, true},
        {"5;  \r", 10, true, 5, false, true},
        {"-128", 10, true, -128, true, true},
        {"+3", 10, true, 3, false, true},
        {"200000", 10, true, 200000, false, true},  // never sign-extended
        {"5 ;", 10, false, 0, false, true},
        {"5;;", 10, false, 0, false, true},
        {";", 10, false, 0, false, true},
        {"", 10, false, 0, false, true},
        {"   ", 10, false, 0, false, true},
        {"- 5", 10, false, 0, false, true},
        {"1e3", 10, false, 0, false, true},
        {"coefficient_set_1", 10, false, 0, false, true},
        {"FF", 16, true, 255, false, true},
        {"0x1A", 16, true, 26, false, true},
        {"0X1a;", 16, true, 26, false, true},
        {"20000", 16, true, 131072, false, true},
        {"-5", 16, true, -5, true, true},  // a sign the writers drop: the checker must refuse it
        {"0x", 16, false, 0, false, true},
        {"g", 16, false, 0, false, true},
        {"123456789", 16, true, 0x123456789, false, true},
        {"0000000001", 16, true, 1, false, false},  // 10 digits: the writers disagree
        {"0x12345678", 16, true, 0x12345678, false, true},
        {"0x123456789", 16, true, 0x123456789, false, false},  // the prefix's 0 is taken too
        {"11111111", 2, true, 255, false, true},
        {"102", 2, false, 0, false, true},
        {"-1", 2, true, -1, true, true},
        {"5", 8, false, 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.line + "\" radix " + std::to_string(c.radix));
        const StrictNumber n = ReadStrictCoefficient(c.line, c.radix);
        EXPECT_EQ(n.valid, c.valid);
        // For refused lines only validity is checked.
        if (!c.valid)
            continue;
        EXPECT_EQ(n.value, c.value);
        EXPECT_EQ(n.negative, c.negative);
        EXPECT_EQ(n.withinWriterLimits, c.withinWriterLimits);
        EXPECT_FALSE(n.overflowed);
    }
    // Twenty nines exceed int64_t, so the reading stays valid but marks the overflow and saturates
    // to INT64_MAX.
    const StrictNumber huge = ReadStrictCoefficient("99999999999999999999", 10);
    EXPECT_TRUE(huge.valid && huge.overflowed);
    EXPECT_EQ(huge.value, INT64_MAX);
    // 129 binary zeros pass the grammar yet exceed the binary writers' 128 digits.
    EXPECT_TRUE(ReadStrictCoefficient(std::string(129, '0'), 2).valid);
    EXPECT_FALSE(ReadStrictCoefficient(std::string(129, '0'), 2).withinWriterLimits);
}

// The strict grammar is the radix text reader's (without its 32-bit bound and
// sign extension): the same lines pass in every radix.
TEST(CoefficientTextStrict, AcceptsWhatTheRadixTextReaderAccepts)
{
    // The lines cover lone signs, misplaced or empty 0x prefixes, inner blanks, doubled
    // semicolons, and a vertical tab, form feed or carriage return around the number.
    const char* const lines[] = {"5",   "5;",  "5; ", "5 ;", "5;;",  " 7",   "\t-7;", ";",     "",
                                 "-",   "+",   "+1",  "-0",  "0x1A", "0x",   "x1",   "1x",    "FF",
                                 "ff;", "-FF", "101", "102", "1 0",  "\v12", "12\f", "12;\r", "0X0f"};
    for (int radix : {2, 10, 16}) {
        for (const char* line : lines) {
            // Only acceptance is compared; the parsed value goes unused.
            int32_t ignored = 0;
            EXPECT_EQ(ReadStrictCoefficient(line, radix).valid, ParseRadixInteger(ignored, line, radix, 31))
                << '"' << line << "\" radix " << radix;
        }
    }
}

TEST(CoefficientTextStrict, SetLinesBeginTheLine)
{
    // isSetLine needs the exact lower-case marker at the start of the line. CoefficientSetNumber
    // finds the marker after leading text and reads a number even when other text follows it (1x
    // gives 1). It gives -1 where no number follows.
    const struct {
        const char* line;
        bool isSetLine;
        bool valid;
        int64_t number;
        int writers;  // CoefficientSetNumber
    } cases[] = {
        {"coefficient_set_1", true, true, 1, 1},
        {"coefficient_set_12;", true, true, 12, 12},
        {"coefficient_set_ 3", true, true, 3, 3},
        {"coefficient_set_\t+4\r", true, true, 4, 4},
        {"coefficient_set_", true, false, 0, -1},
        {"coefficient_set_a", true, false, 0, -1},
        {"coefficient_set_1x", true, false, 0, 1},
        {"coefficient_set_\r5", true, false, 0, -1},  // only blanks and tabs lead the number
        {"Coefficient_set_1", false, false, 0, -1},
        {" coefficient_set_1", false, false, 0, 1},
        // The 32-bit bounds: beyond them the writers saturate, so the strict
        // reading refuses what would stand for another number.
        {"coefficient_set_2147483647", true, true, 2147483647, 2147483647},
        {"coefficient_set_-2147483648", true, true, -2147483648LL, INT32_MIN},
        {"coefficient_set_2147483648", true, false, 0, 2147483647},
        {"coefficient_set_4294967297", true, false, 0, 2147483647},  // 2^32 + 1, not 1
        {"coefficient_set_-2147483649", true, false, 0, INT32_MIN},
        {"coefficient_set_99999999999999999999", true, false, 0, 2147483647},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const StrictSetLine set = ReadStrictSetLine(c.line);
        EXPECT_EQ(set.isSetLine, c.isSetLine);
        EXPECT_EQ(set.number.valid, c.valid);
        if (c.valid) {
            EXPECT_EQ(set.number.value, c.number);
        }
        EXPECT_EQ(CoefficientSetNumber(c.line), c.writers);
    }
}

// What the strict reading accepts within a width's range, every writer
// writes as that value's pattern: widths 2 to 18, both signednesses, every
// radix and the written forms a user may choose.
TEST(CoefficientTextAgreement, WritersWriteTheStrictValue)
{
    // checked proves that the loops ran. 17 widths × (7 signed + 6 unsigned values, with -1 out of
    // the unsigned range) × 6 forms gives 1326 lines.
    int checked = 0;
    for (int width = 2; width <= 18; ++width) {
        for (bool coefUnsigned : {false, true}) {
            const int64_t low = coefUnsigned ? 0 : -(int64_t{1} << (width - 1));
            const int64_t high = coefUnsigned ? (int64_t{1} << width) - 1 : (int64_t{1} << (width - 1)) - 1;
            for (int64_t value : {low, low + 1, int64_t{-1}, int64_t{0}, int64_t{1}, high - 1, high}) {
                if (value < low || value > high)
                    continue;
                const uint64_t pattern = CoefficientPattern(value, width);
                // Hexadecimal and binary lines write the pattern rather than the signed value.
                // Each radix has a minimal form and a padded form with a prefix, semicolon or
                // trailing blank. The padding stays within the writers' limits: 0x plus 5 digits,
                // and at most width + 3 = 21 binary digits.
                std::vector<std::pair<int, std::string>> forms = {
                    {10, std::to_string(value)},
                    {10, " " + std::to_string(value) + ";"},
                    {16, FormatRadixInteger(static_cast<int32_t>(pattern), 16, 1, 31)},
                    {16, "0x" + FormatRadixInteger(static_cast<int32_t>(pattern), 16, 5, 31) + "; "},
                    {2, FormatRadixInteger(static_cast<int32_t>(pattern), 2, 1, 31)},
                    {2, FormatRadixInteger(static_cast<int32_t>(pattern), 2, width + 3, 31) + ";"},
                };
                for (const auto& [radix, line] : forms) {
                    SCOPED_TRACE(line + " radix " + std::to_string(radix) + " width " + std::to_string(width) +
                                 (coefUnsigned ? " unsigned" : " signed"));
                    const StrictNumber strict = ReadStrictCoefficient(line, radix);
                    ASSERT_TRUE(strict.valid && strict.withinWriterLimits);
                    EXPECT_EQ(CoefficientPattern(strict.value, width), pattern);
                    std::string expected;
                    AppendPatternBits(expected, pattern, width);
                    // CoefficientChars keeps the characters of the line that the writers use. Both
                    // conversions must agree on them whenever the strict reading is within limits.
                    const std::string chars = CoefficientChars(line, radix, coefUnsigned);
                    EXPECT_EQ(CoefficientBits(chars, radix, width, CoefficientConversion::AsWritten), expected);
                    EXPECT_EQ(CoefficientBits(chars, radix, width, CoefficientConversion::ByValue), expected);
                    if (radix == 10) {
                        EXPECT_EQ(CoefficientDecimalValue(chars), value);
                    }
                    // The pattern maps back to the value, directly for unsigned widths and through
                    // SignedCoefficient for signed ones.
                    EXPECT_EQ(coefUnsigned ? static_cast<int64_t>(pattern) : SignedCoefficient(pattern, width),
                              value);
                    ++checked;
                }
            }
        }
    }
    EXPECT_GT(checked, 1000);
}

// Beyond the strict reading the writers keep their own digit limits.
TEST(CoefficientTextAgreement, LongLinesFollowEachWritersLimit)
{
    // With 10 hexadecimal digits, AsWritten yields 0000 and ByValue yields 0001. With 129 binary
    // digits it is the other way round, because each conversion has its own digit limit.
    const std::string hex = "0000000001";  // 10 digits
    EXPECT_EQ(CoefficientBits(hex, 16, 4, CoefficientConversion::AsWritten), "0000");
    EXPECT_EQ(CoefficientBits(hex, 16, 4, CoefficientConversion::ByValue), "0001");
    const std::string binary = std::string(128, '0') + "1";  // 129 digits
    EXPECT_EQ(CoefficientBits(binary, 2, 4, CoefficientConversion::AsWritten), "0001");
    EXPECT_EQ(CoefficientBits(binary, 2, 4, CoefficientConversion::ByValue), "0000");
    // Shorter values are padded to the width, and longer ones keep their low bits: 200 is
    // 11001000, whose low 7 bits are 1001000.
    EXPECT_EQ(CoefficientBits("101", 2, 7, CoefficientConversion::AsWritten), "0000101");
    EXPECT_EQ(CoefficientBits("200", 10, 7, CoefficientConversion::AsWritten), "1001000");
    // -3 at 70 bits gives 64 characters, 62 ones followed by 01, because no more than 64 bits are
    // written. Radix 8 gives nothing.
    EXPECT_EQ(CoefficientBits("-3", 10, 70, CoefficientConversion::ByValue), std::string(62, '1') + "01");
    EXPECT_EQ(CoefficientBits("5", 8, 7, CoefficientConversion::AsWritten), "");
}

TEST(CoefficientTextWalk, NumbersSetsAndIndicesAsTheWritersDo)
{
    // Lines before any set line belong to set 1, and the first coefficient there opens that set.
    // Set lines number sets by their order, so coefficient_set_1 after that implicit set becomes
    // set 2 and coefficient_set_9 becomes set 3.
    const struct {
        const char* line;
        CoefficientLine::Kind kind;
        int64_t set;
        int64_t index;
        bool opensFirstSet;
        const char* chars;
    } walk[] = {
        {"7", CoefficientLine::Coefficient, 1, 0, true, "7"},
        {"x", CoefficientLine::Skipped, 1, 0, false, ""},
        {"-8;", CoefficientLine::Coefficient, 1, 1, false, "-8"},
        {"coefficient_set_1", CoefficientLine::Set, 2, 0, false, ""},
        {"3", CoefficientLine::Coefficient, 2, 0, false, "3"},
        {"coefficient_set_9", CoefficientLine::Set, 3, 0, false, ""},
        {" 4 2 ", CoefficientLine::Coefficient, 3, 0, false, "42"},
        {"5", CoefficientLine::Coefficient, 3, 1, false, "5"},
    };
    // The reader is signed and radix 10. It keeps set and index across Read calls, so the rows
    // must run in order.
    CoefficientLineReader reader(10, 0);
    for (const auto& w : walk) {
        SCOPED_TRACE(w.line);
        // A skipped line leaves the index unchanged. chars drops blanks and the semicolon, so " 4
        // 2 " gives 42.
        const CoefficientLine& line = reader.Read(w.line);
        EXPECT_EQ(line.kind, w.kind);
        EXPECT_EQ(line.set, w.set);
        EXPECT_EQ(line.index, w.index);
        EXPECT_EQ(line.opensFirstSet, w.opensFirstSet);
        EXPECT_EQ(line.chars, w.chars);
    }
    // setNumber still holds the number as written, 9, though the set counts as the third.
    EXPECT_EQ(reader.Read("coefficient_set_9").setNumber, 9);
}

}  // namespace
