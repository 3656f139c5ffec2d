#include "hdlgen/GeneratedTextFile.h"

#include "base/FilePaths.h"
#include "base/FileWriter.h"
#include "hdlgen/GeneratorMessage.h"

bool WriteGeneratedTextFile(const std::string& path, const std::string& text)
{
    NormaliseFilePath(path);  // creates the directory with its missing parents
    const std::string native = NativePath(path);
    if (WriteOutputOrReport(native, text))
        return true;
    GeneratorMessage("Cannot create file %s\n", native.c_str());
    return false;
}
