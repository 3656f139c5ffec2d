// The parameter exchange with the design suite through TheTgiClient.
#include "config/link/ShuttleTgi.h"

#include "config/link/TgiLink.h"
#include "framework/WxText.h"
#include "tgi/Tgiclient.h"

#include <wx/log.h>

namespace {

// The component of the configured instance. A failed lookup gives the empty
// id, which is passed on like any other.
std::string ConfiguredComponentId()
{
    const std::string instance = TheTgiClient->getComponentInstanceID(TgiDesignName, TgiInstanceName);
    return TheTgiClient->getComponentInstanceComponentID(instance);
}

}  // namespace

ShuttleTgi::~ShuttleTgi() = default;

void ShuttleTgi::FetchFromTgi()
{
    ConnectTgiClient();
    if (!TheTgiClient)
        return;
    ReadModelParameters(ConfiguredComponentId());
}

void ShuttleTgi::ReadModelParameters(const std::string& componentId)
{
    ConnectTgiClient();
    if (!TheTgiClient)
        return;
    // The list stays valid while its name and value are asked for: the
    // client keeps every reply until it is deleted.
    const TgiIdList ids = TheTgiClient->getComponentModelParameterIDs(componentId, std::string());
    for (const std::string& id : ids) {
        Loading = false;
        CurrentType = ToWxString(id);
        const std::string name = TheTgiClient->getValueAttribute(id, "spirit:name");
        Value = ToWxString(TheTgiClient->getValue(id));
        Exchange(ToWxString(name));
    }
    Loading = false;
}

void ShuttleTgi::SendToTgi()
{
    ConnectTgiClient();
    if (!TheTgiClient)
        return;
    const TgiIdList ids = TheTgiClient->getComponentModelParameterIDs(ConfiguredComponentId(), std::string());
    for (const std::string& id : ids) {
        Loading = true;
        CurrentType = ToWxString(id);
        const wxString name = ToWxString(TheTgiClient->getValueAttribute(id, "spirit:name"));
        if (Exchange(name))
            TheTgiClient->setValue(id, Value.utf8_string());
        else
            wxLogTrace("tgi", "No Value for [%s]", name);
    }
    Loading = true;
}

std::string ShuttleTgi::GetComponentVlnvPath()
{
    ConnectTgiClient();
    if (!TheTgiClient)
        return std::string();
    std::string path;
    for (const std::string& part : TheTgiClient->getComponentVLNV(ConfiguredComponentId()))
        path += part + "\\";
    return path;
}
