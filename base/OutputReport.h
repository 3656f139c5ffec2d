#pragma once
// What a generation could not write: every problem is said at once on
// standard error and kept, so that an attended run can list them together.
#include <string>
#include <vector>

// Forgets the problems of earlier generations.
void BeginOutputReport();

// Says the line on standard error and keeps it.
void ReportOutputProblem(const std::string& line);

// A folder that could not be created, with the errno of that failure: said
// once however many outputs it leaves unwritten.
void ReportUncreatedFolder(const std::string& nativeFolder, int error);

// The uncreated folder that holds the native path, or the empty text.
std::string UncreatedFolderOf(const std::string& nativePath);

// The lines said since BeginOutputReport, in order.
const std::vector<std::string>& OutputProblems();
