/*
 * Checks the line reader over the coefficient text. ReadCoefficientLine copies the next non-empty
 * line into the caller's buffer, returns null at the end and stays there. ResetCoefficientReader
 * restarts from the text as it is at that call. With a null source, the reader reads the page's
 * default text: a set line and nine zeros.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "GeneratorTestSupport.h"
#include "hdlgen/CoefficientReader.h"

namespace {

using CoefficientReaderTest = GeneratorTest;

std::vector<std::string> AllLines()
{
    std::vector<std::string> lines;
    char buffer[128];
    // The buffer is 128 bytes but 127 is passed as its size.
    while (ReadCoefficientLine(buffer, 127, 64))
        lines.push_back(buffer);
    return lines;
}

TEST_F(CoefficientReaderTest, SkipsEmptyLinesKeepsBlanksAndCarriageReturns)
{
    CoefText() = "coefficient_set_1\n\n5\n\n\n-3";
    OpenOutputFile("", "r");
    EXPECT_EQ(AllLines(), (std::vector<std::string>{"coefficient_set_1", "5", "-3"}));
    char buffer[8];
    EXPECT_EQ(ReadCoefficientLine(buffer, 8, 64), nullptr);  // stays at the end

    CoefText() = "\n\n 1\r\n  \n2\n";
    ResetCoefficientReader();
    EXPECT_EQ(AllLines(), (std::vector<std::string>{" 1\r", "  ", "2"}));

    CoefText() = "";
    ResetCoefficientReader();
    EXPECT_TRUE(AllLines().empty());
}

TEST_F(CoefficientReaderTest, DefaultSourceIsThePageText)
{
    SetCoefficientTextSource(nullptr);
    ResetCoefficientReader();
    std::vector<std::string> expected{"coefficient_set_1"};
    expected.resize(10, "0");
    EXPECT_EQ(AllLines(), expected);
}

TEST_F(CoefficientReaderTest, TakesTheTextAtRestart)
{
    CoefText() = "1\n2";
    ResetCoefficientReader();
    CoefText() = "9";
    EXPECT_EQ(AllLines(), (std::vector<std::string>{"1", "2"}));
}

TEST_F(CoefficientReaderTest, LongLinesAreCutToTheBuffer)
{
    CoefText() = std::string(100000, '7') + "\n8";
    ResetCoefficientReader();
    char buffer[128];
    std::memset(buffer, 'x', sizeof buffer);
    // With size 127 the line is cut to 126 characters plus the terminator. The rest of that line
    // is dropped, so the next call returns 8.
    ASSERT_EQ(ReadCoefficientLine(buffer, 127, 64), buffer);
    EXPECT_EQ(std::string(buffer), std::string(126, '7'));
    EXPECT_EQ(buffer[127], 'x');  // nothing beyond the given size
    ASSERT_NE(ReadCoefficientLine(buffer, 127, 64), nullptr);
    EXPECT_STREQ(buffer, "8");

    ResetCoefficientReader();
    // A zero size gives null, while the string_view overload returns the whole 100000-character
    // line.
    EXPECT_EQ(NextCoefficientLine(buffer, 0), nullptr);
    std::string_view whole;
    ASSERT_TRUE(NextCoefficientLine(whole));
    EXPECT_EQ(whole.size(), 100000u);
}

}  // namespace
