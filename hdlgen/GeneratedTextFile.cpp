#include "hdlgen/GeneratedTextFile.h"

#include "base/FilePaths.h"
#include "base/FileWriter.h"
#include "hdlgen/GeneratorMessage.h"

bool WriteGeneratedTextFile(const std::string& path, const std::string& text)
{
    NormaliseFilePath(path);  // creates the directory with its missing parents
    const std::string native = NativePath(path);
    switch (WriteWholeFile(native, text)) {
    case FileWriteResult::Written:
        return true;
    case FileWriteResult::CannotWrite:
        GeneratorMessage("Cannot write file %s\n", native.c_str());
        return false;
    case FileWriteResult::NotAFile:
    case FileWriteResult::CannotCreate:
        break;
    }
    GeneratorMessage("Cannot create file %s\n", native.c_str());
    return false;
}
