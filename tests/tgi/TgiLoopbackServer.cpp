/*
 * A TGI server on the loopback address, driven by gSOAP on a worker thread: Serve accepts one
 * connection at a time and hands it to the generated soap_serve, whose handlers turn their
 * arguments into texts with Arg and call LoopbackAnswer. LoopbackAnswer reaches this object
 * through soap->user and calls Answer. Answer records the call and builds its reply from a fixed
 * instance, its component and the parameter list. ReplyText, ReplyFlag and ReplyList turn that
 * reply into parts allocated in the soap context. The parameter and call lists are shared between
 * the caller's thread and the worker, so every access goes through mutex_.
 */
#include "TgiLoopbackServer.h"

#include <sys/socket.h>
#include <netinet/in.h>

#include <atomic>
#include <thread>

#include "TgiLoopbackAnswer.h"

namespace TgiServer {
#include "Tgi.nsmap"
}

const char* const kLoopbackDesign = "design-1";
const char* const kLoopbackInstance = "fir_0";

namespace {

const char* const kInstanceId = "ci-1";
const char* const kComponentId = "comp-1";
// Returned as a four-element list by both VLNV operations, for the instance and for its component.
const std::vector<std::string> kVlnv = {"Varrow", "TapvaneLib", "Tapvane", "2.1"};

// The separator goes only between texts: {"a","b"} with "," gives "a,b", and an empty list gives
// an empty text.
std::string Join(const std::vector<std::string>& texts, const char* separator)
{
    std::string joined;
    for (std::size_t i = 0; i < texts.size(); ++i)
        joined += (i ? separator : "") + texts[i];
    return joined;
}

}  // namespace

// Kept out of the header so that it needs no gSOAP types; the destructor frees the context it
// holds after the thread has ended.
struct TgiLoopbackServer::Worker {
    struct soap* soap = nullptr;
    std::thread thread;
    std::atomic<bool> stop{false};
};

TgiLoopbackServer::TgiLoopbackServer(int port) : worker_(new Worker)
{
    struct soap* soap = soap_new1(SOAP_C_UTFSTRING);
    worker_->soap = soap;
    soap_set_namespaces(soap, TgiServer::namespaces);
    // LoopbackAnswer reads this pointer to find the server, so it has to be set before the thread
    // starts serving.
    soap->user = this;
    soap->bind_flags = SO_REUSEADDR;
    soap->socket_flags = MSG_NOSIGNAL;
    // The serve loop wakes at least this often, so the destructor's join waits about one time-out
    // plus any request in progress.
    soap->accept_timeout = -50000;  // 50 ms, to notice the end
    soap->send_timeout = soap->recv_timeout = 5;
    // On a failed bind, port_ stays 0 and no thread starts, so Running() is false and the
    // destructor skips the join.
    if (!soap_valid_socket(soap_bind(soap, "127.0.0.1", port, 64)))
        return;
    sockaddr_in address{};
    socklen_t length = sizeof address;
    // For port 0 the kernel picks the port, and only getsockname tells which one it is.
    if (getsockname(soap->master, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return;
    port_ = ntohs(address.sin_port);
    // Started last, so the worker never sees a half-set context or an unset port_.
    worker_->thread = std::thread([this] { Serve(); });
}

TgiLoopbackServer::~TgiLoopbackServer()
{
    worker_->stop = true;
    if (worker_->thread.joinable())
        worker_->thread.join();
    // Only after the join, because the worker uses the context until it returns.
    soap_destroy(worker_->soap);
    soap_end(worker_->soap);
    soap_free(worker_->soap);
}

void TgiLoopbackServer::Serve()
{
    struct soap* soap = worker_->soap;
    while (!worker_->stop) {
        if (!soap_valid_socket(soap_accept(soap)))
            continue;  // time-out: look at the stop flag again
        TgiServer::soap_serve(soap);
        // Frees the reply parts the Reply helpers allocated for this request, so memory does not
        // grow from one request to the next.
        soap_destroy(soap);
        soap_end(soap);
    }
}

std::string TgiLoopbackServer::Endpoint() const
{
    return "http://127.0.0.1:" + std::to_string(port_) + "/tgi";
}

void TgiLoopbackServer::AddParameter(const std::string& name, const std::string& value)
{
    std::lock_guard<std::mutex> lock(mutex_);
    parameters_.push_back({name, value});
}

std::string TgiLoopbackServer::ValueOf(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    for (const Parameter& parameter : parameters_)
        if (parameter.name == name)
            return parameter.value;
    return std::string();
}

std::vector<TgiLoopbackServer::Call> TgiLoopbackServer::Calls() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
}

// Called only under mutex_ from Answer. An id is "mp" plus a decimal index, and the check against
// to_string rejects "mp01", "mp+1" or "mp2x", so each parameter has exactly one id. With three
// parameters, "mp2" finds the last one and "mp3" finds nothing.
TgiLoopbackServer::Parameter* TgiLoopbackServer::Find(const std::string& id)
{
    if (id.compare(0, 2, "mp") != 0 || id.size() < 3)
        return nullptr;
    const std::size_t index = std::strtoul(id.c_str() + 2, nullptr, 10);
    return index < parameters_.size() && id == "mp" + std::to_string(index) ? &parameters_[index] : nullptr;
}

std::vector<std::string> TgiLoopbackServer::Answer(const std::string& operation, char resultKind,
                                                   const std::vector<std::string>& args)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Every call is recorded, the unknown ones too, before it is answered.
    calls_.push_back({operation, args});
    // Missing arguments read as empty text, so a short argument list never indexes out of range.
    const auto arg = [&args](std::size_t i) { return i < args.size() ? args[i] : std::string(); };

    // An unknown design or instance gets an empty answer, which the Reply helpers send as an
    // absent part.
    if (operation == "getComponentInstanceID")
        return arg(0) == kLoopbackDesign && arg(1) == kLoopbackInstance ? std::vector<std::string>{kInstanceId}
                                                                         : std::vector<std::string>{};
    if (operation == "getComponentInstanceComponentID")
        return arg(0) == kInstanceId ? std::vector<std::string>{kComponentId} : std::vector<std::string>{};
    if (operation == "getComponentInstanceVLNV")
        return arg(0) == kInstanceId ? kVlnv : std::vector<std::string>{};
    if (operation == "getComponentVLNV")
        return arg(0) == kComponentId ? kVlnv : std::vector<std::string>{};
    // One id per parameter, in the order they were added.
    if (operation == "getComponentModelParameterIDs") {
        std::vector<std::string> ids;
        if (arg(0) == kComponentId)
            for (std::size_t i = 0; i < parameters_.size(); ++i)
                ids.push_back("mp" + std::to_string(i));
        return ids;
    }
    if (operation == "getValueAttribute") {
        const Parameter* parameter = Find(arg(0));
        return parameter && arg(1) == "spirit:name" ? std::vector<std::string>{parameter->name}
                                                    : std::vector<std::string>{};
    }
    if (operation == "getValue") {
        const Parameter* parameter = Find(arg(0));
        return parameter ? std::vector<std::string>{parameter->value} : std::vector<std::string>{};
    }
    if (operation == "setValue") {
        Parameter* parameter = Find(arg(0));
        if (parameter)
            parameter->value = arg(1);
        // An unknown id leaves every value unchanged and answers "false".
        return {parameter ? "true" : "false"};
    }
    if (operation == "vzrTGIExtinvokeGenerator")
        return {"Warning: built " + arg(0)};
    if (operation == "vzrTGIExtaddFile")
        return {"1"};

    // Everything else echoes its arguments, so that their order shows.
    switch (resultKind) {
    case 'F':
        return {"true"};
    case 'I': {
        std::size_t length = 0;
        for (const std::string& a : args)
            length += a.size();
        return {std::to_string(length)};
    }
    case 'L': {
        std::vector<std::string> list{operation};
        list.insert(list.end(), args.begin(), args.end());
        return list;
    }
    default:
        return {operation + "(" + Join(args, ",") + ")"};
    }
}

namespace TgiServer {

std::vector<std::string> LoopbackAnswer(struct soap* soap, const char* operation, char resultKind,
                                        const std::vector<std::string>& args)
{
    return static_cast<TgiLoopbackServer*>(soap->user)->Answer(operation, resultKind, args);
}

std::string Arg(struct soap*, const std::string& text)
{
    return text;
}

std::string Arg(struct soap*, bool flag)
{
    return flag ? "true" : "false";
}

std::string Arg(struct soap*, const soapStringArrayType* list)
{
    // A null list reads "null", so it stays distinct from an empty list, which reads "[]".
    if (!list)
        return "null";
    std::vector<std::string> texts;
    // A null element pointer counts as no elements, whatever __size says.
    for (int i = 0; list->__ptr && i < list->__size; ++i)
        texts.push_back(list->__ptr[i]);
    return "[" + Join(texts, ",") + "]";
}

std::string Arg(struct soap* soap, ns3__apiFailureMode mode)
{
    return soap_ns3__apiFailureMode2s(soap, mode);
}

std::string* ReplyText(struct soap* soap, const std::vector<std::string>& answer)
{
    // An empty answer leaves the part absent.
    if (answer.empty())
        return nullptr;
    std::string* text = soap_new_std__string(soap);
    *text = Join(answer, ";");
    return text;
}

bool* ReplyFlag(struct soap* soap, const std::vector<std::string>& answer)
{
    if (answer.empty())
        return nullptr;
    bool* flag = static_cast<bool*>(soap_malloc(soap, sizeof(bool)));
    *flag = answer.front() == "true";
    return flag;
}

soapStringArrayType* ReplyList(struct soap* soap, const std::vector<std::string>& answer)
{
    // Unlike the other helpers, this one never returns null: an empty answer gives a list of size
    // 0 with no element array.
    soapStringArrayType* list = soap_new_soapStringArrayType(soap);
    list->__size = static_cast<int>(answer.size());
    list->__ptr = answer.empty() ? nullptr : soap_new_std__string(soap, list->__size);
    for (int i = 0; i < list->__size; ++i)
        list->__ptr[i] = answer[i];
    return list;
}

}  // namespace TgiServer
