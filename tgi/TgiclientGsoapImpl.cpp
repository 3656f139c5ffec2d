#include "tgi/TgiclientGsoapImpl.h"

#include <sys/socket.h>

#include <sstream>

#include "soapH.h"
#include "tgi/SoapTgiClient.h"
#include "tgi/TgiReplyText.h"
#include "Tgi.nsmap"

std::string TgiApiVersion = "1.4";

namespace {

// Connecting to a dead address must not block the window for long.
constexpr int kConnectTimeoutSeconds = 10;
// Replies stay in the context until the client ends: one reply may not take
// more than this, whatever a broken server announces or sends.
constexpr unsigned kMaxReplyBytes = 16u << 20;

}  // namespace

TgiclientGsoapImpl::TgiclientGsoapImpl(const std::string& endpoint, int ioTimeoutSeconds)
    : soap_(soap_new1(SOAP_C_UTFSTRING)), endpoint_(endpoint)
{
    // A server that vanishes mid-request must not kill the program with SIGPIPE,
    // and a silent one must not block it for ever.
    soap_->socket_flags = MSG_NOSIGNAL;
    soap_->connect_timeout = kConnectTimeoutSeconds;
    soap_->send_timeout = ioTimeoutSeconds;
    soap_->recv_timeout = ioTimeoutSeconds;
    // Bounds the whole transfer too, so that a server that trickles its reply
    // byte by byte cannot hold the window longer than a silent one.
    soap_->transfer_timeout = ioTimeoutSeconds;
    soap_->recv_maxlength = kMaxReplyBytes;
    // Without a host in the endpoint gSOAP would talk over standard output and
    // input (and could wait on a terminal): such an endpoint reaches nobody.
    soap_->sendfd = -1;
    soap_->recvfd = -1;

    ns2__initResponse reply{};
    soap_call_ns2__init(soap_, Endpoint(), "", TgiApiVersion, ns3__apiFailureMode__fail, std::string(), reply);
}

TgiclientGsoapImpl::~TgiclientGsoapImpl()
{
    ns2__endResponse reply{};
    soap_call_ns2__end(soap_, Endpoint(), "", std::string(), std::string(), reply);
    soap_destroy(soap_);
    soap_end(soap_);
    soap_free(soap_);
}

soapStringArrayType* TgiclientGsoapImpl::NewArray(const std::vector<std::string>& texts)
{
    soapStringArrayType* array = soap_new_soapStringArrayType(soap_);
    array->__size = static_cast<int>(texts.size());
    // Never a null table: gSOAP would then leave out the array's type.
    array->__ptr = soap_new_std__string(soap_, texts.empty() ? 1 : array->__size);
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
