#include "tgi/VendorReply.h"

#include "soapH.h"

namespace {

// The response element, read as the generated reader reads it except for the
// member's tag: gSOAP matches a tag with an empty prefix (":name") by local
// name alone, without looking at the namespace.
int ReadResponseElement(struct soap* soap, std::string*& member, const char* responseTag,
                        const std::string& memberTag)
{
    if (soap_element_begin_in(soap, responseTag, 0, nullptr))
        return soap->error;
    if (!soap->body)
        return SOAP_OK;
    bool read = false;
    for (;;) {
        soap->error = SOAP_TAG_MISMATCH;
        if (!read && soap_in_PointerTostd__string(soap, memberTag.c_str(), &member, "xsd:string")) {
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

}  // namespace

int ReceiveVendorReply(struct soap* soap, std::string*& member, const char* responseTag,
                       const char* memberName)
{
    member = nullptr;
    if (soap_begin_recv(soap) || soap_envelope_begin_in(soap) || soap_recv_header(soap) ||
        soap_body_begin_in(soap))
        return soap_closesock(soap);
    if (ReadResponseElement(soap, member, responseTag, std::string(":") + memberName) == SOAP_OK)
        soap_getindependent(soap);
    if (soap->error)
        return soap_recv_fault(soap, 0);  // also reads a fault in the response's place
    if (soap_body_end_in(soap) || soap_envelope_end_in(soap) || soap_end_recv(soap))
        return soap_closesock(soap);
    return soap_closesock(soap);
}
