#include "hdlgen/GeneratedTextFile.h"

#include "base/FilePaths.h"
#include "base/FileWriter.h"

bool WriteGeneratedTextFile(const std::string& path, const std::string& text)
{
    // Creates the directory with its missing parents; a level that cannot be
    // made is reported, and names the reason of the write below.
    const std::string native = NormaliseFilePath(path);
    return WriteOutputOrReport(native, text);
}
