// The problems of one generation's outputs, said and kept.
#include "base/OutputReport.h"

#include "base/PlainText.h"

#include <cstdio>
#include <system_error>

namespace {

// The kept lines of one generation, in the order they were said, and the folders already reported,
// so that each folder is said once.
struct Report {
    std::vector<std::string> lines;
    std::vector<std::string> uncreatedFolders;
};

Report& TheReport()
{
    static Report report;
    return report;
}

}  // namespace

void BeginOutputReport()
{
    // Resets both lists, so a folder that failed in an earlier generation is reported again.
    TheReport() = Report();
}

void ReportOutputProblem(const std::string& line)
{
    std::fputs((line + "\n").c_str(), stderr);
    TheReport().lines.push_back(line);
}

void ReportUncreatedFolder(const std::string& nativeFolder, int error)
{
    std::vector<std::string>& folders = TheReport().uncreatedFolders;
    // Exact text comparison: the same folder spelled differently counts as another folder.
    for (const std::string& folder : folders)
        if (folder == nativeFolder)
            return;
    folders.push_back(nativeFolder);
    ReportOutputProblem("Could not create the folder \"" + nativeFolder +
                        "\": " + std::generic_category().message(error));
}

std::string UncreatedFolderOf(const std::string& nativePath)
{
    for (const std::string& folder : TheReport().uncreatedFolders)
        if (StartsWith(nativePath, folder + "/"))
            return folder;
    return std::string();
}

const std::vector<std::string>& OutputProblems()
{
    return TheReport().lines;
}
