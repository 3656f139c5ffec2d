#include "ipxact/FileText.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Only ordinary files are discarded: a device or a link's target is never removed.
void DiscardPartialFile(const std::string& nativePath)
{
    std::error_code error;
    fs::file_status own = fs::symlink_status(nativePath, error);
    if (!error && fs::is_regular_file(own) && fs::remove(nativePath, error) && !error)
        return;
    if (fs::is_regular_file(fs::status(nativePath, error)))
        std::ofstream(nativePath, std::ios::out | std::ios::trunc);
}

} // namespace

bool WriteFileText(const std::string& nativePath, const std::string& text)
{
    // Opening a pipe for writing waits for a reader that may never come.
    std::error_code error;
    if (fs::is_fifo(fs::status(nativePath, error)))
        return false;
    std::ofstream file(nativePath, std::ios::out | std::ios::trunc);
    if (!file)
        return false;
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    file.close();
    if (!file.fail())
        return true;
    DiscardPartialFile(nativePath);
    return false;
}
