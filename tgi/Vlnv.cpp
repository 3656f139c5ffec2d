/*
 * Writes a Vlnv's four texts to a stream as one identifier, for naming a generator in
 * sub-generator requests.
 */
#include "tgi/Vlnv.h"

#include <ostream>

std::ostream& WriteVlnvId(std::ostream& out, const Vlnv& vlnv)
{
    return out << vlnv.vendor << ':' << vlnv.library << ':' << vlnv.name << ':' << vlnv.version << ':';
}
