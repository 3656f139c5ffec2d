/*
 * Checks the writers that turn coefficient text into a constant array. ArrayText installs the text
 * and opens it as input next to a fresh output in the output-file table. It then runs either the
 * constant or the enumerated writer and returns what that writer appended. Byte-exact comparisons
 * with expected files cover the default text and a two-set text in both languages, and a table of
 * single lines fixes how each radix's characters become bits. Later tests cover set order, lines
 * before the first set, bounds on huge inputs, the empty array, and the helpers for set numbers,
 * digits and bit printing.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "GeneratorTestSupport.h"
#include "hdlgen/ConstCoefArray.h"
#include "base/PlainText.h"

namespace {

enum Writer { Const, Enum };

class ConstCoefArrayTest : public GeneratorTest {
protected:
    // The array text the writer appends for this coefficient text.
    static std::string ArrayText(Writer writer, int radix, int coefUnsigned, int width, const char* lang,
                                 uint32_t perSet, const std::string& text)
    {
        CoefText() = text;
        TheOutputFileTable.Reset();
        OutputFileHandle input = OpenOutputFile("", "r");
        OutputFileHandle array = OpenOutputFile("array", "w");
        if (writer == Const)
            WriteConstCoefArray(coefUnsigned, width, radix, lang, perSet, input, array);
        else
            WriteEnumConstCoefArray(coefUnsigned, width, radix, lang, perSet, input, array);
        // The handle maps to its table entry as handle / 64 - 1.
        return TheOutputFileTable.entries[array / 64 - 1].text;
    }

    // The Verilog text of one set holding one coefficient line: its assignment line.
    static std::string VerilogLine(Writer writer, int radix, int coefUnsigned, int width, const std::string& line)
    {
        // With one set line before the coefficient, the writer emits a newline and the set's
        // comment. These are checked and cut off, which leaves only the assignment for element
        // [0][0].
        std::string text = ArrayText(writer, radix, coefUnsigned, width, "verilog", 9, "coefficient_set_1\n" + line);
        const std::string head = "\n    // coefficient_set_1\n";
        EXPECT_EQ(text.substr(0, head.size()), head);
        return text.substr(head.size());
    }
};

TEST_F(ConstCoefArrayTest, DefaultTextInVhdlIsByteExact)
{
    // The test sets no coefficient text, so the text the fixture starts with is written. The test
    // expects the placeholder VZR_UNIQUE_ in the output name to appear on disk as
    // some_module_name_.
    OutputFileHandle input = OpenOutputFile("", "r");
    OutputFileHandle array = OpenOutputFile("rtl\\vhdl\\core\\enum\\VZR_UNIQUE_coef.vhd", "w");
    WriteEnumConstCoefArray(0, 7, 10, "vhdl", 9, input, array);
    CloseOutputFile(input);
    CloseOutputFile(array);
    EXPECT_EQ(ReadWholeFile(DiskPath("rtl\\vhdl\\core\\enum\\some_module_name_coef.vhd")),
              Expected("default_text.vhd"));
}

TEST_F(ConstCoefArrayTest, TwoSetsByteExactInBothLanguagesAndWriters)
{
    // The text mixes a semicolon, an empty line, a CRLF set line and a value beyond 7 bits.
    const std::string text = "coefficient_set_1\n5\n-3;\n\n200\ncoefficient_set_2\r\n1\n0\n-1\n";
    for (Writer writer : {Const, Enum}) {
        std::string vhdl = ArrayText(writer, 10, 0, 7, "vhdl", 3, text);
        // The VHDL text keeps the placeholder in memory and is compared after the placeholder is
        // replaced.
        EXPECT_EQ(ReplaceAll(vhdl, "VZR_UNIQUE_", "some_module_name_"), Expected("two_sets.vhd"));
        EXPECT_EQ(ArrayText(writer, 10, 0, 7, "verilog", 3, text), Expected("two_sets.v"));
        // An upper-case language name gets the Verilog text, because only the exact "vhdl" selects
        // VHDL.
        EXPECT_EQ(ArrayText(writer, 10, 0, 7, "VHDL", 3, text), Expected("two_sets.v"));
    }
}

TEST_F(ConstCoefArrayTest, CoefficientLines)
{
    // Decimal lines keep the leading digits up to the first other character, so "1-2" gives 1 and
    // a lone "-" gives 0. An unsigned width drops the minus sign, and the written value appears as
    // a trailing comment. Hexadecimal and binary assignments carry no comment.
    const struct {
        Writer writer;
        int radix, coefUnsigned, width;
        const char* line;
        const char* expected;  // empty: the line is skipped
    } cases[] = {
        {Const, 10, 0, 7, "-3", "    assign coef_arr [0][0] = 7'b1111101;    // -3\n"},
        {Const, 10, 0, 7, "5;", "    assign coef_arr [0][0] = 7'b0000101;    // 5\n"},
        {Const, 10, 0, 7, "200", "    assign coef_arr [0][0] = 7'b1001000;    // 200\n"},
        {Const, 10, 1, 7, "-5", "    assign coef_arr [0][0] = 7'b0000101;    // 5\n"},
        {Enum, 10, 0, 12, "-1", "    assign coef_arr [0][0] = 12'b111111111111;    // -1\n"},
        {Const, 10, 0, 7, "  12abc;x\r", "    assign coef_arr [0][0] = 7'b0001100;    // 12\n"},
        {Const, 10, 0, 7, "1-2", "    assign coef_arr [0][0] = 7'b0000001;    // 1\n"},
        {Const, 10, 0, 7, "-", "    assign coef_arr [0][0] = 7'b0000000;    // 0\n"},
        {Const, 10, 0, 7, "coefficient_set_", ""},
        {Const, 10, 0, 7, "abc;", ""},
        {Const, 16, 0, 7, "7F", "    assign coef_arr [0][0] = 7'b1111111;\n"},
        {Enum, 16, 0, 7, "7f;", "    assign coef_arr [0][0] = 7'b1111111;\n"},
        {Const, 16, 0, 7, "5", "    assign coef_arr [0][0] = 7'b0000101;\n"},
        {Const, 16, 0, 7, "1FF", "    assign coef_arr [0][0] = 7'b1111111;\n"},
        {Enum, 16, 0, 7, "1FF", "    assign coef_arr [0][0] = 7'b1111111;\n"},
        {Const, 16, 0, 7, "coefficient_set_", "    assign coef_arr [0][0] = 7'b1101110;\n"},  // "ceffcee"
        {Enum, 16, 0, 7, "coefficient_set_", "    assign coef_arr [0][0] = 7'b1101110;\n"},
        // Only the first 9 digits count for the constant writer; the enumerated one takes the number.
        {Const, 16, 0, 40, "123456789A", "    assign coef_arr [0][0] = 40'b0000000100100011010001010110011110001001;\n"},
        {Enum, 16, 0, 40, "123456789A", "    assign coef_arr [0][0] = 40'b0001001000110100010101100111100010011010;\n"},
        {Const, 2, 0, 7, "0000101", "    assign coef_arr [0][0] = 7'b0000101;\n"},
        {Enum, 2, 0, 7, "0000101", "    assign coef_arr [0][0] = 7'b0000101;\n"},
        {Const, 2, 0, 7, "101", "    assign coef_arr [0][0] = 7'b0000101;\n"},
        {Enum, 2, 0, 7, "101", "    assign coef_arr [0][0] = 7'b0000101;\n"},
        {Const, 2, 0, 7, "1111111000;", "    assign coef_arr [0][0] = 7'b1111000;\n"},
        {Enum, 2, 0, 7, "1111111000", "    assign coef_arr [0][0] = 7'b1111000;\n"},
        {Const, 2, 0, 7, "2", ""},
        {Const, 8, 0, 7, "17", ""},
        // Widths beyond 64 bits write 64 (sign-extended values have no more to say).
        {Const, 10, 0, 100, "-1", "    assign coef_arr [0][0] = 100'b" "1111111111111111111111111111111111111111111111111111111111111111;    // -1\n"},
        {Const, 10, 0, 0, "3", "    assign coef_arr [0][0] = 0'b;    // 3\n"},
    };
    // In every radix, a value wider than the width keeps its low bits (200, 1FF, 1111111000). A
    // line with no character of its radix is skipped.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.writer == Const ? "const " : "enum ") + std::to_string(c.radix) + " " + c.line);
        EXPECT_EQ(VerilogLine(c.writer, c.radix, c.coefUnsigned, c.width, c.line), c.expected);
    }
}

TEST_F(ConstCoefArrayTest, SetsIndexByOrderNotByNumber)
{
    // Arrays are indexed by the sets' order in the text, not by their numbers. In VHDL the flat
    // index is order × perSet + index, so the second set, numbered 1, starts at 1 × 4 = 4.
    std::string text = ArrayText(Const, 10, 0, 7, "vhdl", 4,
                                 "coefficient_set_7\n1\n2\n3\n4\ncoefficient_set_1\n5\n");
    EXPECT_NE(text.find("    -- coefficient_set_7\n    coef_arr(    0) <= \"0000001\";    -- 1\n"), std::string::npos);
    EXPECT_NE(text.find("    -- coefficient_set_1\n    coef_arr(    4) <= \"0000101\";    -- 5\n"), std::string::npos);

    // The enumerated Verilog writer likewise puts set 0 and set 1 at [0] and [1] by their order.
    text = ArrayText(Enum, 10, 0, 7, "verilog", 4, "coefficient_set_0\n1\ncoefficient_set_1\n5\n");
    EXPECT_EQ(text, "\n    // coefficient_set_0\n    assign coef_arr [0][0] = 7'b0000001;    // 1\n"
                    "    // coefficient_set_1\n    assign coef_arr [1][0] = 7'b0000101;    // 5\n");
}

TEST_F(ConstCoefArrayTest, LinesBeforeTheFirstSetBelongToTheFirstSet)
{
    // Lines before the first set line get a coefficient_set_1 header of their own. The later
    // coefficient_set_1 therefore becomes the second set, [1].
    std::string text = ArrayText(Const, 10, 0, 7, "verilog", 2, "\n5\n6\ncoefficient_set_1\n7\n");
    EXPECT_EQ(text, "\n    // coefficient_set_1\n"
                    "    assign coef_arr [0][0] = 7'b0000101;    // 5\n"
                    "    assign coef_arr [0][1] = 7'b0000110;    // 6\n"
                    "    // coefficient_set_1\n"
                    "    assign coef_arr [1][0] = 7'b0000111;    // 7\n");
    // A text with no set line at all gets the same header in VHDL, and binary 11 at width 3 is
    // padded to 011.
    text = ArrayText(Const, 2, 0, 3, "vhdl", 2, "11\n");
    EXPECT_NE(text.find("    -- coefficient_set_1\n    coef_arr(    0) <= \"011\";\n"), std::string::npos);
}

TEST_F(ConstCoefArrayTest, HugeInputsStayBounded)
{
    // A set stride near the 32-bit limit: indices are not wrapped.
    std::string text = ArrayText(Const, 10, 0, 7, "vhdl", 4294967295u, "1\ncoefficient_set_2\n2\n");
    // The second set's first element sits at 1 × 4294967295.
    EXPECT_NE(text.find("coef_arr(4294967295) <= \"0000010\""), std::string::npos);

    // Lines of any length give one coefficient each, cut to the width.
    for (int radix : {2, 10, 16}) {
        std::string line(200000, radix == 2 ? '1' : '9');
        // The hexadecimal line goes to the enumerated writer. Every line must still yield one
        // assignment and under 200 characters of text.
        text = ArrayText(radix == 16 ? Enum : Const, radix, 0, 7, "verilog", 9, "coefficient_set_1\n" + line + "\n");
        EXPECT_NE(text.find("assign coef_arr [0][0] = 7'b"), std::string::npos) << radix;
        EXPECT_LT(text.size(), 200u) << radix;
    }
    // An absurd width is bounded too.
    text = ArrayText(Const, 10, 0, INT_MAX, "verilog", 9, "coefficient_set_1\n1\n");
    EXPECT_LT(text.size(), 200u);
}

TEST_F(ConstCoefArrayTest, EmptyArrayIsAnEntityInVhdlOnly)
{
    OutputFileHandle vhdl = OpenOutputFile("a", "w");
    OutputFileHandle verilog = OpenOutputFile("b", "w");
    WriteEmptyConstArray(vhdl, "vhdl", "VZR_UNIQUE_const_arr");
    WriteEmptyConstArray(verilog, "verilog", "VZR_UNIQUE_const_arr");
    // VHDL gets an empty entity named after the third argument, and Verilog gets no text.
    EXPECT_EQ(TheOutputFileTable.entries[0].text,
              "ENTITY VZR_UNIQUE_const_arr IS\nEND ENTITY VZR_UNIQUE_const_arr;\n");
    EXPECT_EQ(TheOutputFileTable.entries[1].text, "");
}

TEST(CoefficientText, SetNumbers)
{
    // CoefficientSetNumber finds the marker after other text, accepts blanks and a sign before the
    // number and ignores what follows the number. It saturates to INT_MAX or INT_MIN and gives -1
    // when there is no number or no marker.
    const struct {
        const char* line;
        int number;
    } cases[] = {
        {"coefficient_set_1", 1},   {"coefficient_set_12;", 12}, {"coefficient_set_0", 0},
        {"coefficient_set_00", 0},  {"coefficient_set_", -1},    {"coefficient_set_a", -1},
        {"coefficient_set_ 3", 3},  {"  xcoefficient_set_4", 4}, {"coefficient_set_-2", -2},
        {"coefficient_set_99999999999", INT_MAX}, {"coefficient_set_1\r", 1}, {"5", -1}, {"", -1},
        {"coefficient_set_2147483648", INT_MAX}, {"coefficient_set_-2147483649", INT_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CoefficientSetNumber(c.line), c.number) << c.line;
}

TEST(CoefficientText, CharactersOfEachRadix)
{
    // The middle argument marks unsigned coefficients, for which the minus sign is refused.
    // Hexadecimal takes letters in either case, and radix 8 takes no character here.
    EXPECT_TRUE(IsCoefficientChar(2, 0, '1'));
    EXPECT_FALSE(IsCoefficientChar(2, 0, '2'));
    EXPECT_TRUE(IsCoefficientChar(10, 0, '-'));
    EXPECT_FALSE(IsCoefficientChar(10, 1, '-'));
    EXPECT_FALSE(IsCoefficientChar(10, 0, 'a'));
    EXPECT_TRUE(IsCoefficientChar(16, 0, 'f'));
    EXPECT_TRUE(IsCoefficientChar(16, 0, 'F'));
    EXPECT_FALSE(IsCoefficientChar(16, 0, 'g'));
    EXPECT_FALSE(IsCoefficientChar(16, 0, '-'));
    EXPECT_FALSE(IsCoefficientChar(8, 0, '1'));
}

TEST(CoefficientText, NumberConversions)
{
    EXPECT_STREQ(HexDigitBits('0'), "0000");
    EXPECT_STREQ(HexDigitBits('a'), "1010");
    EXPECT_STREQ(HexDigitBits('F'), "1111");
    // ParseBase16 stops at the first non-hex character. The 34-digit string keeps its first 32
    // digits, whose low 64 bits are 123456789abcdef0, and the trailing ff is dropped.
    EXPECT_EQ(ParseBase16("1fF;9"), 0x1FFu);
    EXPECT_EQ(ParseBase16(std::string(40, 'f')), ~0ull);  // 32 digits, modulo 2^64
    EXPECT_EQ(ParseBase16("123456789abcdef0123456789abcdef0ff"), 0x0123456789abcdef0ull);
    // ParseBase2 stops at the digit 2, so 1012 gives 101, which is 5. Of 127 zeros followed by 11,
    // only the first 1 is read.
    EXPECT_EQ(ParseBase2("1012"), 5u);
    EXPECT_EQ(ParseBase2(""), 0u);
    EXPECT_EQ(ParseBase2(std::string(127, '0') + "11"), 1u);  // only 128 digits count
}

TEST_F(ConstCoefArrayTest, BitPrinters)
{
    OutputFileHandle h = OpenOutputFile("bits", "w");
    // PrintBits writes the value's low n bits, most significant first: -3 as 1111101, 200 as
    // 1001000, and nothing for n = 0. PrintHexBits takes the low n bits of a hex text, so 1F at 3
    // bits gives 111.
    PrintBits(-3, 7, h);
    PrintBits(200, 7, h);
    PrintBits(5, 0, h);
    PrintHexBits("1F", 3, h);
    PrintHexBits("5", 6, h);
    EXPECT_EQ(TheOutputFileTable.entries[0].text, "1111101" "1001000" "111" "000101");

    // Counts outside 0..64 neither shift past the value nor grow the text.
    const struct {
        int n;
        std::size_t length;
    } counts[] = {{-1, 0}, {64, 64}, {65, 64}, {INT_MAX, 64}};
    for (const auto& c : counts) {
        OutputFileHandle b = OpenOutputFile("b", "w");
        PrintBits(-1, c.n, b);
        OutputFileHandle x = OpenOutputFile("x", "w");
        PrintHexBits("F", c.n, x);
        const std::string& bits = TheOutputFileTable.entries[b / 64 - 1].text;
        EXPECT_EQ(bits, std::string(c.length, '1')) << c.n;
        const std::string& hex = TheOutputFileTable.entries[x / 64 - 1].text;
        EXPECT_EQ(hex.size(), c.length) << c.n;
        // F has its four ones last, so the first 1 sits at length - 4, and an empty text has none.
        EXPECT_EQ(hex.find('1'), c.length < 4 ? std::string::npos : c.length - 4) << c.n;
    }
}

}  // namespace
