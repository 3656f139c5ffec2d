#pragma once
// A named group of files that views refer to by its id.
#include <iosfwd>
#include <string>
#include <vector>

#include "ipxact/SpiritFileDescriptor.h"

class SpiritFileSet : public SpiritBase {
public:
    explicit SpiritFileSet(std::string id);
    ~SpiritFileSet() override;

    // Appends a copy unless an equal descriptor is present: same name, and the
    // present type as stored equals the new one's reported type.
    bool AddFile(const SpiritFileDescriptor& file);

    const std::string& GetId() const { return id_; }
    const std::vector<SpiritFileDescriptor>& GetFiles() const { return files_; }

    // The file-set block with its files.
    void Write(std::ostream& out) const;

private:
    std::vector<SpiritFileDescriptor> files_;
    std::string id_;
};
