// A run of the whole program (or of a probe that plays a user in it) in a
// folder of its own, as the window tests start it, and what it said.
#pragma once
#include "support/ProgramRun.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

struct PlayedRun {
    RunResult run;
    std::string said;  // its standard output and error
};

// Runs args in dir, the toolkit's settings kept in memory (no settings
// service to wait for on a bare desktop).
inline PlayedRun RunInFolder(std::vector<std::string> args, const TempDirectory& dir,
                             std::chrono::milliseconds limit, AtFirstWindow atFirstWindow = AtFirstWindow::Watch)
{
    ProgramStart start;
    start.args = std::move(args);
    start.workingDirectory = dir.Path();
    start.outputFile = dir.Path() + "/said.txt";
    start.environment = {"GSETTINGS_BACKEND=memory"};
    start.atFirstWindow = atFirstWindow;
    PlayedRun played;
    played.run = RunProgram(start, limit);
    played.said = ReadWholeFile(start.outputFile);
    return played;
}

// None of the texts stands in what the run said.
inline void ExpectNoneSaid(const std::string& said, std::initializer_list<const char*> texts)
{
    for (const char* text : texts)
        EXPECT_EQ(said.find(text), std::string::npos) << text;
}
