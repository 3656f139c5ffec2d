// ShuttleTgi: a string shuttle whose store is filled from, or sent to, the
// model parameters of the configured component through TheTgiClient.
#pragma once
#include <string>

#include "framework/ShuttleStrings.h"

// A model parameter is known by its opaque id, kept as the entry's type text;
// its name is its "spirit:name" attribute, matched exactly. Each operation
// connects the link first and does nothing without a client.
class ShuttleTgi : public ShuttleStrings {
public:
    ~ShuttleTgi() override;

    // Appends every model parameter of the configured instance's component.
    void FetchFromTgi();
    // Appends every model parameter of that component, in the server's order
    // and with duplicates; leaves the shuttle saving.
    void ReadModelParameters(const std::string& componentId);
    // Sets each listed parameter whose name is in the store to the first
    // stored value of that name; leaves the shuttle loading.
    void SendToTgi();
    // The component's vendor, library, name and version, each followed by a
    // backslash; empty without a client.
    std::string GetComponentVlnvPath();
};
