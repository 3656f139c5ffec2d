/*
 * Writes entries of the output file table to disk and provides the one-pass substring replacement
 * used on their text. WriteOutputFile puts the unique name into the stored text and passes the
 * work-directory path to WriteTextFile. WriteTextFile opens, writes and closes the file through a
 * plain C stream and reports each failure through GeneratorMessage.
 */
#include "hdlgen/Generator.h"

#include <cstdio>

#include "framework/FilePaths.h"
#include "framework/OptionStore.h"
#include "hdlgen/OutputFileTable.h"

Generator TheGenerator;

std::string ReplaceAll(const std::string& text, const std::string& from, const std::string& to)
{
    // An empty pattern would match at every position and the search would never move on, so the
    // text comes back unchanged.
    if (from.empty())
        return text;
    std::string result;
    result.reserve(text.size());
    std::size_t pos = 0;
    // The search resumes after each match, so inserted text is never scanned again: replacing "a"
    // by "aa" in "aa" gives "aaaa".
    for (std::size_t hit; (hit = text.find(from, pos)) != std::string::npos; pos = hit + from.size()) {
        result.append(text, pos, hit - pos);
        result += to;
    }
    result.append(text, pos, std::string::npos);
    return result;
}

void Generator::WriteOutputFile(int index)
{
    if (index < 0 || index >= TheOutputFileTable.InUse())
        return;
    OutputFileEntry& entry = TheOutputFileTable.entries[index];
    entry.text = ReplaceAll(entry.text, "VZR_UNIQUE_", Options().GetValue("UniqueName"));
    WriteTextFile(Options().GetValue("WorkDirectory") + entry.path, entry.text);
}

bool Generator::WriteTextFile(const std::string& path, const std::string& text)
{
    NormaliseFilePath(path);  // creates the directory with its missing parents
    std::string native = NativePath(path);
    FILE* file = std::fopen(native.c_str(), "w");
    if (!file) {
        GeneratorMessage("Cannot create file %s\n", native.c_str());
        return false;
    }
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // fclose runs even after a short write, and a failed close also counts as not written.
    written = std::fclose(file) == 0 && written;
    if (!written)
        GeneratorMessage("Cannot write file %s\n", native.c_str());
    return written;
}
