// Paths beside the program, output directories, and the one conversion of an
// internal ("\"-separated) path to the native form.
#include "base/FilePaths.h"

#include "base/OutputReport.h"
#include "base/PlainText.h"

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string& BasePathText()
{
    static std::string base;
    return base;
}

bool IsNameChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The value of an environment variable, or nothing when it is not set.
bool LookUp(const std::string& name, std::string& value)
{
    if (name.empty())
        return false;
    const char* v = std::getenv(name.c_str());
    if (!v)
        return false;
    value = v;
    return true;
}

// Replaces %VAR%, ${VAR} and $VAR by the variable's value; a reference to an
// unset variable stays as written, so the path shows what was missing.
std::string ExpandEnvironment(const std::string& path)
{
    std::string out;
    std::size_t i = 0;
    while (i < path.size()) {
        const char c = path[i];
        std::size_t end = std::string::npos;
        std::string name;
        if (c == '%') {
            std::size_t close = path.find('%', i + 1);
            if (close != std::string::npos) {
                name = path.substr(i + 1, close - i - 1);
                end = close + 1;
            }
        } else if (c == '$' && i + 1 < path.size() && path[i + 1] == '{') {
            std::size_t close = path.find('}', i + 2);
            if (close != std::string::npos) {
                name = path.substr(i + 2, close - i - 2);
                end = close + 1;
            }
        } else if (c == '$') {
            std::size_t j = i + 1;
            while (j < path.size() && IsNameChar(path[j]))
                ++j;
            name = path.substr(i + 1, j - i - 1);
            end = j;
        }
        std::string value;
        if (end != std::string::npos && LookUp(name, value)) {
            out += value;
            i = end;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

bool IsDirectory(const std::string& native)
{
    struct stat st;
    return ::stat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsDriveName(const std::string& text)
{
    return text.size() == 2 && std::isalpha(static_cast<unsigned char>(text[0])) && text[1] == ':';
}

// Makes one level; true when it stands afterwards. A level that cannot be
// made is reported with the reason of its failure.
bool MakeLevel(const std::string& native)
{
    if (::mkdir(native.c_str(), 0777) == 0)
        return true;
    const int error = errno;
    if (IsDirectory(native))
        return true;  // made meanwhile by someone else
    ReportUncreatedFolder(native, error);
    return false;
}

// Creates a native directory after its missing parents, outermost first.
// Drive names ("C:") are never created; relative parents of any length are.
// It stops at the first level that cannot be made: nothing below it can be,
// and an overlong path from the user costs no more than its first levels.
void MakeNativeDirectories(std::string native)
{
    while (native.size() > 1 && native.back() == '/')
        native.pop_back();
    if (native.empty() || IsDirectory(native))
        return;
    for (std::size_t slash = native.find('/'); slash != std::string::npos;
         slash = native.find('/', slash + 1)) {
        const std::string parent = native.substr(0, slash);
        if (parent.empty() || parent.back() == '/' || IsDriveName(parent) || IsDirectory(parent))
            continue;
        if (!MakeLevel(parent))
            return;
    }
    if (!IsDriveName(native))
        MakeLevel(native);
}

// Drops "." components and repeated separators; ".." stays, as following it
// would mean resolving links.
std::string CleanAbsolute(const std::string& path)
{
    std::string out;
    std::size_t i = 0;
    while (i <= path.size()) {
        std::size_t j = path.find('/', i);
        if (j == std::string::npos)
            j = path.size();
        const std::string part = path.substr(i, j - i);
        if (!part.empty() && part != ".")
            out += "/" + part;
        i = j + 1;
    }
    return out.empty() ? "/" : out;
}

std::string CurrentDirectory()
{
    std::vector<char> buffer(4096);
    while (!::getcwd(buffer.data(), buffer.size())) {
        if (buffer.size() > (1u << 20))
            return "/";
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

std::string Absolute(const std::string& path)
{
    return CleanAbsolute(!path.empty() && path[0] == '/' ? path : CurrentDirectory() + "/" + path);
}

std::string RunningExecutable()
{
    std::vector<char> buffer(4096);
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    return n > 0 ? std::string(buffer.data(), static_cast<std::size_t>(n)) : std::string();
}

bool IsExecutableFile(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string ResolveProgramPath(const std::string& argv0)
{
    std::string path;
    if (argv0.find('/') != std::string::npos) {
        path = Absolute(argv0);
    } else if (!argv0.empty()) {
        const char* env = std::getenv("PATH");
        const std::string search = env ? env : "";
        std::size_t i = 0;
        while (path.empty() && i <= search.size()) {
            std::size_t j = search.find(':', i);
            if (j == std::string::npos)
                j = search.size();
            const std::string dir = search.substr(i, j - i);
            const std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + argv0;
            if (IsExecutableFile(candidate))
                path = Absolute(candidate);
            i = j + 1;
        }
    }
    if (path.empty())
        path = RunningExecutable();
    return BackslashSeparators(path);
}

void SetBasePath(const std::string& programPath)
{
    std::string path = programPath;
    // A drive letter is written in upper case ("c:" -> "C:"). Only a drive
    // letter: a colon further on is part of a file name on this platform.
    if (path.size() >= 2 && path[1] == ':')
        path[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])));
    const std::size_t slash = path.rfind('\\');
    BasePathText() = (slash == std::string::npos) ? std::string() : path.substr(0, slash);
}

const std::string& BasePath()
{
    return BasePathText();
}

void SourceFilePath(std::string& result, const std::string& name)
{
    result = BasePath() + "\\" + name;
}

std::string NormaliseFilePath(std::string path)
{
    const std::string native = SlashSeparators(ExpandEnvironment(path));
    const std::size_t slash = native.rfind('/');
    if (slash != std::string::npos)
        MakeNativeDirectories(slash == 0 ? std::string("/") : native.substr(0, slash));
    return native;
}

void MakeDirectories(const std::string& directory)
{
    MakeNativeDirectories(NativePath(directory));
}

std::string NativePath(const std::string& path)
{
    return SlashSeparators(ExpandEnvironment(path));
}
