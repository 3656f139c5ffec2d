// Generations from a whole window whose coefficient text or values do not
// pass their page's own check: a generation says so on standard error and
// writes what it always wrote; the Test menu's generate asks first.
#include "support/TgiLinkFixture.h"

#include "app/TheFrame.h"
#include "config/coefficients/FilterParamsPage.h"
#include "config/filter/TapvanePage.h"
#include "config/run/GenerationDriver.h"
#include "framework/ExtMessageBox.h"
#include "hdlgen/GenerateCore.h"
#include "hdlgen/OutputFileTable.h"
#include "support/FixedCoefficientText.h"
#include "support/MessageBoxRecorder.h"
#include "support/RunOutputs.h"
#include "support/TempDirectory.h"
#include "support/UserInput.h"
#include "widgets/ExtEditCtrl.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct FaultyText {
    const char* what;
    int sets;  // COEF_SETS of the filter page
    std::string text;
    std::string findings;
};

// An enumerated filter of 4 taps, not symmetric, with 14-bit signed
// coefficients: each set holds 4 coefficients from -8192 to 8191.
const std::string kRequires4 = "\"Requires 1 set with 4 coefficients\"";
const FaultyText kFaulty[] = {
    {"out of range", 1, "coefficient_set_1\n1\n8192\n3\n4\n",
     "1 line marked, \"Line 2: coefficient must be less than 8192\"; " + kRequires4},
    {"a word", 1, "coefficient_set_1\n1\nfive\n3\n4\n",
     "1 line marked, \"Line 2: Expected a base 10 number or 'coefficient_set_'\"; " + kRequires4},
    {"a trailing bad line", 1, "coefficient_set_1\n1\n2\n3\n4\n;x\n",
     "1 line marked, \"Line 5: Expected a base 10 number or 'coefficient_set_'\""},
    {"a short set", 2, "coefficient_set_1\n1\n2\n3\n4\ncoefficient_set_2\n1\n2\n3\n",
     "1 line marked, \"At the end of the text: 3 coefficients in this set, but first set had 4\""},
    {"a wrong set count", 2, "coefficient_set_1\n1\n2\n3\n4\n",
     "\"Requires 2 sets each with 4 coefficients\", \"You've provided 1 set with 4 coefficients\""},
    {"two marked lines", 1, "coefficient_set_1\n9000\n2\n-9000\n",
     "2 lines marked, the first \"Line 1: coefficient must be less than 8192\"; " + kRequires4},
};
const char kClean[] = "coefficient_set_1\n1\n-8192\n8191\n4\n";

const int kQuestionStyle = MessageBoxYes | MessageBoxNo | MessageBoxNoDefault | MessageBoxQuestion;

class FaultyCoefficientsTest : public TgiLinkTest {
protected:
    void SetUp() override
    {
        TgiLinkTest::SetUp();
        ASSERT_FALSE(dir.Path().empty());
        UseArguments({"/opt/tapvane/Tapvane", "-UniqueName", "u_", "-Die", "QLA050"});
        TheFrame::OverrideHooks(nullptr, 0);
        frame = new TheFrame("Tapvane", wxPoint(50, 50), wxSize(640, 580));
        frame->ShowAndStart();
        ASSERT_NE(TheFilterPage, nullptr);
        ASSERT_NE(TheCoefficientPage, nullptr);
        TheFilterPage->CFG_ARCH = 1;
        TheFilterPage->COEF_SYMM = 0;
        TheFilterPage->TAPS = 4;
        TheFilterPage->COEF_WIDTH = 14;
        TheFilterPage->COEF_UNSIGN = false;
        asked.emplace(wxID_NO);
    }
    void TearDown() override
    {
        delete frame;
        asked.reset();
        TgiLinkTest::TearDown();
    }

    void UseText(int sets, const std::string& text)
    {
        TheFilterPage->COEF_SETS = sets;
        TheCoefficientPage->Editor->Text = wxString::FromUTF8(text);
        TheCoefficientPage->Editor->TextChanged();
    }
    // Runs the generation into its own work directory; what it wrote, and
    // what it said on standard error.
    std::map<std::string, std::string> Generate(void (*generation)(), const std::string& name, std::string& said)
    {
        const std::string work = dir.Path() + "/" + name + "/";
        Options().SetValue("WorkDirectory", work);
        testing::internal::CaptureStderr();
        generation();
        said = testing::internal::GetCapturedStderr();
        return FilesBelow(work);
    }
    // What the generator writes from the record just used and this text,
    // without the component file.
    std::map<std::string, std::string> Reference(const std::string& name, const std::string& text)
    {
        Options().SetValue("WorkDirectory", dir.Path() + "/" + name + "/");
        {
            const FixedCoefficientText source(text);
            TheOutputFileTable.Reset();
            GenerateCore();
        }
        return FilesBelow(dir.Path() + "/" + name + "/");
    }
    // The Test menu's generate puts the question first: No (by noBy) writes
    // and says nothing; Yes (by yesBy) generates, saying the lines that hold
    // filter. What Yes wrote, without the component file.
    std::map<std::string, std::string> AskedFirst(void (*noBy)(), void (*yesBy)(), const std::string& n,
                                                  const std::string& question, const std::string& filter,
                                                  const std::vector<std::string>& lines)
    {
        std::string said;
        asked->boxes.clear();
        asked->answer = wxID_NO;
        EXPECT_TRUE(Generate(noBy, "no" + n, said).empty());
        EXPECT_FALSE(fs::exists(dir.Path() + "/no" + n));
        EXPECT_THAT(asked->Lines(), testing::ElementsAre(question));
        EXPECT_EQ(said, "");

        asked->boxes.clear();
        asked->answer = wxID_YES;
        auto yes = Generate(yesBy, "yes" + n, said);
        EXPECT_THAT(asked->Lines(), testing::ElementsAre(question));
        EXPECT_THAT(LinesWith(said, filter), testing::ElementsAreArray(lines));
        EXPECT_EQ(yes.erase("u_TAPVANE.cxf"), 1u);
        return yes;
    }

    TempDirectory dir;
    TheFrame* frame = nullptr;
    // Installed in SetUp, after the fixture's reset, which would drop it.
    std::optional<MessageBoxRecorder> asked;
};

TEST_F(FaultyCoefficientsTest, SaidOnEveryGenerationAndAskedBeforeTheTestMenusGenerate)
{
    int index = 0;
    for (const FaultyText& c : kFaulty) {
        SCOPED_TRACE(c.what);
        const std::string n = std::to_string(index++);
        UseText(c.sets, c.text);
        const std::string line =
            "The coefficient text does not pass its check (" + c.findings + "); generated as it stands";

        // A script line's generation asks nothing, says one line and writes today's bytes.
        asked->boxes.clear();
        std::string said;
        auto written = Generate(GenerateVhdl, "script" + n, said);
        EXPECT_THAT(LinesWith(said, "coefficient text"), testing::ElementsAre(line));
        EXPECT_TRUE(asked->boxes.empty());
        EXPECT_EQ(written.erase("u_TAPVANE.cxf"), 1u);
        EXPECT_FALSE(written.empty());
        EXPECT_EQ(written, Reference("ref" + n, c.text));

        // By hand the person is asked, No by default; Yes generates as the
        // script line did, in the menu's language.
        const std::string question = "Generation|The coefficient text does not pass its check:\n" + c.findings +
                                     "\n\nGenerate anyway?|" + std::to_string(kQuestionStyle);
        const auto yes = AskedFirst(GenerateVhdlByHand, GenerateVerilogByHand, n, question, "coefficient text", {line});
        EXPECT_EQ(yes, Reference("vref" + n, c.text));
    }
}

// A value that a radix switch kept as written is generated as its text
// stands, and the findings count its line as marked, in the radix it is read
// in: 8192 at 14 signed bits stays decimal text among binary lines.
TEST_F(FaultyCoefficientsTest, KeptValueIsSaidAndGeneratedAsItStands)
{
    UseText(1, "coefficient_set_1\n1\n8192\n3\n4\n");
    ASSERT_NE(PickChoice(TheCoefficientPage, CoefficientPageIds::ID_RADIX, 1), nullptr);
    const std::string text = "coefficient_set_1\n1\n8192\n11\n100\n";
    ASSERT_EQ(TheCoefficientPage->Editor->Text.utf8_string(), text);
    const std::string findings = "1 line marked, \"Line 2: Kept as a base 10 number when the radix changed: "
                                 "coefficient must be less than 8192 (base 10)\"; " +
                                 kRequires4;
    std::string said;
    auto written = Generate(GenerateVhdl, "kept", said);
    EXPECT_THAT(LinesWith(said, "coefficient text"),
                testing::ElementsAre("The coefficient text does not pass its check (" + findings +
                                     "); generated as it stands"));
    EXPECT_EQ(written.erase("u_TAPVANE.cxf"), 1u);
    EXPECT_EQ(written, Reference("keptref", text));

    // The generation leaves it kept: the Test menu asks the same.
    asked->boxes.clear();
    EXPECT_TRUE(Generate(GenerateVhdlByHand, "keptno", said).empty());
    EXPECT_THAT(asked->Lines(), testing::ElementsAre("Generation|The coefficient text does not pass its check:\n" +
                                            findings + "\n\nGenerate anyway?|" + std::to_string(kQuestionStyle)));
}

TEST_F(FaultyCoefficientsTest, CleanTextSaysAndAsksNothing)
{
    UseText(1, kClean);
    std::string said;
    auto written = Generate(GenerateVhdlByHand, "clean", said);
    EXPECT_TRUE(asked->boxes.empty());
    EXPECT_EQ(said, "");
    EXPECT_EQ(written.erase("u_TAPVANE.cxf"), 1u);
    EXPECT_EQ(written, Reference("ref", kClean));

    // Reloadable coefficients are not used: their text is never faulty.
    TheFilterPage->COEF_TYPE = 1;
    UseText(1, "word\n");
    Generate(GenerateVhdlByHand, "reloadable", said);
    EXPECT_TRUE(asked->boxes.empty());
    EXPECT_EQ(said, "");
}

// A value that the filter page refuses is said on every generation, as a
// faulty coefficient text is, and written as it stands; the Test menu's
// generate asks first, naming each value with the page's message, then the
// text's findings. No writes nothing.
TEST_F(FaultyCoefficientsTest, RefusedValuesAreSaidAndAskedLikeAFaultyText)
{
    TheFilterPage->COEF_WIDTH = 40;
    const std::string refused = "The \"Configuration\" page refuses COEF_WIDTH = 40 (\"'Width' must be between 2 and 18\")";
    const FaultyText& word = kFaulty[1];
    const struct {
        const char* what;
        std::string text;
        std::string said;      // besides the refused value
        std::string question;  // after the refused value
    } cases[] = {
        {"a clean text", kClean, "", ""},
        {"a faulty text", word.text,
         "The coefficient text does not pass its check (" + word.findings + "); generated as it stands",
         "\n\nThe coefficient text does not pass its check:\n" + word.findings},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string n = std::to_string(index++);
        UseText(1, c.text);
        std::vector<std::string> lines = {refused + "; generated as it stands"};
        if (!c.said.empty())
            lines.push_back(c.said);

        asked->boxes.clear();
        std::string said;
        auto written = Generate(GenerateVhdl, "script" + n, said);
        EXPECT_THAT(LinesWith(said, "generated as it stands"), testing::ElementsAreArray(lines));
        EXPECT_TRUE(asked->boxes.empty());
        EXPECT_EQ(written.erase("u_TAPVANE.cxf"), 1u);
        EXPECT_EQ(written, Reference("ref" + n, c.text));

        const std::string question = "Generation|" + refused + c.question + "\n\nGenerate anyway?|" +
                                     std::to_string(kQuestionStyle);
        EXPECT_EQ(AskedFirst(GenerateVhdlByHand, GenerateVhdlByHand, n, question, "generated as it stands", lines),
                  written);
    }
}

}  // namespace
