#pragma once
// The IP-XACT component that lists a generation's files, and its ".cxf" writer.
#include <iosfwd>
#include <list>
#include <string>
#include <vector>

#include "ipxact/SpiritFileSet.h"
#include "ipxact/SpiritView.h"
#include "tgi/Vlnv.h"

class SpiritComponent : public SpiritBase {
public:
    using FileSetPosition = std::list<SpiritFileSet>::iterator;

    // The name becomes the VLNV name; vendor, library and version stay empty.
    SpiritComponent(const std::string& name, std::string directory);
    ~SpiritComponent() override;

    // Appends a copy unless a view of that name is present.
    bool AddView(const SpiritView& view);
    // Appends a copy when no set has its id, the named view exists and takes
    // the id as a new reference; otherwise changes nothing.
    bool AddFileSet(const SpiritFileSet& fileSet, const std::string& viewName);

    // The first set with that id, or FileSetsEnd(); files may be added in place.
    // A position stays valid while the component lives.
    FileSetPosition FindFileSet(const std::string& id);
    FileSetPosition FileSetsEnd();

    const Vlnv& GetVlnv() const { return vlnv_; }
    const std::string& GetDirectory() const { return directory_; }
    const std::vector<SpiritView>& GetViews() const { return views_; }
    const std::list<SpiritFileSet>& GetFileSets() const { return fileSets_; }

    // Writes the ".cxf" file: at the given path, or when it is empty at
    // directory + "/" + name + ".cxf". Throws SpiritComponentExcept when both
    // are empty. Gives false, leaving no partial file and naming the file and
    // the reason on standard error, when the file could not be written.
    bool Write(const std::string& path) const;

    void WriteVlnv(std::ostream& out) const;
    void WriteViews(std::ostream& out) const;
    void WriteFileSets(std::ostream& out) const;

private:
    std::string openingText_;
    std::string directory_;
    std::vector<SpiritView> views_;
    std::list<SpiritFileSet> fileSets_;
    Vlnv vlnv_;
};
