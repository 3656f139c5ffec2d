#pragma once
// One file of a file set: its path, file type and HDL library.
#include <iosfwd>
#include <string>

#include "ipxact/SpiritBase.h"

class SpiritFileDescriptor : public SpiritBase {
public:
    SpiritFileDescriptor(std::string name, std::string fileType, std::string logicalName);
    ~SpiritFileDescriptor() override;

    const std::string& GetName() const { return name_; }
    // The type as stored.
    const std::string& GetStoredFileType() const { return fileType_; }
    // The type as reported: a package counts as a source file.
    std::string GetFileType() const;
    const std::string& GetLogicalName() const { return logicalName_; }

    // The file block; the logical name line only when there is one.
    void Write(std::ostream& out) const;

private:
    std::string name_;
    std::string fileType_;
    std::string logicalName_;
};
