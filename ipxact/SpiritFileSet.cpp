/*
 * Holds a file set's id and its ordered files, and writes the files before the set's own
 * extensions.
 */
#include "ipxact/SpiritFileSet.h"

#include <algorithm>
#include <ostream>
#include <utility>

SpiritFileSet::SpiritFileSet(std::string id) : id_(std::move(id)) {}

SpiritFileSet::~SpiritFileSet() = default;

bool SpiritFileSet::AddFile(const SpiritFileDescriptor& file)
{
    const std::string reportedType = file.GetFileType();
    // The new file's reported type is compared with each present file's stored type: a present
    // "VHDLSource" file refuses a same-named "VHDLPackage" file.
    bool present = std::any_of(files_.begin(), files_.end(), [&](const SpiritFileDescriptor& p) {
        return p.GetName() == file.GetName() && p.GetStoredFileType() == reportedType;
    });
    if (present)
        return false;
    files_.push_back(file);
    return true;
}

void SpiritFileSet::Write(std::ostream& out) const
{
    out << "<fileSet fileSetId=\"" << id_ << "\">\n";
    for (const SpiritFileDescriptor& file : files_)
        file.Write(out);
    WriteVendorExtensions(out);
    out << "</fileSet>\n";
}
