#pragma once
// Writing a whole file in one call: the file ends up holding the complete
// text, or the caller is told why and no partial file is left behind.
#include <string>
#include <string_view>

enum class FileWriteResult {
    Written,       // the file holds exactly the text
    NotAFile,      // something other than a regular file (a named pipe, a
                   // directory, a device) stands at the path: left untouched
    NotAFileName,  // nothing stands at the path, and the name asks for a
                   // directory that no file write can create: it ends in
                   // "/", or it is a link to a name that does; nothing changed
    CannotCreate,  // the file could not be opened or created (no such
                   // directory, a path below a regular file, no rights, a
                   // name too long); nothing changed
    CannotWrite,   // writing or closing failed (disk full, file-size limit):
                   // the partial file was removed, or emptied where it could
                   // not be removed (a file reached through a link)
};

// What became of one write, and why it failed.
struct FileWriteOutcome {
    FileWriteResult result = FileWriteResult::Written;
    // errno of the call that failed; 0 when written, when something other
    // than a regular file or directory was refused before any call, and for
    // NotAFileName.
    int error = 0;
    // NotAFileName only: the name is a link to a name ending in "/" (the
    // name itself does not end so).
    bool throughLink = false;

    // The system's text for error; for a refused non-file, what stands there;
    // for a name no file can have, why.
    std::string Reason() const;
};

inline bool operator==(const FileWriteOutcome& outcome, FileWriteResult result)
{
    return outcome.result == result;
}
inline bool operator!=(const FileWriteOutcome& outcome, FileWriteResult result)
{
    return outcome.result != result;
}

// Creates or truncates the file at the native path (links are followed) and
// writes the text byte for byte. Never waits: a path that is not a regular
// file is refused before it is opened, and the open itself does not block.
FileWriteOutcome WriteWholeFile(const std::string& nativePath, std::string_view text);

// WriteWholeFile for an output a person expects to find: when it is not
// written, one line on standard error names the native path and the reason
// (the folder that could not be created, when one holds the path), and the
// line is kept for the generation's report (base/OutputReport). True when
// written.
bool WriteOutputOrReport(const std::string& nativePath, std::string_view text);
