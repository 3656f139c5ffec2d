#pragma once
// The TGI client that sends every operation to the suite's server over SOAP.
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "tgi/TgiNamespaces.h"
#include "tgi/Tgiclient.h"

struct ReplyShape;
struct ReplyPart;
struct soap;

// Replies stay in the client until it ends: one reply may not take more
// than this, whatever a broken server announces or sends, nor its text in
// UTF-8, whatever encoding it declares.
inline constexpr std::size_t kMaxReplyBytes = 16u << 20;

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
    // Writes and posts one request: a generated sending call on the context
    // to the endpoint; gives gSOAP's status.
    using SendRequest = std::function<int(struct soap*, const char*)>;

    // Sends the request and reads the reply's part (reset first) into part.
    Exchanged Exchange(const ReplyShape& shape, ReplyPart& part, const SendRequest& send);
    // text as the request may carry it: each character XML cannot hold
    // becomes U+FFFD. Valid while the current request is written.
    const std::string& Sendable(const std::string& text);
    soapStringArrayType* SendableArray(const std::vector<std::string>& texts);
    // A copy of texts as a string array that lives in the context.
    soapStringArrayType* NewArray(const std::vector<std::string>& texts);
    TgiIdList SplitToList(const std::string& text);
    static std::string VlnvIdText(const Vlnv& vlnv);
    static std::string ParamsText(const TgiParamList& params);
    // gSOAP's hooks: the URIs the replies so far chose, declared in the
    // message being begun; line feeds in texts as character references.
    static int DeclareNamespaces(struct soap* soap);
    static int EscapeLineFeeds(struct soap* soap, const char** data, std::size_t* length);

    struct soap* soap_;  // owns the lists the client hands out
    std::string endpoint_;
    int ioTimeoutSeconds_;
    TgiNamespaces namespaces_;
    std::deque<std::string> sendable_;  // replaced texts of the current request
    std::string escaped_;               // the last piece whose line feeds were escaped
    bool replaced_ = false;             // in the current request
    bool replacementTold_ = false;
    bool broken_ = false;  // an exchange timed out: send nothing more
};
