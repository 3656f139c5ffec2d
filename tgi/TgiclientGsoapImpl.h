#pragma once
// The TGI client that sends every operation to the suite's server over SOAP.
#include <string>
#include <vector>

#include "tgi/SoapTransport.h"
#include "tgi/TgiNamespaces.h"
#include "tgi/Tgiclient.h"

class TgiRequest;
struct ReplyShape;
struct ReplyPart;
struct soap;

class TgiclientGsoapImpl : public Tgiclient {
public:
    // Greets the server at endpoint ("init"); a silent server may stall one
    // exchange for at most ioTimeoutSeconds, and after that the client sends
    // nothing more: every later call gives its default at once.
    explicit TgiclientGsoapImpl(const std::string& endpoint, int ioTimeoutSeconds = 120);
    // Takes leave ("end") and releases every reply and list it ever received.
    ~TgiclientGsoapImpl() override;

    TgiclientGsoapImpl(const TgiclientGsoapImpl&) = delete;
    TgiclientGsoapImpl& operator=(const TgiclientGsoapImpl&) = delete;

#define TGI_STANDARD(result, name, params, part, type, rule) result name params override;
#define TGI_VENDOR(result, name, params, member, rule) result name params override;
#include "tgi/TgiOperations.def"

private:
    enum Exchanged { NotSent, Failed, Read };
    // Sends request and reads the reply's part (reset first) into part.
    Exchanged Exchange(TgiRequest& request, const ReplyShape& shape, ReplyPart& part);
    // A copy of texts as a string array that lives in the context.
    soapStringArrayType* NewArray(const std::vector<std::string>& texts);
    TgiIdList SplitToList(const std::string& text);
    static std::string VlnvIdText(const Vlnv& vlnv);
    static std::string ParamsText(const TgiParamList& params);

    struct soap* soap_;  // owns the lists the client hands out
    std::string endpoint_;
    SoapTransport transport_;
    TgiNamespaces namespaces_;
    bool broken_ = false;          // an exchange timed out: send nothing more
    bool replacementTold_ = false;
};
