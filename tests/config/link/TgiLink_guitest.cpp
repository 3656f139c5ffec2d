// The TGI link in the whole program: a validator run against the Python peer
// playing the suite, against its fault case and against a closed port; and
// the test client's Test command.
#include "support/TgiLinkFixture.h"

#include "config/link/ShuttleTgi.h"
#include "framework/MainWindow.h"
#include "support/PythonPeer.h"

#include <gmock/gmock.h>
#include <wx/toplevel.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

using testing::ElementsAre;

namespace {

// Records the commands a hook adds.
class CommandRecorder : public MainWindow {
public:
    // Keeps each label with its callback and reports success, so the test can check what a hook
    // added and then run the callback itself.
    bool AddCommand(const wxString& label, CommandCallback callback) override
    {
        commands.push_back({label, callback});
        return true;
    }
    // Both do nothing, so any hook phase that calls them leaves this bare recorder frame as it is.
    void RemoveNotebookPage(int) override {}
    void RemoveMenuBar() override {}
    std::vector<std::pair<wxString, CommandCallback>> commands;
};

TEST_F(TgiLinkTest, LogTgiDataIsATestCommandThatChangesAndShowsNothing)
{
    auto* frame = new CommandRecorder;
    frame->Create(nullptr, wxID_ANY, "hooks");
    // Running phases 0 through 7 lets the assertion below prove that exactly one command is added
    // across all of them.
    for (int phase = 0; phase <= 7; ++phase)
        TgiTestModuleHook(frame, phase);
    ASSERT_EQ(frame->commands.size(), 1u);
    EXPECT_EQ(frame->commands[0].first, "Log: Tgi Data");

    // Saves one entry (TAPS = 32) into the shared test table first, so the unchanged names and
    // values are compared on a table that is not empty.
    TgiTestTable.Loading = false;
    TgiTestTable.Value = "32";
    TgiTestTable.Exchange("TAPS");
    const wxArrayString names = TgiTestTable.Names(), values = TgiTestTable.Values();
    // The yield lets any events the command queued run before the table and the top-level windows
    // are checked.
    frame->commands[0].second();
    wxYield();
    EXPECT_EQ(TgiTestTable.Names(), names);
    EXPECT_EQ(TgiTestTable.Values(), values);
    for (wxWindow* window : wxTopLevelWindows)
        EXPECT_FALSE(window->IsShown()) << window->GetLabel();
    // wx deletes a destroyed top-level window later; the yield lets that pending deletion run
    // before the test ends.
    frame->Destroy();
    wxYield();
}

#ifdef TAPVANE_PROGRAM_DIR

// Runs the program to its end (killed after the limit); its exit code, or -1.
int RunProgram(const std::vector<std::string>& args, std::chrono::seconds limit)
{
    // The pointers come from c_str of the caller's strings, which outlive execv; execv needs a
    // null-terminated array of non-const char pointers, hence the const_cast and the trailing
    // nullptr.
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    // Only the child gets 0 from fork; if execv returns, _exit(127) ends the child at once instead
    // of letting it run on into the test.
    if (pid == 0) {
        execv(argv[0], argv.data());
        _exit(127);
    }
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    // Polls every 20 ms without blocking; once past the deadline the child is killed with SIGKILL
    // and reaped before -1 is returned.
    while (waitpid(pid, &status, WNOHANG) != pid) {
        if (std::chrono::steady_clock::now() > end) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A child ended by a signal also gives -1, while a failed exec gives 127.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const std::string kValidator = std::string(TAPVANE_PROGRAM_DIR) + "/TapvaneValidator";

// The peer's suite: design D with instance I, instance id ci-1, a four-part instance VLNV and one
// parameter m0 named TAPS.
const char kSuite[] = R"({"designID": "D", "instanceName": "I", "instanceID": "ci-1",
  "componentID": "co-1", "instanceVLNV": ["Varrow", "lib", "Fir", "3.1"],
  "parameters": [["m0", "TAPS", "8"]]})";

TEST(TgiLinkProgramTest, ValidatorRunGreetsFetchesTheVlnvAndTakesLeaveOnce)
{
    PythonPeer peer(kSuite);
    ASSERT_TRUE(peer.Running());
    EXPECT_EQ(RunProgram({kValidator, "-url", peer.Endpoint("suite"), "-DesignName", "D", "-InstanceName", "I"},
                         std::chrono::seconds(30)),
              0);
    const std::vector<std::string> calls = peer.Calls();
    ASSERT_GE(calls.size(), 4u);
    // Calls are recorded as tab-separated texts: init, then the instance lookup by design and
    // instance name, then the VLNV fetch with the id ci-1 that the lookup returned.
    EXPECT_THAT(std::vector<std::string>(calls.begin(), calls.begin() + 3),
                ElementsAre("init\t1.4\tfail\t", "getComponentInstanceID\tD\tI", "getComponentInstanceVLNV\tci-1"));
    // The end call must come exactly once, and as the last call.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "end\t\t"), 1);
    EXPECT_EQ(calls.back(), "end\t\t");
}

TEST(TgiLinkProgramTest, ValidatorRunEndsByItselfWhenTheSuiteFailsOrIsAbsent)
{
    PythonPeer peer;
    ASSERT_TRUE(peer.Running());
    // The first URL reaches the peer's fault case and the second a loopback port from
    // ClosedLoopbackPort; the validator must exit with 0 within 30 s for both.
    const std::string endpoints[] = {peer.Endpoint("fault"),
                                     "http://127.0.0.1:" + std::to_string(ClosedLoopbackPort()) + "/"};
    for (const std::string& url : endpoints)
        EXPECT_EQ(RunProgram({kValidator, "-url", url, "-DesignName", "D", "-InstanceName", "I"},
                             std::chrono::seconds(30)),
                  0)
            << url;
    // The fault case was asked and left like a working suite.
    const std::vector<std::string> calls = peer.Calls();
    // Only the fault run reaches the peer, so these are the calls from that run.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "init\t1.4\tfail\t");
    EXPECT_EQ(calls.back(), "end\t\t");
}

#endif

}  // namespace
