#pragma once
// Reading the reply of one of the suite's own operations (gSOAP units only).
#include "soapH.h"

// Does what the generated receive call does, except that namespaces are
// ignored inside the response element only: the member is known by its local
// name whatever prefix or namespace it carries, while the response element
// itself must still lie in the suite's namespace. Any other first element of
// the body is read as a fault, and the call fails.
template <class Response>
int ReceiveVendorReply(struct soap* soap, Response& response, const char* responseTag)
{
    response.soap_default(soap);
    if (soap_begin_recv(soap) || soap_envelope_begin_in(soap) || soap_recv_header(soap) ||
        soap_body_begin_in(soap))
        return soap_closesock(soap);
    if (soap_peek_element(soap) == SOAP_OK && soap_match_tag(soap, soap->tag, responseTag) == SOAP_OK) {
        // The input mode was taken over when the reply began: change the mode in use.
        soap->mode |= SOAP_XML_IGNORENS;
        response.soap_get(soap, responseTag, nullptr);
        soap->mode &= ~SOAP_XML_IGNORENS;
    } else if (soap->error == SOAP_OK) {
        soap->error = SOAP_TAG_MISMATCH;
    }
    if (soap->error)
        return soap_recv_fault(soap, 0);
    if (soap_body_end_in(soap) || soap_envelope_end_in(soap) || soap_end_recv(soap))
        return soap_closesock(soap);
    return soap_closesock(soap);
}
