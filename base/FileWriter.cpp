// Whole-file writing: complete or not at all, never blocking on a pipe.
#include "base/FileWriter.h"

#include "base/OutputReport.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

constexpr FileWriteOutcome Fine{};

// What a file there would be refused for; Fine when nothing, or a regular
// file (also through a link), stands at the path. A path the system cannot
// even look at (below a regular file, a link loop, a name too long, no
// search right) fails for that reason, which the open would give as well.
FileWriteOutcome CheckTarget(const std::string& path)
{
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT)
            return Fine;  // a dangling link is created like a new file
        return {FileWriteResult::CannotCreate, errno};
    }
    if (S_ISREG(info.st_mode))
        return Fine;
    return {FileWriteResult::NotAFile, S_ISDIR(info.st_mode) ? EISDIR : 0};
}

// 0, or the errno of the write that failed.
int WriteAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t done = write(fd, text.data(), text.size());
        if (done < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        text.remove_prefix(static_cast<std::size_t>(done));
    }
    return 0;
}

// A partial file must not pass for a complete one: the path's own regular
// file is removed; a file reached through a link is emptied instead, so the
// link's target is never deleted.
void DiscardPartialFile(const std::string& path)
{
    struct stat own {};
    if (lstat(path.c_str(), &own) == 0 && S_ISREG(own.st_mode) && unlink(path.c_str()) == 0)
        return;
    if (CheckTarget(path) != FileWriteResult::Written)
        return;
    const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return;
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ftruncate(fd, 0) != 0) {
        // Nothing more can be done about it; the caller is told the write failed.
    }
    close(fd);
}

}  // namespace

std::string FileWriteOutcome::Reason() const
{
    if (error != 0)
        return std::generic_category().message(error);
    switch (result) {
    case FileWriteResult::Written:
        return std::string();
    case FileWriteResult::NotAFile:
        return "Not a regular file";
    case FileWriteResult::NotAFileName:
        return throughLink ? "Not a file name: it is a link to a name that ends with \"/\""
                           : "Not a file name: it ends with \"/\"";
    case FileWriteResult::CannotCreate:
    case FileWriteResult::CannotWrite:
        break;
    }
    return "Not written";
}

FileWriteOutcome WriteWholeFile(const std::string& nativePath, std::string_view text)
{
    if (nativePath.empty())
        return {FileWriteResult::CannotCreate, ENOENT};  // what opening "" gives
    // Opening a pipe for writing waits for a reader that may never come, and
    // opening a device may act on it: only regular files are opened at all.
    if (const FileWriteOutcome refused = CheckTarget(nativePath); refused != FileWriteResult::Written)
        return refused;
    // Nothing stands there: a name ending in "/" asks for a directory, which
    // no file write can create (the system would call it "Is a directory").
    if (nativePath.back() == '/')
        return {FileWriteResult::NotAFileName, 0};
    // Non-blocking, in case something else took the path's place meanwhile;
    // the descriptor is checked again below before anything is written.
    const int fd = open(nativePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC | O_NOCTTY,
                        0666);
    if (fd < 0) {
        const int error = errno;
        if (error == ENXIO)  // a pipe without a reader, or a device, took the path's place
            return {FileWriteResult::NotAFile, 0};
        if (error == EISDIR) {
            // Still nothing there: the name is a link to a name ending in "/".
            struct stat info {};
            if (stat(nativePath.c_str(), &info) != 0 && errno == ENOENT)
                return {FileWriteResult::NotAFileName, 0, true};
            return {FileWriteResult::NotAFile, error};  // a directory took the path's place
        }
        return {FileWriteResult::CannotCreate, error};
    }
    struct stat info {};
    if (fstat(fd, &info) != 0) {
        const FileWriteOutcome failed{FileWriteResult::CannotCreate, errno};
        close(fd);
        return failed;
    }
    if (!S_ISREG(info.st_mode)) {
        close(fd);
        return {FileWriteResult::NotAFile, S_ISDIR(info.st_mode) ? EISDIR : 0};
    }
    int error = WriteAll(fd, text);
    if (close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0)
        return Fine;
    DiscardPartialFile(nativePath);
    return {FileWriteResult::CannotWrite, error};
}

bool WriteOutputOrReport(const std::string& nativePath, std::string_view text)
{
    const FileWriteOutcome outcome = WriteWholeFile(nativePath, text);
    if (outcome == FileWriteResult::Written)
        return true;
    // Below a folder that could not be made, that folder is the true reason;
    // it was said already, with its own.
    const std::string folder = UncreatedFolderOf(nativePath);
    const std::string reason =
        folder.empty() ? outcome.Reason() : "the folder \"" + folder + "\" could not be created";
    ReportOutputProblem("Could not write \"" + nativePath + "\": " + reason);
    return false;
}
