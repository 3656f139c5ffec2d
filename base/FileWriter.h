#pragma once
// Writing a whole file in one call: the file ends up holding the complete
// text, or the caller is told and no partial file is left behind.
#include <string>
#include <string_view>

enum class FileWriteResult {
    Written,       // the file holds exactly the text
    NotAFile,      // something other than a regular file (a named pipe, a
                   // directory, a device) stands at the path: left untouched
    CannotCreate,  // the file could not be opened or created; nothing changed
    CannotWrite,   // writing or closing failed (disk full, file-size limit):
                   // the partial file was removed, or emptied where it could
                   // not be removed (a file reached through a link)
};

// Creates or truncates the file at the native path (links are followed) and
// writes the text byte for byte. Never waits: a path that is not a regular
// file is refused before it is opened, and the open itself does not block.
FileWriteResult WriteWholeFile(const std::string& nativePath, std::string_view text);
