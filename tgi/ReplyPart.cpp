#include "tgi/ReplyPart.h"

#include "soapH.h"

namespace {

std::string** ReadPart(struct soap* soap, const char* tag, std::string** part)
{
    return soap_in_PointerTostd__string(soap, tag, part, "xsd:string");
}

bool** ReadPart(struct soap* soap, const char* tag, bool** part)
{
    return soap_in_PointerTobool(soap, tag, part, "xsd:boolean");
}

soapStringArrayType** ReadPart(struct soap* soap, const char* tag, soapStringArrayType** part)
{
    return soap_in_PointerTosoapStringArrayType(soap, tag, part, "xsd:string");
}

// The response element, read as the generated readers read it except for the
// part's tag: gSOAP matches a tag with an empty prefix (":name") by its local
// name alone, without looking at the namespace.
template <class T>
int ReadResponseElement(struct soap* soap, const char* responseTag, const std::string& partTag, T*& part)
{
    if (soap_element_begin_in(soap, responseTag, 0, nullptr))
        return soap->error;
    if (!soap->body)
        return SOAP_OK;
    bool read = false;
    for (;;) {
        soap->error = SOAP_TAG_MISMATCH;
        if (!read && ReadPart(soap, partTag.c_str(), &part)) {
            read = true;  // a second one is skipped like any other child
            continue;
        }
        if (soap->error == SOAP_TAG_MISMATCH)
            soap->error = soap_ignore_element(soap);
        if (soap->error == SOAP_NO_TAG)
            break;
        if (soap->error)
            return soap->error;
    }
    return soap_element_end_in(soap, responseTag);
}

template <class T>
int Receive(struct soap* soap, const char* responseTag, const char* partName, T*& part)
{
    part = nullptr;
    if (soap_begin_recv(soap) || soap_envelope_begin_in(soap) || soap_recv_header(soap) ||
        soap_body_begin_in(soap))
        return soap_closesock(soap);
    // Any element would pass for the response: make sure it is not a fault.
    if (!*responseTag && soap_recv_fault(soap, 1))
        return soap->error;
    // Multi-reference values (SOAP encoding) follow the response element.
    if (ReadResponseElement(soap, responseTag, std::string(":") + partName, part) == SOAP_OK)
        soap_getindependent(soap);
    if (soap->error)
        return soap_recv_fault(soap, 0);  // a fault in the response's place
    if (soap_body_end_in(soap) || soap_envelope_end_in(soap) || soap_end_recv(soap))
        return soap_closesock(soap);
    return soap_closesock(soap);
}

}  // namespace

int ReceiveReplyPart(struct soap* soap, const char* responseTag, const char* partName, std::string*& part)
{
    return Receive(soap, responseTag, partName, part);
}

int ReceiveReplyPart(struct soap* soap, const char* responseTag, const char* partName, bool*& part)
{
    return Receive(soap, responseTag, partName, part);
}

int ReceiveReplyPart(struct soap* soap, const char* responseTag, const char* partName,
                     soapStringArrayType*& part)
{
    return Receive(soap, responseTag, partName, part);
}
