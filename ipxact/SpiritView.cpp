/*
 * A named view that keeps an ordered list of file-set ids, each held once, and writes them as
 * fileSetRef lines.
 */
#include "ipxact/SpiritView.h"

#include <algorithm>
#include <ostream>
#include <utility>

#include "ipxact/ElementLine.h"

SpiritView::SpiritView(std::string name) : name_(std::move(name)) {}

SpiritView::~SpiritView() = default;

bool SpiritView::HasFileSetRef(const std::string& fileSetId) const
{
    return std::find(fileSetRefs_.begin(), fileSetRefs_.end(), fileSetId) != fileSetRefs_.end();
}

bool SpiritView::AddFileSetRef(const std::string& fileSetId)
{
    // Because an id already held is refused here, SpiritComponent::AddFileSet is refused for a set
    // this view already references.
    if (HasFileSetRef(fileSetId))
        return false;
    fileSetRefs_.push_back(fileSetId);
    return true;
}

void SpiritView::Write(std::ostream& out) const
{
    out << "<view>\n";
    WriteElementLine(out, "name", name_);
    for (const std::string& id : fileSetRefs_)
        WriteElementLine(out, "fileSetRef", id);
    WriteVendorExtensions(out);
    out << "</view>\n";
}
