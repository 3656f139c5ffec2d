#include "tgi/TgiclientGsoapImpl.h"

#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "soapH.h"
#include "tgi/ReceivedReply.h"
#include "tgi/ReplyPart.h"
#include "tgi/SoapTgiClient.h"
#include "tgi/TgiReplyText.h"
#include "tgi/XmlChars.h"
#include "Tgi.nsmap"

std::string TgiApiVersion = "1.4";

namespace {

// Connecting to a dead address must not block the window for long.
constexpr int kConnectTimeoutSeconds = 10;

}  // namespace

TgiclientGsoapImpl::TgiclientGsoapImpl(const std::string& endpoint, int ioTimeoutSeconds)
    // Buffered output: the HTTP header and a request of up to 64 KiB leave in
    // one send, so the server wakes up once. Requests share no data, so
    // gSOAP need not look for values to send as multi-references.
    : soap_(soap_new1(SOAP_C_UTFSTRING | SOAP_IO_BUFFER | SOAP_XML_TREE)),
      endpoint_(endpoint),
      ioTimeoutSeconds_(ioTimeoutSeconds)
{
    // A server that vanishes mid-request must not kill the program with
    // SIGPIPE, and a silent one must not block it for ever.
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
    // The system's socket buffers, not gSOAP's: two calls less per request.
    soap_->sndbuf = 0;
    soap_->rcvbuf = 0;
    soap_->user = this;
    soap_->fprepareinitsend = DeclareNamespaces;
    soap_->ffiltersend = EscapeLineFeeds;

    static const ReplyShape shape{NsTgi, "initResponse", "status", ReplyShape::Flag, "xsd:boolean"};
    ReplyPart reply;
    Exchange(shape, reply, [&](struct soap* soap, const char* endpointText) {
        return soap_send_ns2__init(soap, endpointText, "", Sendable(TgiApiVersion), ns3__apiFailureMode__fail,
                                   std::string());
    });
}

TgiclientGsoapImpl::~TgiclientGsoapImpl()
{
    static const ReplyShape shape{NsTgi, "endResponse", "de_status", ReplyShape::Text, "xsd:integer"};
    ReplyPart reply;
    Exchange(shape, reply, [](struct soap* soap, const char* endpointText) {
        return soap_send_ns2__end(soap, endpointText, "", std::string(), std::string());
    });
    soap_destroy(soap_);
    soap_end(soap_);
    soap_free(soap_);
}

TgiclientGsoapImpl::Exchanged TgiclientGsoapImpl::Exchange(const ReplyShape& shape, ReplyPart& part,
                                                           const SendRequest& send)
{
    part = ReplyPart();
    // A server that kept silent once would make every later call wait as
    // long: an unattended run must not hang for that time on each of them.
    if (broken_)
        return NotSent;
    sendable_.clear();
    replaced_ = false;
    const auto start = std::chrono::steady_clock::now();
    // gSOAP tells a time-out like the end of the connection: an exchange
    // that failed after waiting out one of its bounds is taken for one.
    const auto stalled = [start](int seconds) {
        return std::chrono::steady_clock::now() - start >= std::chrono::seconds(seconds);
    };
    const int sent = send(soap_, endpoint_.c_str());
    if (replaced_ && !replacementTold_) {
        std::fputs("TGI: characters that XML cannot carry were sent as U+FFFD\n", stderr);
        replacementTold_ = true;
    }
    if (sent != SOAP_OK) {
        // A refused connection or an unknown host fails at once: no time-out.
        broken_ = stalled(std::min(kConnectTimeoutSeconds, ioTimeoutSeconds_));
        return NotSent;
    }
    const ReceivedReply reply = ReceiveReply(soap_, kMaxReplyBytes);
    const bool complete = reply.complete && !stalled(ioTimeoutSeconds_);
    broken_ = !complete && stalled(ioTimeoutSeconds_);
    // A fault is read too, for the namespaces it declares, but its part is
    // not used; a reply that breaks off keeps the part read before the break.
    const bool success = reply.status >= 200 && reply.status < 300;
    ReplyPart ignored;
    const bool read =
        !reply.body.empty() &&
        ReadReplyPart(reply.body, kMaxReplyBytes, shape, namespaces_, success ? part : ignored);
    return success && read && complete ? Read : Failed;
}

// gSOAP calls this as it begins a message, once the generated call has set
// up the context's namespace table for it. gSOAP declares a prefix with the
// URI in the entry's "out" field where there is one: the field its own reader
// fills when a reply chooses another URI, and the one the encoding style of
// an encoded message is taken from.
int TgiclientGsoapImpl::DeclareNamespaces(struct soap* soap)
{
    const TgiNamespaces& namespaces = static_cast<TgiclientGsoapImpl*>(soap->user)->namespaces_;
    for (Namespace* entry = soap->local_namespaces; entry && entry->id; ++entry) {
        for (int ns = 0; ns < NsCount; ++ns) {
            if (std::strcmp(entry->id, TgiNamespaces::Prefix(static_cast<TgiNamespace>(ns))) != 0)
                continue;
            const std::string& uri = namespaces.Uri(static_cast<TgiNamespace>(ns));
            if (uri == (entry->out ? entry->out : entry->ns))
                break;
            SOAP_FREE(soap, entry->out);
            entry->out = nullptr;
            if (uri != entry->ns) {
                entry->out = static_cast<char*>(SOAP_MALLOC(soap, uri.size() + 1));
                if (!entry->out)
                    return soap->error = SOAP_EOM;
                std::memcpy(entry->out, uri.c_str(), uri.size() + 1);
            }
            break;
        }
    }
    return SOAP_OK;
}

const std::string& TgiclientGsoapImpl::Sendable(const std::string& text)
{
    std::string fit;
    if (!ReplaceNonXmlChars(text, fit))
        return text;
    replaced_ = true;
    sendable_.push_back(std::move(fit));
    return sendable_.back();
}

soapStringArrayType* TgiclientGsoapImpl::SendableArray(const std::vector<std::string>& texts)
{
    soapStringArrayType* array = NewArray(texts);
    for (int i = 0; i < array->__size; ++i)
        array->__ptr[i] = Sendable(texts[static_cast<std::size_t>(i)]);
    return array;
}

soapStringArrayType* TgiclientGsoapImpl::NewArray(const std::vector<std::string>& texts)
{
    soapStringArrayType* array = soap_new_soapStringArrayType(soap_);
    array->__size = static_cast<int>(texts.size());
    // Never a null table: gSOAP would then leave out the array's type.
    array->__ptr = soap_new_std__string(soap_, texts.empty() ? 1 : array->__size);
    for (int i = 0; i < array->__size; ++i)
        array->__ptr[i] = texts[static_cast<std::size_t>(i)];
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

// gSOAP writes a line feed inside a text as it is; sent as a character
// reference it reaches the server's reader exactly as sent, like a carriage
// return, which gSOAP already sends so. gSOAP hands every piece it writes to
// this filter, in the pass that counts the length as in the one that sends.
// The line feeds it writes itself follow a carriage return or end the XML
// declaration ("?>") within one piece, while a text never holds a raw ">"
// or carriage return (gSOAP escapes both): every other line feed is a text's.
int TgiclientGsoapImpl::EscapeLineFeeds(struct soap* soap, const char** data, std::size_t* length)
{
    const char* s = *data;
    const std::size_t n = *length;
    if (!std::memchr(s, '\n', n))
        return SOAP_OK;
    std::string& escaped = static_cast<TgiclientGsoapImpl*>(soap->user)->escaped_;
    escaped.clear();
    for (std::size_t i = 0; i < n; ++i) {
        if (s[i] == '\n' && (i == 0 || (s[i - 1] != '\r' && s[i - 1] != '>')))
            escaped += "&#xA;";
        else
            escaped += s[i];
    }
    *data = escaped.data();
    *length = escaped.size();
    return SOAP_OK;
}

Tgiclient* CreateSoapTgiClient(const std::string& endpoint, int ioTimeoutSeconds)
{
    return new TgiclientGsoapImpl(endpoint, ioTimeoutSeconds);
}

int SoapTgiClientVersion()
{
    return 301;
}
