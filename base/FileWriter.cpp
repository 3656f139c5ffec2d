// Whole-file writing: complete or not at all, never blocking on a pipe.
#include "base/FileWriter.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// True when nothing, or a regular file (also through a link), stands at the path.
bool MayWriteAt(const std::string& path)
{
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return errno == ENOENT;  // a dangling link is created like a new file
    return S_ISREG(info.st_mode);
}

bool WriteAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t done = write(fd, text.data(), text.size());
        if (done < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(done));
    }
    return true;
}

// A partial file must not pass for a complete one: the path's own regular
// file is removed; a file reached through a link is emptied instead, so the
// link's target is never deleted.
void DiscardPartialFile(const std::string& path)
{
    struct stat own {};
    if (lstat(path.c_str(), &own) == 0 && S_ISREG(own.st_mode) && unlink(path.c_str()) == 0)
        return;
    if (!MayWriteAt(path))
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

FileWriteResult WriteWholeFile(const std::string& nativePath, std::string_view text)
{
    if (nativePath.empty())
        return FileWriteResult::CannotCreate;
    // Opening a pipe for writing waits for a reader that may never come, and
    // opening a device may act on it: only regular files are opened at all.
    if (!MayWriteAt(nativePath))
        return FileWriteResult::NotAFile;
    // Non-blocking, in case something else took the path's place meanwhile;
    // the descriptor is checked again below before anything is written.
    const int fd = open(nativePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC | O_NOCTTY,
                        0666);
    if (fd < 0)
        return errno == ENXIO ? FileWriteResult::NotAFile : FileWriteResult::CannotCreate;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return FileWriteResult::NotAFile;
    }
    const bool written = WriteAll(fd, text);
    const bool closed = close(fd) == 0;
    if (written && closed)
        return FileWriteResult::Written;
    DiscardPartialFile(nativePath);
    return FileWriteResult::CannotWrite;
}
