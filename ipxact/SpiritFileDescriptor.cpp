/*
 * Describes one file of a file set and writes its file block.
 */
#include "ipxact/SpiritFileDescriptor.h"

#include <ostream>
#include <utility>

#include "ipxact/ElementLine.h"

SpiritFileDescriptor::SpiritFileDescriptor(std::string name, std::string fileType, std::string logicalName)
    : name_(std::move(name)), fileType_(std::move(fileType)), logicalName_(std::move(logicalName))
{
}

SpiritFileDescriptor::~SpiritFileDescriptor() = default;

std::string SpiritFileDescriptor::GetFileType() const
{
    // Only the reported type is mapped; Write still emits the stored type, so a package is written
    // as "VHDLPackage".
    return fileType_ == "VHDLPackage" ? std::string("VHDLSource") : fileType_;
}

void SpiritFileDescriptor::Write(std::ostream& out) const
{
    out << "<file>\n";
    WriteElementLine(out, "name", name_);
    WriteElementLine(out, "userFileType", fileType_);
    // An empty logical name leaves the element out rather than writing it empty.
    if (!logicalName_.empty())
        WriteElementLine(out, "logicalName", logicalName_);
    WriteVendorExtensions(out);
    out << "</file>\n";
}
