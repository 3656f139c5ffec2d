#pragma once
// Paths beside the program and below the work directory. Internal paths keep
// backslash separators; NativePath is the one place they become native.
#include <string>

// The program's own path in internal form ("\" separators), made absolute
// without resolving links: a path with "/" against the current directory, a
// bare name looked up on PATH (else the running executable's path).
std::string ResolveProgramPath(const std::string& argv0);

// Stores the program's directory (derived from its path, internal form).
void SetBasePath(const std::string& programPath);
const std::string& BasePath();

// result = base path + "\" + name.
void SourceFilePath(std::string& result, const std::string& name);

// Expands environment references (%VAR%, ${VAR}, $VAR; unset ones stay as
// written), creates the path's directory with its missing parents (as
// MakeDirectories, failures reported), and returns
// the expanded path in native form: open that text as it is.
std::string NormaliseFilePath(std::string path);

// Creates a directory with its missing parents (internal form, environment
// references expanded). The first level that cannot be made is reported with
// its reason (base/OutputReport), so that the outputs it leaves unwritten can
// name it; nothing below it is tried.
void MakeDirectories(const std::string& directory);

// Internal path to native form: environment references expanded, "\" to "/".
std::string NativePath(const std::string& path);
