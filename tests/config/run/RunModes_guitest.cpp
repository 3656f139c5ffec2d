// The built program under its names: generator and validator runs show no
// window and end by themselves with exit code 0; the interactive run shows one.
#include "support/ProgramRun.h"
#include "support/TempDirectory.h"

#ifdef TAPVANE_PROGRAM_DIR

namespace {

const std::string kDir = TAPVANE_PROGRAM_DIR;

TEST(RunModeTest, GeneratorAndValidatorRunsEndWithoutAWindow)
{
    const struct {
        std::vector<std::string> args;
        std::string searchPath;
    } cases[] = {
        {{kDir + "/TapvaneGenerator"}, ""},
        {{kDir + "/TapvaneValidator"}, ""},
        {{kDir + "/Tapvane", "-GeneratorPhase", "Generator"}, ""},
        // Started through a bare name on PATH.
        {{"TapvaneGenerator"}, kDir + ":/usr/bin:/bin"},
    };
    TempDirectory outputs;  // a generator run without a work directory writes here
    for (const auto& c : cases) {
        const RunResult r = RunProgram(c.args, c.searchPath, std::chrono::seconds(20), false, outputs.Path());
        EXPECT_TRUE(r.exited) << c.args[0];
        EXPECT_EQ(r.exitCode, 0) << c.args[0];
        EXPECT_EQ(r.windowsMapped, 0) << c.args[0];
    }
}

// Shows that the watch above does see a window: the interactive run maps one.
TEST(RunModeTest, InteractiveRunShowsItsWindow)
{
    const RunResult r = RunProgram({kDir + "/Tapvane"}, "", std::chrono::seconds(20), true);
    EXPECT_FALSE(r.exited);
    EXPECT_GT(r.windowsMapped, 0);
}

}  // namespace

#endif
