/*
 * Builds an IP-XACT component from views and file sets and writes it as a ".cxf" file. A file set
 * is kept only when a named view takes its id as a reference, so every stored set has a view that
 * points at it. Write builds the whole XML in memory from the VLNV lines, views, file sets and
 * vendor extensions, in that order. It then hands the text to WriteOutputOrReport in one piece.
 */
#include "ipxact/SpiritComponent.h"

#include <algorithm>
#include <ostream>
#include <sstream>
#include <utility>

#include "base/FilePaths.h"
#include "base/FileWriter.h"
#include "ipxact/ElementLine.h"
#include "ipxact/SpiritComponentExcept.h"

namespace {

// Pairs an element tag with the Vlnv member that holds its text, so WriteVlnv can walk the four
// fields in a loop.
struct VlnvLine {
    const char* tag;
    std::string Vlnv::*text;
};

const VlnvLine vlnvLines[] = {
    {"vendor", &Vlnv::vendor},
    {"library", &Vlnv::library},
    {"name", &Vlnv::name},
    {"version", &Vlnv::version},
};

} // namespace

SpiritComponent::SpiritComponent(const std::string& name, std::string directory)
    : openingText_("<component> "), directory_(std::move(directory)), vlnv_("", "", name, "")
{
}

SpiritComponent::~SpiritComponent() = default;

bool SpiritComponent::AddView(const SpiritView& view)
{
    bool present = std::any_of(views_.begin(), views_.end(),
                               [&view](const SpiritView& v) { return v.GetName() == view.GetName(); });
    if (present)
        return false;
    views_.push_back(view);
    return true;
}

bool SpiritComponent::AddFileSet(const SpiritFileSet& fileSet, const std::string& viewName)
{
    // The duplicate id is checked before any view is touched, so a refused set adds no reference
    // to a view.
    if (FindFileSet(fileSet.GetId()) != FileSetsEnd())
        return false;
    auto view = std::find_if(views_.begin(), views_.end(),
                             [&viewName](const SpiritView& v) { return v.GetName() == viewName; });
    // A view that already references this id also refuses the set.
    if (view == views_.end() || !view->AddFileSetRef(fileSet.GetId()))
        return false;
    fileSets_.push_back(fileSet);
    return true;
}

// The sets live in a std::list, so a position returned here stays valid after later AddFileSet
// calls.
SpiritComponent::FileSetPosition SpiritComponent::FindFileSet(const std::string& id)
{
    return std::find_if(fileSets_.begin(), fileSets_.end(),
                        [&id](const SpiritFileSet& s) { return s.GetId() == id; });
}

SpiritComponent::FileSetPosition SpiritComponent::FileSetsEnd()
{
    return fileSets_.end();
}

void SpiritComponent::WriteVlnv(std::ostream& out) const
{
    for (const VlnvLine& line : vlnvLines)
        WriteElementLine(out, line.tag, vlnv_.*line.text);
}

void SpiritComponent::WriteViews(std::ostream& out) const
{
    out << "<hwModel>\n<views>\n";
    for (const SpiritView& view : views_)
        view.Write(out);
    out << "</views>\n</hwModel>\n";
}

void SpiritComponent::WriteFileSets(std::ostream& out) const
{
    out << "<fileSets>\n";
    for (const SpiritFileSet& fileSet : fileSets_)
        fileSet.Write(out);
    out << "</fileSets>\n";
}

bool SpiritComponent::Write(const std::string& path) const
{
    if (directory_.empty() && path.empty()) {
        std::string message = "Cannot write Spirit Component ";
        if (!vlnv_.name.empty())
            message += vlnv_.name + " ";
        // For a component named fir the message reads "Cannot write Spirit Component fir Path not
        // specified.".
        throw SpiritComponentExcept(message + "Path not specified.");
    }
    // With directory "out" and name "fir" the default file is "out/fir.cxf"; a given path is used
    // as it stands.
    const std::string fileName = path.empty() ? directory_ + "/" + vlnv_.name + ".cxf" : path;

    // The whole text is made first, so a failing file is the only way to fail.
    std::ostringstream text;
    text << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n" << openingText_ << '\n';
    WriteVlnv(text);
    WriteViews(text);
    WriteFileSets(text);
    WriteVendorExtensions(text);
    text << "</component>";
    return WriteOutputOrReport(NativePath(fileName), text.str());
}
