#include "tgi/TgiclientGsoapImpl.h"

#include <cstdio>
#include <sstream>

#include "soapH.h"
#include "tgi/ReplyPart.h"
#include "tgi/SoapTgiClient.h"
#include "tgi/TgiReplyText.h"
#include "tgi/TgiRequest.h"
#include "Tgi.nsmap"

std::string TgiApiVersion = "1.4";

TgiclientGsoapImpl::TgiclientGsoapImpl(const std::string& endpoint, int ioTimeoutSeconds)
    : soap_(soap_new1(SOAP_C_UTFSTRING)), endpoint_(endpoint), transport_(ioTimeoutSeconds)
{
    TgiRequest request(namespaces_, TgiRequest::RpcEncoded, "ns2:init");
    request.Text("apiVersion", TgiApiVersion);
    request.Text("failureMode", "fail");
    request.Text("message", std::string());
    static const ReplyShape shape{NsTgi, "initResponse", "status", ReplyShape::Flag, "xsd:boolean"};
    ReplyPart reply;
    Exchange(request, shape, reply);
}

TgiclientGsoapImpl::~TgiclientGsoapImpl()
{
    TgiRequest request(namespaces_, TgiRequest::RpcEncoded, "ns2:end");
    request.Text("gen_status", std::string());
    request.Text("message", std::string());
    static const ReplyShape shape{NsTgi, "endResponse", "de_status", ReplyShape::Text, "xsd:integer"};
    ReplyPart reply;
    Exchange(request, shape, reply);
    soap_destroy(soap_);
    soap_end(soap_);
    soap_free(soap_);
}

TgiclientGsoapImpl::Exchanged TgiclientGsoapImpl::Exchange(TgiRequest& request, const ReplyShape& shape,
                                                           ReplyPart& part)
{
    part = ReplyPart();
    // A server that kept silent once would make every later call wait as
    // long: an unattended run must not hang for that time on each of them.
    if (broken_)
        return NotSent;
    const std::string& xml = request.Finish();
    if (request.Replaced() && !replacementTold_) {
        std::fputs("TGI: characters that XML cannot carry were sent as U+FFFD\n", stderr);
        replacementTold_ = true;
    }
    const bool sent = transport_.Post(endpoint_, xml);
    broken_ = transport_.TimedOut();
    if (!sent)
        return NotSent;
    // A fault is read too, for the namespaces it declares, but its part is
    // not used; a reply that breaks off keeps the part read before the break.
    const bool success = transport_.Status() >= 200 && transport_.Status() < 300;
    ReplyPart ignored;
    const bool read = !transport_.Body().empty() &&
                      ReadReplyPart(transport_.Body(), shape, namespaces_, success ? part : ignored);
    return success && read && transport_.Complete() ? Read : Failed;
}

soapStringArrayType* TgiclientGsoapImpl::NewArray(const std::vector<std::string>& texts)
{
    soapStringArrayType* array = soap_new_soapStringArrayType(soap_);
    array->__size = static_cast<int>(texts.size());
    array->__ptr = texts.empty() ? nullptr : soap_new_std__string(soap_, array->__size);
    for (int i = 0; i < array->__size; ++i)
        array->__ptr[i] = texts[i];
    return array;
}

TgiIdList TgiclientGsoapImpl::SplitToList(const std::string& text)
{
    std::vector<std::string> pieces;
    SplitOnDelimiters(text, pieces, ";");
    return TgiIdList(NewArray(pieces));
}

std::string TgiclientGsoapImpl::VlnvIdText(const Vlnv& vlnv)
{
    std::ostringstream out;
    WriteVlnvId(out, vlnv);
    return out.str();
}

std::string TgiclientGsoapImpl::ParamsText(const TgiParamList& params)
{
    std::string text;
    for (const auto& param : params)
        text += param.first + ';' + param.second + ';';
    return text;
}

Tgiclient* CreateSoapTgiClient(const std::string& endpoint, int ioTimeoutSeconds)
{
    return new TgiclientGsoapImpl(endpoint, ioTimeoutSeconds);
}

int SoapTgiClientVersion()
{
    return 301;
}
