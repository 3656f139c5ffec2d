/*
 * Both writing methods only forward: a table entry goes to the output file table's writer, and a
 * text goes to the generated-text-file writer.
 */
#include "config/run/Generator.h"

#include "hdlgen/GeneratedTextFile.h"
#include "hdlgen/OutputFileTable.h"

Generator TheGenerator;

void Generator::WriteOutputFile(int index) { WriteOutputFileEntry(index); }

bool Generator::WriteTextFile(const std::string& path, const std::string& text)
{
    return WriteGeneratedTextFile(path, text);
}
