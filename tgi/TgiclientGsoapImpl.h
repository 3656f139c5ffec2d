#pragma once
// The TGI client that sends every operation to the suite's server over SOAP.
#include <string>
#include <vector>

#include "tgi/Tgiclient.h"

struct soap;

class TgiclientGsoapImpl : public Tgiclient {
public:
    // Greets the server at endpoint ("init"); a silent server may stall one
    // exchange for at most ioTimeoutSeconds.
    explicit TgiclientGsoapImpl(const std::string& endpoint, int ioTimeoutSeconds = 120);
    // Takes leave ("end") and releases every reply and list it ever received.
    ~TgiclientGsoapImpl() override;

    TgiclientGsoapImpl(const TgiclientGsoapImpl&) = delete;
    TgiclientGsoapImpl& operator=(const TgiclientGsoapImpl&) = delete;

#define TGI_STANDARD(result, name, params, part, type, rule) result name params override;
#define TGI_VENDOR(result, name, params, member, rule) result name params override;
#include "tgi/TgiOperations.def"

private:
    const char* Endpoint() const { return endpoint_.c_str(); }
    // A copy of texts as a string array that lives in the context.
    soapStringArrayType* NewArray(const std::vector<std::string>& texts);
    TgiIdList SplitToList(const std::string& text);
    static std::string Text(const std::string* part) { return part ? *part : std::string(); }
    static std::string VlnvIdText(const Vlnv& vlnv);
    static std::string ParamsText(const TgiParamList& params);

    struct soap* soap_;
    std::string endpoint_;
};
