// The coefficient checker over pages without windows: line rules, messages,
// colours, set counting and the range after width, signedness and radix;
// and the radix conversion of one line, which reads lines the same way.
#include "config/coefficients/FilterParamsPage.h"
#include "config/coefficients/FirMarkUp.h"
#include "config/filter/TapvanePage.h"
#include "hdlgen/CoefficientText.h"
#include "support/ProcessState.h"
#include "widgets/EditModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each marked-up line starts with the code character and a colour digit. These prefixes let the
// tests build expected lines by joining strings: a failing set line is Blue up to its error column
// and Red after it.
const wxString Blue = wxString(MarkUpCodeChar) + "2";
const wxString Red = wxString(MarkUpCodeChar) + "3";

// Gives each test a fresh filter page and parameters page, and the checker reads width, signedness
// and radix from them. TheFirMarkUp is one shared object whose results stay in place between Check
// calls, and several tests below depend on that.
class FirMarkUpTest : public ProcessStateFixture {
protected:
    void SetUp() override
    {
        ProcessStateFixture::SetUp();
        filter_ = new TapvanePage;
        page_ = new FilterParamsPage;
        // The default is signed, 12 bits, radix 10. The tests that never call SetRange rely on
        // this range.
        SetRange(false, 12, 10);
    }
    void TearDown() override
    {
        // PassZeroAndMissingPagesKeepTheLastResults deletes both pages and then creates them
        // again, so both pointers are live again by the time this runs.
        delete page_;
        delete filter_;
        ProcessStateFixture::TearDown();
    }

    // Sets width and signedness on the filter page and the radix on the parameters page, then
    // calls SyncRadixChoice. RangeFollowsWidthSignednessAndRadix sets the fields itself and calls
    // SetCoefficientRange instead.
    void SetRange(bool unsign, int width, int radix)
    {
        filter_->COEF_UNSIGN = unsign;
        filter_->COEF_WIDTH = width;
        page_->RADIX = radix;
        page_->SyncRadixChoice();
    }
    // As the editor asks: pass 0, then pass 1, whose answer counts.
    static wxString Check(const wxString& text)
    {
        // The result of pass 0 is thrown away. PassZeroAndMissingPagesKeepTheLastResults shows
        // that pass 0 returns an empty string and leaves the messages as they were.
        TheFirMarkUp.MarkUpText(0, text);
        return TheFirMarkUp.MarkUpText(1, text);
    }
    // The marked-up lines of a result (the end message, if any, is the last piece).
    static std::vector<wxString> Lines(const wxString& result)
    {
        // An escape character of 0 splits at every line feed. A text ending in a line feed
        // therefore leaves a final empty piece, and the end message that Check appends after the
        // last line feed becomes the last piece.
        std::vector<wxString> lines;
        for (const wxString& piece : wxSplit(result, '\n', 0))
            lines.push_back(piece);
        return lines;
    }

    TapvanePage* filter_ = nullptr;
    FilterParamsPage* page_ = nullptr;
};

TEST_F(FirMarkUpTest, DefaultTextPassesAsOneSetOfNine)
{
    const wxString text = DefaultCoefficientPageText();
    ASSERT_TRUE(text.EndsWith("\n"));
    const std::vector<wxString> lines = Lines(Check(text));
    EXPECT_TRUE(TheFirMarkUp.AllValid);
    // NextSetNumber is the number the next set line must carry, so one less is the count of sets
    // the text provides.
    EXPECT_EQ(TheFirMarkUp.NextSetNumber - 1, 1);
    EXPECT_EQ(TheFirMarkUp.FirstSetCount, 9);
    // Ten lines, the empty piece after the last line feed, and the end entry.
    ASSERT_EQ(TheFirMarkUp.Messages.size(), 12u);
    for (const wxString& message : TheFirMarkUp.Messages)
        EXPECT_EQ(message, "");
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], Blue + "coefficient_set_1");
    EXPECT_EQ(lines[9], Blue + "0");
    // The empty piece after the final line feed still gets the Blue prefix. lines[11] is the end
    // message, which is empty when every set is complete.
    EXPECT_EQ(lines[10], Blue);
    EXPECT_EQ(lines[11], "");
}

// One line of a text and what the checker says about it.
struct LineCase {
    bool unsign;
    int width;
    int radix;
    const char* text;
    // Index of the piece to inspect, counting from 0 after splitting at line feeds. The checker's
    // messages and the pieces of its result use the same numbering.
    int line;
    // An empty message means the line passes, and AllValid must then hold.
    const char* message;
    // A value of 0 means the whole line turns red. A value of 16, the length of
    // "coefficient_set_", keeps the prefix blue and turns the set number red.
    int errorColumn;  // where the red starts when the line fails
};

class FirMarkUpLineTest : public FirMarkUpTest, public testing::WithParamInterface<LineCase> {};

const char* const Base10 = "Expected a base 10 number or 'coefficient_set_'";
const char* const Base16 = "Expected a base 16 number or 'coefficient_set_'";
const char* const Binary = "Expected a binary number or 'coefficient_set_'";
const char* const Less128 = "coefficient must be less than 128";
const char* const Less131072 = "coefficient must be less than 131072";
const char* const BadSet = "Bad number for coefficient set";

// With signed width 8 in radix 10 the range is -128..127, so 128 fails. In radix 16 the top is 255
// (see the range test), so FF passes and 100, which is 256, fails. Set numbers that do not fit in
// 32 bits get BadSet.
const LineCase lineCases[] = {
    {false, 8, 10, "coefficient_set_1\n127\n", 1, "", 0},
    {false, 8, 10, "coefficient_set_1\n128\n", 1, Less128, 0},
    {false, 8, 10, "coefficient_set_1\n-129\n", 1, "coefficient must be greater than or equal to -128", 0},
    {false, 8, 16, "coefficient_set_1\nFF\n", 1, "", 0},
    {false, 8, 16, "coefficient_set_1\n100\n", 1, "coefficient must be less than 256", 0},
    // The writers would drop the "-" of a bit pattern.
    {false, 8, 16, "coefficient_set_1\n-1A\n", 1, Base16, 0},
    {false, 8, 2, "coefficient_set_1\n-1\n", 1, Binary, 0},
    {false, 8, 2, "coefficient_set_1\n11111111\n", 1, "", 0},
    {false, 8, 2, "coefficient_set_1\n102\n", 1, Binary, 0},
    // Radix 10 is read as written: no value above the range turns negative.
    {false, 18, 10, "coefficient_set_1\n131071\n", 1, "", 0},
    {false, 18, 10, "coefficient_set_1\n131072\n", 1, Less131072, 0},
    {false, 18, 10, "coefficient_set_1\n200000\n", 1, Less131072, 0},
    // Bit patterns keep their sign bit 17.
    {false, 18, 16, "coefficient_set_1\n3FFFF\n", 1, "", 0},
    {false, 8, 16, "coefficient_set_1\n3FFFF\n", 1, "", 0},
    // More digits than a writer reads.
    {false, 8, 16, "coefficient_set_1\n000000001A\n", 1, Base16, 0},
    {true, 8, 10, "coefficient_set_1\n-5\n", 1, "coefficient must be greater than or equal to 0", 0},
    {false, 12, 10, "coefficient_set_1\n5;\n", 1, "", 0},
    {false, 12, 10, "coefficient_set_1\n5 ;\n", 1, Base10, 0},
    {false, 12, 10, "coefficient_set_1\n5;;\n", 1, Base10, 0},
    {false, 12, 10, "coefficient_set_1\n 7\n", 1, "", 0},
    {false, 12, 10, "coefficient_set_1\n   \n", 1, Base10, 0},
    {false, 12, 10, "coefficient_set_1\n2147483648\n", 1, Base10, 0},
    {false, 12, 10, "Coefficient_set_1\n", 0, Base10, 0},
    {false, 12, 10, "coefficient_set_2\n0\ncoefficient_set_2\n0\n", 0, "Expected set 1", 16},
    {false, 12, 10, "coefficient_set_\n", 0, BadSet, 16},
    {false, 12, 10, "coefficient_set_x\n", 0, BadSet, 16},
    // A set number beyond 32 bits, even one whose low bits read 1.
    {false, 12, 10, "coefficient_set_2147483648\n0\n", 0, BadSet, 16},
    {false, 12, 10, "coefficient_set_4294967297\n0\n", 0, BadSet, 16},
    {false, 12, 10, "coefficient_set_-2147483649\n0\n", 0, BadSet, 16},
    {false, 12, 10, "coefficient_set_1;\n0\n", 0, "", 0},
    {false, 12, 10, "coefficient_set_ 1\n0\n", 0, "", 0},
    // Lines before the first set line would land in a set of their own.
    {false, 12, 10, "5\n6\ncoefficient_set_1\n1\n", 2,
     "Found 2 coefficients before the first coefficient set", 0},
    {false, 12, 10, "coefficient_set_1\n1\n2\n3\ncoefficient_set_2\n1\n2\ncoefficient_set_3\n1\n2\n3\n4\n", 7,
     "Too few coefficients in previous set, found 2, first set had 3", 0},
    {false, 12, 10, "coefficient_set_1\n1\n2\n3\ncoefficient_set_2\n1\n2\ncoefficient_set_3\n1\n2\n3\n4\n", 11,
     "4 coefficients in this set, but first set had 3", 0},
};

TEST_P(FirMarkUpLineTest, MessageAndColours)
{
    const LineCase& c = GetParam();
    SetRange(c.unsign, c.width, c.radix);
    const wxString text = wxString::FromUTF8(c.text);
    const std::vector<wxString> lines = Lines(Check(text));
    // The expected line is taken from the same split the checker uses, so piece c.line here and
    // result piece c.line refer to the same line.
    const wxString line = wxSplit(text, '\n', 0)[c.line];
    ASSERT_GT(lines.size(), static_cast<size_t>(c.line));
    EXPECT_EQ(TheFirMarkUp.GetLineMessage(c.line), wxString::FromUTF8(c.message));
    const bool fails = *c.message != '\0';
    // Each text in lineCases has at most one failing line, so AllValid must be false exactly when
    // this line has a message.
    EXPECT_EQ(TheFirMarkUp.AllValid, !fails) << "no other line of these texts fails";
    wxString expected;
    if (!fails)
        expected = Blue + line;
    else if (c.errorColumn > 0)
        expected = Blue + line.substr(0, c.errorColumn) + Red + line.substr(c.errorColumn);
    else
        expected = Red + line;
    EXPECT_EQ(lines[c.line], expected);
}

INSTANTIATE_TEST_SUITE_P(Lines, FirMarkUpLineTest, testing::ValuesIn(lineCases));

// A line a radix switch held in its own radix is read there, and every
// message it gets says so, lest its digits be read in the page's radix; the
// same text on a line that is not held is read in the page's radix and keeps
// its plain message.
TEST_F(FirMarkUpTest, HeldLineMessagesNameTheirRadix)
{
    struct {
        int width;
        int pageRadix;
        int heldRadix;
        const char* line;
        const char* held;      // the held line's message
        const char* notHeld;   // the same text's message in the page's radix
    } const cases[] = {
        {7, 16, 10, "64", "Kept as a base 10 number when the radix changed: coefficient must be less than 64 (base 10)", ""},
        {10, 10, 16, "600", "Kept as a base 16 number when the radix changed: coefficient must be less than 1024 (base 10)",
         "coefficient must be less than 512"},
        {4, 10, 2, "10000", "Kept as a binary number when the radix changed: coefficient must be less than 16 (base 10)",
         "coefficient must be less than 8"},
        {4, 16, 10, "-9",
         "Kept as a base 10 number when the radix changed: coefficient must be greater than or equal to -8 (base 10)",
         Base16},
        {8, 10, 16, "-1A", "Kept as a base 16 number when the radix changed: Expected a base 16 number or "
                           "'coefficient_set_'",
         Base10},
        // In range in its own radix (the width grew since): only that it is kept.
        {10, 10, 16, "100", "Kept as a base 16 number when the radix changed", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        SetRange(false, c.width, c.pageRadix);
        const wxString text = wxString("coefficient_set_1\n") + c.line + "\n" + c.line + "\n";
        page_->Held.Set({{1, c.heldRadix}}, text);
        const std::vector<wxString> lines = Lines(Check(text));
        EXPECT_EQ(TheFirMarkUp.GetLineMessage(1), c.held);
        EXPECT_EQ(TheFirMarkUp.GetLineMessage(2), c.notHeld);
        ASSERT_GT(lines.size(), 2u);
        // In every case here the held line is fully red and AllValid is false. That includes the
        // last case, where the number is in range and the message only says the line was kept.
        EXPECT_EQ(lines[1], Red + c.line);
        EXPECT_FALSE(TheFirMarkUp.AllValid);
    }
}

// The first set line carries 2 and fails with "Expected set 1". The count still moves on from the
// number that was expected, so the second "coefficient_set_2" passes and NextSetNumber ends at 3.
TEST_F(FirMarkUpTest, SetLinesCountFromTheExpectedNumber)
{
    Check("coefficient_set_2\n0\ncoefficient_set_2\n0\n");
    EXPECT_EQ(TheFirMarkUp.GetLineMessage(2), "") << "the next set line must carry 2";
    EXPECT_EQ(TheFirMarkUp.NextSetNumber, 3);
    EXPECT_EQ(TheFirMarkUp.FirstSetCount, 1);
    // A bad set number is not counted.
    Check("coefficient_set_1\n0\ncoefficient_set_x\n0\n");
    // Set 1 is counted, but coefficient_set_x is not, so the next set expected is still 2.
    EXPECT_EQ(TheFirMarkUp.NextSetNumber, 2);
    Check("coefficient_set_2147483648\n0\n");
    EXPECT_EQ(TheFirMarkUp.NextSetNumber, 1) << "no set provided";
    EXPECT_FALSE(TheFirMarkUp.AllValid);
}

TEST_F(FirMarkUpTest, ShorterLastSetFailsAtTheEnd)
{
    // The last set is shown to be short only when the text ends. Its message therefore goes into
    // the end entry, Messages.back(), and after the final line feed of the result, while every
    // line message stays empty.
    const wxString result = Check("coefficient_set_1\n1\n2\n3\ncoefficient_set_2\n1\n");
    const wxString message = "1 coefficients in this set, but first set had 3";
    EXPECT_FALSE(TheFirMarkUp.AllValid);
    EXPECT_EQ(TheFirMarkUp.Messages.back(), message);
    EXPECT_TRUE(result.EndsWith("\n" + message));
    for (size_t i = 0; i + 1 < TheFirMarkUp.Messages.size(); ++i)
        EXPECT_EQ(TheFirMarkUp.Messages[i], "") << "line " << i;
    EXPECT_EQ(TheFirMarkUp.NextSetNumber - 1, 2);
    EXPECT_EQ(TheFirMarkUp.FirstSetCount, 3);
}

TEST_F(FirMarkUpTest, TextWithoutSetLinesProvidesNoSet)
{
    // Without any set line the text is valid and provides no set. FirstSetCount is 3 because the
    // blank line is not counted. Compare lineCases, where lines before a set line fail.
    Check("1\n2\n\n3\n");
    EXPECT_TRUE(TheFirMarkUp.AllValid);
    EXPECT_EQ(TheFirMarkUp.NextSetNumber - 1, 0);
    EXPECT_EQ(TheFirMarkUp.FirstSetCount, 3);
    Check("");
    // Splitting an empty text gives no line entries, so only the end entry remains.
    EXPECT_EQ(TheFirMarkUp.Messages.size(), 1u) << "an empty text has no lines, only the end entry";
}

TEST_F(FirMarkUpTest, PassZeroAndMissingPagesKeepTheLastResults)
{
    // Under the default 12 bits, 128 passes. The same text checked again at 8 bits must be checked
    // afresh and fail, which sets up the kept Less128 message below.
    Check("coefficient_set_1\n128\n");
    SetRange(false, 8, 10);
    Check("coefficient_set_1\n128\n");
    ASSERT_EQ(TheFirMarkUp.GetLineMessage(1), Less128);

    EXPECT_EQ(TheFirMarkUp.MarkUpText(0, "coefficient_set_1\n1\n"), "");
    EXPECT_EQ(TheFirMarkUp.GetLineMessage(1), Less128);

    delete page_;
    page_ = nullptr;
    // With the parameters page gone, pass 1 returns an empty string and changes neither the
    // messages nor AllValid. GetLineMessage returns an empty string for indexes outside the
    // messages.
    EXPECT_EQ(TheFirMarkUp.MarkUpText(1, "coefficient_set_1\n1\n"), "");
    EXPECT_EQ(TheFirMarkUp.GetLineMessage(1), Less128);
    EXPECT_FALSE(TheFirMarkUp.AllValid);
    EXPECT_EQ(TheFirMarkUp.GetLineMessage(99), "");
    EXPECT_EQ(TheFirMarkUp.GetLineMessage(-1), "");
    // The page is created again so that the next step and TearDown work on a live object.
    page_ = new FilterParamsPage;

    delete filter_;
    filter_ = nullptr;
    // The same holds with the filter page gone: pass 1 returns empty and the earlier Less128
    // message stays.
    EXPECT_EQ(TheFirMarkUp.MarkUpText(1, "coefficient_set_1\n1\n"), "");
    EXPECT_EQ(TheFirMarkUp.GetLineMessage(1), Less128);
    filter_ = new TapvanePage;
}

TEST_F(FirMarkUpTest, SameTextIsCheckedAgainWhenTheRangeOrRadixChanged)
{
    const wxString text = "coefficient_set_1\n200\n";
    // 200 is above the 8-bit signed top of 127 but within the 9-bit top of 255. In radix 2 the
    // digit 2 is not a binary digit, so the same text gets the Binary message.
    SetRange(false, 8, 10);
    Check(text);
    EXPECT_FALSE(TheFirMarkUp.AllValid);
    SetRange(false, 9, 10);
    Check(text);
    EXPECT_TRUE(TheFirMarkUp.AllValid);
    SetRange(false, 9, 2);
    Check(text);
    EXPECT_EQ(TheFirMarkUp.GetLineMessage(1), Binary);
}

TEST_F(FirMarkUpTest, CodeCharacterInTheTextShiftsNoColour)
{
    // Runs the checker through the editor model. The first line, which holds an escaped character,
    // must come back as one red run and the second line as one blue run of its single digit. The
    // character in the text therefore neither starts a run nor shifts the colours of the next
    // line.
    EditModel editor;
    editor.MarkUpProvider = &TheFirMarkUp;
    editor.Text = wxString::FromUTF8("0\xC2\xAC" "2\n5");
    editor.TextChanged();
    const std::vector<ColourRun> first = editor.LineColourRuns(0);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].colour, 3);
    EXPECT_EQ(first[0].length, 3);
    const std::vector<ColourRun> second = editor.LineColourRuns(1);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].colour, 2);
    EXPECT_EQ(second[0].length, 1);
}

// Texts the checker passes, and how the array writers read them.
struct AgreementCase {
    bool unsign;
    int width;
    int radix;
    const char* text;
};

class AgreementTest : public FirMarkUpTest, public testing::WithParamInterface<AgreementCase> {};

// Every text must pass the checker. Together they include a leading plus, a 0x prefix, a trailing
// semicolon, leading blanks, a blank line, and set lines followed by a space, a semicolon or a
// tab.
const AgreementCase agreementCases[] = {
    {false, 8, 10, "coefficient_set_1\n-128\n127\n 5;\n\ncoefficient_set_2\n-1\n0\n+3\n"},
    {false, 8, 16, "coefficient_set_1\nFF\n0x1A\n80\ncoefficient_set_2\n3FFFF\n7f;\n00000001\n"},
    {false, 8, 2, "coefficient_set_1\n11111111\n101\ncoefficient_set_2\n0\n10000000\n"},
    {true, 8, 10, "coefficient_set_1\n255\n0\n"},
    {false, 18, 16, "coefficient_set_1\n20000\n1FFFF\ncoefficient_set_2\n0\n3FFFF\n"},
    {false, 12, 10, "coefficient_set_1 \n1\ncoefficient_set_2;\n2\ncoefficient_set_\t3\n3\n"},
};

// Every coefficient the checker accepts lands where its counts say, with the
// bits of the value it read, in both array writers' readings.
TEST_P(AgreementTest, WritersReadTheCheckersSetsAndValues)
{
    const AgreementCase& c = GetParam();
    SetRange(c.unsign, c.width, c.radix);
    const wxString text = c.text;
    Check(text);
    ASSERT_TRUE(TheFirMarkUp.AllValid) << c.text;
    const int sets = TheFirMarkUp.NextSetNumber - 1;
    const int perSet = TheFirMarkUp.FirstSetCount;
    // Each conversion gets a new reader, because the set and index it reports depend on the lines
    // it has already read.
    for (const CoefficientConversion conversion :
         {CoefficientConversion::AsWritten, CoefficientConversion::ByValue}) {
        CoefficientLineReader reader(c.radix, c.unsign);
        int coefficients = 0;
        for (const wxString& line : wxSplit(text, '\n', 0)) {
            const CoefficientLine& read = reader.Read(line.utf8_string());
            // Set lines and blank lines are skipped; only coefficient lines are compared.
            if (read.kind != CoefficientLine::Coefficient)
                continue;
            ++coefficients;
            EXPECT_GE(read.set, 1) << line;
            EXPECT_LE(read.set, sets) << line;
            EXPECT_LT(read.index, perSet) << line;
            std::int32_t value = 0;
            // The expected bits come from the checker's own value reading, reduced to a pattern of
            // the page's width. Each writer conversion must produce exactly those bits from the
            // characters the reader kept.
            ASSERT_TRUE(ReadCoefficientValue(line, c.radix, value)) << line;
            std::string expected;
            AppendPatternBits(expected, CoefficientPattern(value, c.width), c.width);
            EXPECT_EQ(CoefficientBits(read.chars, c.radix, c.width, conversion), expected) << line;
        }
        // When the text is valid, every set holds FirstSetCount coefficients, so this total shows
        // that the writers neither dropped nor added a line.
        EXPECT_EQ(coefficients, sets * perSet) << c.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, AgreementTest, testing::ValuesIn(agreementCases));

// One line converted between radixes at the range of its source radix.
struct ConversionCase {
    bool unsign;
    int width;
    int from;
    int to;
    const char* in;
    const char* out;
    RadixConversion result;
};

class ConversionTest : public FirMarkUpTest, public testing::WithParamInterface<ConversionCase> {};

const RadixConversion Converted = RadixConversion::Converted;
const RadixConversion OutOfRange = RadixConversion::OutOfRange;
const RadixConversion NotANumber = RadixConversion::NotANumber;

// At signed width 8, -1 in radix 10 becomes FF, its low 8 bits, and FF from radix 16 reads back as
// -1, or as 255 when unsigned. A trailing semicolon is dropped on conversion. On OutOfRange or
// NotANumber the text is left as it was.
const ConversionCase conversionCases[] = {
    {false, 8, 10, 16, "-1", "FF", Converted},
    {false, 8, 10, 16, "127", "7F", Converted},
    {false, 8, 10, 2, "-1", "11111111", Converted},
    {false, 8, 10, 16, "5;", "5", Converted},
    {false, 8, 16, 10, "FF", "-1", Converted},
    {false, 8, 2, 10, "11111111", "-1", Converted},
    {false, 8, 16, 10, "7F", "127", Converted},
    {true, 8, 16, 10, "FF", "255", Converted},
    {false, 18, 10, 16, "-131072", "20000", Converted},
    // Outside the range the text stays: 12C in radix 16 would be 300 still,
    // but 8192 in radix 2 at 14 bits would be -8192.
    {false, 8, 10, 16, "300", "300", OutOfRange},
    {false, 14, 10, 2, "8192", "8192", OutOfRange},
    {false, 18, 10, 16, "131072", "131072", OutOfRange},
    {false, 8, 16, 10, "-1A", "-1A", NotANumber},
    {false, 8, 10, 16, "abc", "abc", NotANumber},
    {false, 8, 10, 16, "", "", NotANumber},
};

TEST_P(ConversionTest, ConvertsOneLine)
{
    const ConversionCase& c = GetParam();
    SetRange(c.unsign, c.width, c.from);
    // The range is set for the source radix, because the conversion checks the input against that
    // range.
    page_->SetCoefficientRange(c.from);
    wxString text = c.in;
    // The conversion rewrites the text in place, so the expected output is compared on the same
    // variable.
    EXPECT_EQ(ConvertCoefficientText(text, c.from, c.to), c.result);
    EXPECT_EQ(text, c.out);
}

INSTANTIATE_TEST_SUITE_P(Lines, ConversionTest, testing::ValuesIn(conversionCases));

// Signed radix 10 is symmetric around zero, while radix 16 and radix 2 take any bit pattern up to
// the width mask. Width 1 gives the values of width 2, and width 40 gives those of width 18.
// SignMask equals MinValue in each case, and WidthMask is all ones across the width that is used.
TEST_F(FirMarkUpTest, RangeFollowsWidthSignednessAndRadix)
{
    struct {
        bool unsign;
        int width;
        int radix;
        int min, max, sign, mask;
    } const cases[] = {
        {false, 8, 10, -128, 127, -128, 255},
        {false, 8, 16, -128, 255, -128, 255},
        {true, 8, 2, 0, 255, 0, 255},
        {false, 1, 10, -2, 1, -2, 3},
        {false, 40, 10, -131072, 131071, -131072, 262143},
    };
    for (const auto& c : cases) {
        // Only these two fields and SetCoefficientRange are used here, without SyncRadixChoice, so
        // the range is checked on its own.
        filter_->COEF_UNSIGN = c.unsign;
        filter_->COEF_WIDTH = c.width;
        page_->SetCoefficientRange(c.radix);
        EXPECT_EQ(TheFirMarkUp.MinValue, c.min) << c.width;
        EXPECT_EQ(TheFirMarkUp.MaxValue, c.max) << c.width;
        EXPECT_EQ(TheFirMarkUp.SignMask, c.sign) << c.width;
        EXPECT_EQ(TheFirMarkUp.WidthMask, c.mask) << c.width;
    }
}

}  // namespace
