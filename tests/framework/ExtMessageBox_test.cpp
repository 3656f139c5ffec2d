// ShowMessageBox without a display: the test handler and unattended runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/OptionStore.h"
#include "framework/ExtMessageBox.h"

namespace {

// The fixture puts a recording handler in place before each test and puts the earlier handler back
// after it. That way no test leaves its handler behind for the tests without a fixture further
// down.
class ShowMessageBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        // SetMessageBoxHandler hands back the handler it replaces, which is kept for TearDown. The
        // lambda records each box as caption, text and style joined by "|", with the style in
        // "%#x" form (0x104 becomes "0x104"). It answers 4242, so a test can tell that the
        // handler's answer reached the caller.
        previous_ = SetMessageBoxHandler([this](const wxString& text, const wxString& caption,
                                                int style) {
            calls.push_back(caption + "|" + text + "|" + wxString::Format("%#x", style));
            return 4242;
        });
    }
    // Restoring the handler here keeps the recording lambda, which captures this fixture, from
    // outliving it.
    void TearDown() override { SetMessageBoxHandler(previous_); }

    // One entry per box the handler received, in the order they arrived.
    std::vector<wxString> calls;

private:
    MessageBoxHandler previous_;
};

TEST_F(ShowMessageBoxTest, HandlerSeesTextCaptionStyleAndAnswers)
{
    // The "%s" in the text reaches the handler literally, so the text is passed through and not
    // used as a format.
    EXPECT_EQ(ShowMessageBox("Could not set X to \"%s\"", "Initialisation", 0x104), 4242);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], "Initialisation|Could not set X to \"%s\"|0x104");
}

TEST_F(ShowMessageBoxTest, ValidationWarningGoesThroughTheHandler)
{
    // The validation warning uses the same path as any box: caption "Validation", a fixed
    // multi-line text and style 0x10.
    EXPECT_EQ(ShowValidationWarning(), 4242);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0],
              "Validation|There are validation warnings shown by the\n"
              "exclamation mark icons.  You will need to \n"
              "correct these to save the configuration\n"
              "parameters. Otherwise the last valid saved\n"
              "configuration will be used.|0x10");
}

TEST_F(ShowMessageBoxTest, SettingReturnsThePreviousHandler)
{
    // The returned handler is the fixture's recorder. Installing it again below brings back the
    // 4242 answer, which shows the returned value is usable as a handler.
    MessageBoxHandler mine = SetMessageBoxHandler([](const wxString&, const wxString&, int) {
        return 7;
    });
    ASSERT_TRUE(mine);
    EXPECT_EQ(ShowMessageBox("t", "c", 0x4), 7);
    SetMessageBoxHandler(mine);
    EXPECT_EQ(ShowMessageBox("t", "c", 0x4), 4242);
}

// These tests run without a GUI application: a box that nobody handles
// cannot be shown and must not be attempted.
TEST(ShowMessageBoxWithoutGui, WritesToStandardErrorAndAnswersTheDefault)
{
    // The previous handler is saved and put back before any expectation runs, so a failure here
    // cannot leave the process with no handler.
    const MessageBoxHandler previous = SetMessageBoxHandler(nullptr);
    testing::internal::CaptureStderr();
    const int answer = ShowMessageBox("Could not set P to \"x\"", "Initialisation", 0x104);
    const int warning = ShowValidationWarning();
    const std::string written = testing::internal::GetCapturedStderr();
    SetMessageBoxHandler(previous);
    // With no handler, each call answers its style's default: 0x104 gives wxID_OK, and the
    // warning's 0x10 gives wxID_CANCEL.
    EXPECT_EQ(answer, wxID_OK);
    EXPECT_EQ(warning, wxID_CANCEL);
    // rfind(prefix, 0) == 0 checks that the captured output starts with the prefix. Each box is
    // written as "caption: text" and a newline, with the first box ahead of the warning.
    EXPECT_EQ(written.rfind("Initialisation: Could not set P to \"x\"\nValidation: ", 0), 0u);
}

TEST(DefaultMessageBoxResult, IsTheFocusedButtonElseCancel)
{
    // Each pair is a style and its expected default answer. For example, 0x10 alone answers Cancel
    // while 0x10 | 0x8 answers Yes, so the result follows the whole combination and not one bit.
    const std::pair<int, int> cases[] = {
        {0x104, wxID_OK},      {0x4 | 0x8, wxID_YES}, {0x2, wxID_YES},  {0x14, wxID_OK},
        {0x10 | 0x8, wxID_YES}, {0x10, wxID_CANCEL},   {0, wxID_CANCEL}, {0x20000000, wxID_CANCEL},
        {0x40000000 | 0x200, wxID_CANCEL}};
    // On failure the style is printed in hex to match the table.
    for (const auto& [style, expected] : cases)
        EXPECT_EQ(DefaultMessageBoxResult(style), expected) << std::hex << style;
}

// Restores one option when the test ends.
class OptionOverride {
public:
    // The old value is read before the new one is set. The destructor writes it back, so the
    // option is restored even when an ASSERT leaves the test early.
    OptionOverride(const std::string& key, const std::string& value)
        : key_(key), old_(Options().GetValue(key))
    {
        Options().SetValue(key, value);
    }
    ~OptionOverride() { Options().SetValue(key_, old_); }

private:
    std::string key_;
    std::string old_;
};

// The two runs each put the program in generator or validator mode: one by the GeneratorPhase
// option, the other by the Exe path.
TEST_F(ShowMessageBoxTest, UnattendedRunsWriteToStandardErrorAndAnswerTheDefault)
{
    const std::pair<std::string, std::string> runs[] = {
        {"GeneratorPhase", "Generator"},
        {"Exe", "/opt/tapvane/bin/TapvaneValidator"},
    };
    for (const auto& [key, value] : runs) {
        SCOPED_TRACE(key);
        OptionOverride run(key, value);
        // This is a precondition for the rest of the loop body. If the override did not switch the
        // mode, the checks below would test the attended path.
        ASSERT_TRUE(IsGeneratorMode() || IsValidatorMode());
        testing::internal::CaptureStderr();
        // The "%n%s" must come out literally on standard error, just as it does in the box text.
        const int answer = ShowMessageBox("Could not set P to \"%n%s\"", "Initialisation", 0x104);
        // This combined style answers wxID_YES by default.
        const int question = ShowMessageBox("Go on?", "Q", 0x2 | 0x8 | 0x10 | 0x400);
        const int warning = ShowValidationWarning();
        const std::string written = testing::internal::GetCapturedStderr();
        EXPECT_EQ(answer, wxID_OK);
        EXPECT_EQ(question, wxID_YES);
        EXPECT_EQ(warning, wxID_CANCEL);
        // Everything before the warning must be exactly the first two messages, in order, each as
        // "caption: text" and a newline.
        EXPECT_EQ(written.substr(0, written.find("Validation: ")),
                  "Initialisation: Could not set P to \"%n%s\"\nQ: Go on?\n");
        EXPECT_NE(written.find("Validation: There are validation warnings"), std::string::npos);
    }
    // The installed handler was never called: in unattended runs, messages go to standard error
    // even though a handler exists.
    EXPECT_TRUE(calls.empty());
    // Once each OptionOverride is destroyed, neither mode is active any more.
    EXPECT_FALSE(IsGeneratorMode() || IsValidatorMode());
}

// A warning reaches a box only where someone can answer it; a problem is said
// on standard error in every run, and in the box too where someone can answer.
TEST_F(ShowMessageBoxTest, WarningsReachABoxOnlyWhereSomeoneCanAnswer)
{
    // Each call makes one warning and one problem with the same caption.
    auto warnAndSay = [] {
        ShowWarningWhenAttended("Could not write \"f\"", "Generation");
        SayProblem("Option UniqueName holds \"-\"", "Generation");
    };
    testing::internal::CaptureStderr();
    // In an attended run with a handler, both the warning and the problem become boxes, and the
    // problem also goes to standard error.
    warnAndSay();  // attended, with a handler
    {
        OptionOverride run("GeneratorPhase", "Generator");
        // In generator mode the warning is dropped, and the problem only goes to standard error.
        warnAndSay();
    }
    const MessageBoxHandler handler = SetMessageBoxHandler(nullptr);
    // With no handler and no GUI, the warning again produces nothing, and the problem still goes
    // to standard error.
    warnAndSay();  // no handler, and no GUI to make a box in
    SetMessageBoxHandler(handler);
    const std::string written = testing::internal::GetCapturedStderr();
    // Only the attended run made boxes, both with style 0x104.
    EXPECT_EQ(calls, (std::vector<wxString>{"Generation|Could not write \"f\"|0x104",
                                            "Generation|Option UniqueName holds \"-\"|0x104"}));
    const std::string said = "Option UniqueName holds \"-\"\n";
    // A problem is written as its bare text, with no "caption: " prefix, once in each of the three
    // runs, and no warning text appears.
    EXPECT_EQ(written, said + said + said);
}

}  // namespace
