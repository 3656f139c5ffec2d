#include "tgi/ReceivedReply.h"

#include "soapH.h"

ReceivedReply ReceiveReply(struct soap* soap, std::size_t maxBytes)
{
    ReceivedReply reply;
    if (soap_begin_recv(soap) == SOAP_OK) {
        reply.status = soap->status;
        // The announced length, or 0: chunks or up to the end of the connection.
        const ULONG64 announced = soap->length;
        if (announced <= maxBytes) {
            // What gSOAP's buffer holds past the header, then each next piece;
            // gSOAP undoes chunks, and a server that keeps the connection open
            // after the announced length is not waited for.
            for (;;) {
                reply.body.append(soap->buf + soap->bufidx, soap->buflen - soap->bufidx);
                soap->bufidx = soap->buflen;
                if ((announced && reply.body.size() >= announced) || reply.body.size() > maxBytes || soap_recv(soap))
                    break;
            }
            if (announced) {
                reply.complete = reply.body.size() >= announced;
                if (reply.complete)
                    reply.body.resize(announced);
            } else {
                reply.complete = reply.body.size() <= maxBytes;
            }
            if (reply.body.size() > maxBytes)
                reply.body.clear();
        }
    }
    soap_closesock(soap);
    return reply;
}
