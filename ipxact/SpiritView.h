#pragma once
// A view of the component: a name and the ids of the file sets it uses.
#include <iosfwd>
#include <string>
#include <vector>

#include "ipxact/SpiritBase.h"

class SpiritView : public SpiritBase {
public:
    explicit SpiritView(std::string name);
    ~SpiritView() override;

    // Appends the id unless it is already referenced.
    bool AddFileSetRef(const std::string& fileSetId);
    bool HasFileSetRef(const std::string& fileSetId) const;

    const std::string& GetName() const { return name_; }
    const std::vector<std::string>& GetFileSetRefs() const { return fileSetRefs_; }

    // The view block with its references.
    void Write(std::ostream& out) const;

private:
    std::string name_;
    std::vector<std::string> fileSetRefs_;
};
