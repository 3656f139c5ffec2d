#!/usr/bin/env python3
"""An independent SOAP peer for the TGI client tests (standard library only).

  tgi_peer.py LOGDIR [SUITE]

Listens on 127.0.0.1 on a port the system picks, prints that port on one line,
then serves one request per connection (each in a thread): it stores each request's raw bytes as
LOGDIR/NNN.req and answers with the canned reply named by the request path
("POST /fault" gets the fault; "POST /silent" gets silence; "POST /trickle"
a reply sent a byte at a time; "POST /linger" a reply after which the
connection stays open). It ends when its standard input closes (the
test, or the test process, went away) or after a minute without requests.

Every request is also logged decoded, one line each in LOGDIR/calls.log: the
operation and its arguments' texts, separated by tabs. Given SUITE, a JSON
file {"designID", "instanceName", "instanceID", "componentID", "instanceVLNV",
"componentVLNV", "parameters": [[id, name, value], ...]}, the peer plays the
design suite for requests on "POST /suite": it serves the instance and
component lookups, the VLNV lists and the model parameters from that table,
and setValue changes it.
"""
import json
import os
import socket
import sys
import threading
import time
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

ENVELOPE_NS = ('xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/" '
               'xmlns:SOAP-ENC="http://schemas.xmlsoap.org/soap/encoding/" '
               'xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" '
               'xmlns:xsd="http://www.w3.org/2001/XMLSchema" '
               'xmlns:ns2="urn:spirit:tgi" xmlns:ns4="Vzrext"')


DECLARATION = '<?xml version="1.0" encoding="UTF-8"?>\n'


def envelope(body, header="", prolog=DECLARATION):
    return ('%s<SOAP-ENV:Envelope %s>%s<SOAP-ENV:Body>%s'
            '</SOAP-ENV:Body></SOAP-ENV:Envelope>\n' % (prolog, ENVELOPE_NS, header, body))


def response(op, content, element=None, header="", prolog=DECLARATION):
    """The response element of op holding content."""
    name = element or ("%s:%sResponse" % ("ns4" if op.startswith("vzrTGIExt") else "ns2", op))
    return envelope("<%s>%s</%s>" % (name, content, name.split(" ")[0]), header, prolog)


def header(attributes):
    return '<SOAP-ENV:Header><x:trace xmlns:x="urn:x" %s>t</x:trace></SOAP-ENV:Header>' % attributes


def http(body, status="200 OK"):
    """body as it stands, or a text as UTF-8 (lone surrogates from \\udc80 to
    \\udcff stand for the bytes 0x80 to 0xff, which UTF-8 cannot be)."""
    data = body if isinstance(body, bytes) else body.encode("utf-8", "surrogateescape")
    return (("HTTP/1.1 %s\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: %d\r\n"
             "Connection: close\r\n\r\n") % (status, len(data))).encode("ascii") + data


def truncated(body, cut_after):
    """Announces the whole body but sends it only up to and with cut_after."""
    data = body.encode("utf-8")
    end = data.index(cut_after.encode("utf-8")) + len(cut_after)
    head = ("HTTP/1.1 200 OK\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: %d\r\n"
            "Connection: close\r\n\r\n") % len(data)
    return head.encode("ascii") + data[:end]


FAULT = envelope('<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode>'
                 '<faultstring>refused</faultstring></SOAP-ENV:Fault>')

ARRAY = 'xsi:type="SOAP-ENC:Array" SOAP-ENC:arrayType="xsd:string[%d]"'

# The reply part of the operations that the "text/NAME", "piece/NAME" and "typed"
# cases fill.
PART = {"getValue": "value", "getAddressSpaceWidth": "width", "getComponentModelParameterIDs": "parameterIDs",
        "vzrTGIExtinvokeGenerator": "pStatus", "vzrTGIExtRenameTopLevelPort": "pRetStatus",
        "vzrTGIExtRemoveTopLevelPort": "pReturnValue"}

# Raw reply texts by name ("POST /text/NAME"): each goes into the part, or
# into the one item of a list part.
TEXTS = {
    "ref-long-decimal": "[&#128512;]",
    "ref-leading-zeros": "[&#0000065;&#x0000000042;]",
    "ref-hex-max": "[&#x10FFFF;]",
    "line-ends": "a&#xD;&#xA;b\r\nc\rd",
    "cdata": "[<![CDATA[<x>&amp;]]>]",
    "long": "[" + "&amp;\u00fc" * 3000 + "]",
    "ref-zero": "[&#0;]",
    "ref-undefined": "[&foo;]",
    "ref-surrogate": "[&#xD800;]",
    "ref-beyond": "[&#x110000;]",
    "ref-control": "[&#1;]",
    "ref-capital-x": "[&#X41;]",
    "ref-no-digits": "[&#;]",
    "ref-unended": "[&#65 ]",
    "raw-control": "[\x01]",
    "ref-nonchar-fffe": "[&#xFFFE;]",
    "ref-nonchar-ffff": "[&#xFFFF;]",
    "raw-nonchar": "[\ufffe]",
    "element": "a<b>c</b>d",
    "cdata-line-ends": "[<![CDATA[a\r\nb\rc]]>]",
    # A CR at the end of one section and an LF at the start of the next are two line ends.
    "cdata-sections-line-ends": "[<![CDATA[a\r]]><![CDATA[\nb]]>]",
    # Longer than the pieces the parser hands a section over in, the first of
    # which ends between a CR and its LF.
    "cdata-long-line-ends": "[<![CDATA[" + ("x" * 299 + "\r\n") * 40 + "]]>]",
    "cdata-overlong-2": "[<![CDATA[\udcc1\udc88]]>]",
    "cdata-overlong-3": "[<![CDATA[\udce0\udc80\udcbc]]>]",
}


def text_reply(op, name):
    part = PART.get(op, "value")
    if part == "parameterIDs":
        return response(op, '<%s %s><item>%s</item></%s>' % (part, ARRAY % 1, TEXTS[name], part))
    return response(op, "<%s>%s</%s>" % (part, TEXTS[name], part))


# Pieces by name ("POST /piece/NAME"): what stands before the envelope (in
# place of the XML declaration) and what stands in the response element
# before the part, which holds 7. Some make the reply ill-formed, their
# twins do not.
PIECES = {
    "comment-unended": (DECLARATION, "<!-->"),
    "comment-holding-gt": (DECLARATION, "<!-->-->"),
    "comment-dashes": (DECLARATION, "<!-- a -- b -->"),
    "comment-single-dashes": (DECLARATION, "<!-- a - b -->"),
    "comment-control": (DECLARATION, "<!-- \x01 -->"),
    "pi-control": (DECLARATION, "<?pi \x01?>"),
    "pi-dashes": (DECLARATION, "<?pi a -- b?>"),
    "declaration-inside": (DECLARATION, '<?xml version="1.0"?>'),
    "namespace-twice": (DECLARATION, '<x:e xmlns:x="urn:x" xmlns:x="urn:x"/>'),
    "default-namespace-twice": (DECLARATION, '<e xmlns="urn:x" xmlns="urn:x"/>'),
    "namespace-redeclared-inside": (DECLARATION, '<x:e xmlns:x="urn:x"><x:f xmlns:x="urn:x"/></x:e>'),
    "namespace-name-no-uri": (DECLARATION, '<x:e xmlns:x="a b\u00e9"/>'),
    "attribute-twice-expanded": (DECLARATION, '<e xmlns:a="urn:a" xmlns:b="urn:a" a:n="1" b:n="2"/>'),
    "attribute-same-local": (DECLARATION, '<e xmlns:a="urn:a" xmlns:b="urn:b" a:n="1" b:n="2"/>'),
    "xml-prefix-bound": (DECLARATION, '<e xmlns:xml="urn:x"/>'),
    "xml-prefix-own-uri": (DECLARATION, '<e xmlns:xml="http://www.w3.org/XML/1998/namespace" xml:lang="en"/>'),
    "xml-uri-bound": (DECLARATION, '<e xmlns:x="http://www.w3.org/XML/1998/namespace"/>'),
    "xmlns-prefix-bound": (DECLARATION, '<e xmlns:xmlns="urn:x"/>'),
    "name-bang": (DECLARATION, "<e!/>"),
    "name-times": (DECLARATION, '<e a\u00d7="1"/>'),
    "name-characters": (DECLARATION, '<e-f.g_h\u00e9 a\u00b7b="1"/>'),
    "cdata-end-in-text": (DECLARATION, "a]]>b"),
    "brackets-in-text": (DECLARATION, "a]]b]>c]]&gt;"),
    "doctype": (DECLARATION + '<!DOCTYPE SOAP-ENV:Envelope [<!ENTITY e "x">]>', "&e;"),
    "doctype-external": (DECLARATION + '<!DOCTYPE SOAP-ENV:Envelope SYSTEM "http://127.0.0.1:9/e.dtd">', ""),
    "encoding-unconvertible": ('<?xml version="1.0" encoding="ISO-2022-JP"?>\n', "\x1b$B\u00e9"),
}


UTF16_DECLARATION = '\ufeff<?xml version="1.0" encoding="UTF-16"?>\n'

# Bytes after the envelope, by name ("POST /piece/NAME" too): the prolog, the
# codec of prolog and envelope, and the bytes that follow. Some make the reply
# ill-formed, their twins do not.
AFTER_ROOT = {
    "after-root-comment": (DECLARATION, "ascii", b"<!-- c -->\n"),
    "after-root-unconvertible-arabic": ('<?xml version="1.0" encoding="ISO-8859-6"?>\n', "ascii",
                                        b"\xff<second/>junk"),
    "after-root-arabic": ('<?xml version="1.0" encoding="ISO-8859-6"?>\n', "ascii", b"<!-- \xc7 -->"),
    "after-root-unconvertible-ascii": ('<?xml version="1.0" encoding="US-ASCII"?>\n', "ascii",
                                       b"\xff<second/>junk"),
    "after-root-unconvertible-sjis": ('<?xml version="1.0" encoding="Shift_JIS"?>\n', "ascii",
                                      b"\xff<second/>junk"),
    "after-root-sjis": ('<?xml version="1.0" encoding="Shift_JIS"?>\n', "ascii", b"<!-- \x82\xa0 -->"),
    "after-root-utf16-space": (UTF16_DECLARATION, "utf-16-le", " ".encode("utf-16-le")),
    "after-root-utf16-partial-unit": (UTF16_DECLARATION, "utf-16-le", b" "),
    "after-root-utf16-lone-surrogate": (UTF16_DECLARATION, "utf-16-le",
                                        "\ud800".encode("utf-16-le", "surrogatepass")),
}


def piece_reply(op, name):
    if name in AFTER_ROOT:
        prolog, codec, after = AFTER_ROOT[name]
        piece = ""
    else:
        prolog, piece = PIECES[name]
    part = PART.get(op, "value")
    if part == "parameterIDs":
        reply = response(op, '%s<%s %s><item>7</item></%s>' % (piece, part, ARRAY % 1, part), prolog=prolog)
    else:
        reply = response(op, "%s<%s>7</%s>" % (piece, part, part), prolog=prolog)
    return reply.rstrip("\n").encode(codec) + after if name in AFTER_ROOT else reply


# Other URIs for the envelope, encoding and schema prefixes: SOAP 1.2 and the
# schema of 1999.
OTHER_URIS = [("http://schemas.xmlsoap.org/soap/envelope/", "http://www.w3.org/2003/05/soap-envelope"),
              ("http://schemas.xmlsoap.org/soap/encoding/", "http://www.w3.org/2003/05/soap-encoding"),
              ("http://www.w3.org/2001/XMLSchema-instance", "http://www.w3.org/1999/XMLSchema-instance"),
              ("http://www.w3.org/2001/XMLSchema\"", "http://www.w3.org/1999/XMLSchema\"")]


def crowded():
    return " ".join('a%d=""' % i for i in range(400000))


def crowded_behind(encoding):
    """The crowded getValue reply whose first 90 bytes (what libxml2 2.9 reads
    as the first bytes tell) are UTF-16 declaring encoding, the rest single
    bytes: a comment there holds U+2722, two quotes in single bytes."""
    head = ('<?xml version="1.0" encoding="%s"?><!--\u2722-->' % encoding).ljust(45, "\n")
    assert len(head) == 45
    rest = response("getValue", "<value %s>7</value>" % crowded(), prolog="")
    return http(head.encode("utf-16-le") + rest.encode("ascii"))


def declared_as(op, encoding, value):
    """getValue answered in encoding (as its declaration names it) with the
    bytes value as its value; everything else as usual."""
    if op != "getValue":
        return http(response(op, "<value>after</value>"))
    reply = response(op, "<value>@</value>", prolog='<?xml version="1.0" encoding="%s"?>\n' % encoding)
    head, _, tail = reply.partition("@")
    return http(head.encode("ascii") + value + tail.encode("ascii"))


# Tamil words, 150 times; TSCII_WORDS are the same in TSCII (which Python has
# no codec for).
TAMIL_WORDS = "\u0ba4\u0bae\u0bbf\u0bb4\u0bcd \u0b95\u0bcd\u0bb7\u0bc7\u0ba4\u0bcd\u0ba4\u0bbf\u0bb0\u0bae\u0bcd "
TSCII_WORDS = b"\xbe\xc1\xa2\xfa \x87\xa7\xf2\xbe\xa2\xc3\xf5 "
TAMIL_REPEATS = 150
# U+304B U+309A, a pair JIS X 0213 writes as one character, amid kana.
KAPA = "\u304b\u304b\u309a\u304b"


def other_uris(reply):
    for standard, other in OTHER_URIS:
        reply = reply.replace(standard, other)
    return reply

# Reply cases by request path; each gets the operation named in the request.
CASES = {
    "ok": lambda op: http(response(op, "")),
    "fault": lambda op: http(FAULT, "500 Internal Server Error"),
    "notfound": lambda op: http("<html>no</html>", "404 Not Found"),
    "close": lambda op: b"",
    "malformed": lambda op: http(response(op, "<value>abc</valu>")),
    "truncated-before": lambda op: truncated(response(op, "<value>lost</value>"), "<val"),
    "truncated-after": lambda op: truncated(response(op, "<value>kept</value><more>x</more>"), "</value>"),
    "value-text": lambda op: http(response(op, "<value>h&#233;llo &amp; &lt;tag&gt; \u00fcn\u00ef \u20ac</value>")),
    "value-renamed": lambda op: http(response(op, "<value>renamed</value>", "ns2:otherResponse")),
    "value-other-ns": lambda op: http(response(
        op, "<value>elsewhere</value>", 'y:%sResponse xmlns:y="urn:not-tgi"' % op)),
    "typed-int": lambda op: http(response(op, '<{0} xsi:type="xsd:int">7</{0}>'.format(PART.get(op, "value")))),
    "typed-string": lambda op: http(response(
        op, '<{0} xsi:type="xsd:string">warning 7</{0}>'.format(PART.get(op, "value")))),
    # getValue is answered with other namespace URIs, everything else as usual.
    "other-uris": lambda op: http(other_uris(response(op, "<value>v</value>")) if op == "getValue"
                                  else response(op, "<value>std</value>")),
    "header": lambda op: http(response(op, "<value>after header</value>", header=header(""))),
    "header-must": lambda op: http(response(op, "<value>after header</value>",
                                            header=header('SOAP-ENV:mustUnderstand="1"'))),
    "soap12": lambda op: http(response(op, "<value>v12</value>").replace(
        "http://schemas.xmlsoap.org/soap/envelope/", "http://www.w3.org/2003/05/soap-envelope")),
    "value-nil": lambda op: http(response(op, '<value xsi:nil="true"/>')),
    "value-empty": lambda op: http(response(op, "<value></value>")),
    "width-big": lambda op: http(response(op, "<width>99999999999</width>")),
    "width-negbig": lambda op: http(response(op, "<width>-99999999999</width>")),
    "width-int": lambda op: http(response(op, '<width xsi:type="xsd:int">12</width>')),
    "range-string": lambda op: http(response(op, '<range xsi:type="xsd:string">0x100</range>')),
    "width-text": lambda op: http(response(op, "<width> -7abc</width>")),
    "list": lambda op: http(response(op, '<parameterIDs %s><item>p1</item><item xsi:nil="true"/>'
                                         '<item>p&amp;3</item></parameterIDs>' % (ARRAY % 3))),
    "list-huge": lambda op: http(response(op, '<parameterIDs %s><item>only</item></parameterIDs>'
                                              % (ARRAY % 2000000000))),
    "list-multiref": lambda op: http(envelope(
        '<ns2:%sResponse><parameterIDs href="#a1"/></ns2:%sResponse><ids id="a1" %s><item>h1</item>'
        '<item>h2</item></ids>' % (op, op, ARRAY % 2))),
    "parts-prefixed": lambda op: http(response(
        op, '<ns2:value>q</ns2:value><ns2:parameterIDs %s><item>a</item></ns2:parameterIDs>'
            '<ns2:status>true</ns2:status>' % (ARRAY % 1))),
    "part-own-ns": lambda op: http(response(op, '<x:value xmlns:x="urn:x">q</x:value>')),
    "part-after-others": lambda op: http(response(
        op, '<x:extra xmlns:x="urn:x"><y>e</y></x:extra><ns2:other>o</ns2:other><value>q</value>')),
    "part-after-envelope-child": lambda op: http(response(op, "<SOAP-ENV:extra>e</SOAP-ENV:extra><value>q</value>")),
    "list-nil": lambda op: http(response(op, '<parameterIDs xsi:nil="true"/>')),
    "status-true": lambda op: http(response(op, "<status>true</status>")),
    "status-one": lambda op: http(response(op, "<status>1</status>")),
    "pstatus-warning": lambda op: http(response(op, "<pStatus>WARNING: low</pStatus>")),
    "pstatus-prefixed": lambda op: http(response(op, "<ns4:pStatus>Errors: 2</ns4:pStatus>")),
    "pstatus-own-ns": lambda op: http(response(op, '<x:pStatus xmlns:x="urn:other">Errors: 2</x:pStatus>')),
    "pstatus-two": lambda op: http(response(op, "<pStatus>first</pStatus><pStatus>second</pStatus>")),
    "pstatus-after-others": lambda op: http(response(
        op, '<x:extra xmlns:x="urn:x"><y>e</y></x:extra><ns4:other>o</ns4:other><pStatus>warning z</pStatus>')),
    "pstatus-after-envelope-child": lambda op: http(response(
        op, "<SOAP-ENV:extra>e</SOAP-ENV:extra><pStatus>warning</pStatus>")),
    "pstatus-nil": lambda op: http(response(op, '<pStatus xsi:nil="true"/>')),
    "pstatus-default-ns": lambda op: http(response(
        op, "<pStatus>warning x</pStatus>", '%sResponse xmlns="Vzrext"' % op)),
    "pstatus-other-ns": lambda op: http(response(
        op, "<pStatus>warning y</pStatus>", 'y:%sResponse xmlns:y="urn:not-vzrext"' % op)),
    "flag-true": lambda op: http(response(op, "<pReturnValue>true</pReturnValue>")),
    "flag-capital": lambda op: http(response(op, "<pReturnValue>True</pReturnValue>")),
    "flag-blank": lambda op: http(response(op, "<pReturnValue>true </pReturnValue>")),
    "split": lambda op: http(response(op, "<pReturnValue>;a;;b;</pReturnValue>")),
    "value-other-part": lambda op: http(response(op, "<other>x</other>")),
    "value-huge": lambda op: http(response(op, "<value>%s</value>" % ("x" * (17 << 20)))),
    # getValue is answered with a value element of 400,000 attributes (4.3 MB),
    # everything else as usual.
    "crowded": lambda op: http(response(op, "<value %s>7</value>" % crowded() if op == "getValue"
                                        else "<value>after</value>")),
    # The same behind first bytes that contradict the declaration.
    "crowded-utf16-latin1": lambda op: (crowded_behind("L1") if op == "getValue"
                                        else http(response(op, "<value>after</value>"))),
    "crowded-utf16-utf7": lambda op: (crowded_behind("UTF7") if op == "getValue"
                                      else http(response(op, "<value>after</value>"))),
    # Replies whose text in UTF-8 is 18 MiB and 12 MiB: one byte 0x80 of
    # KOI8-R is U+2500, 3 bytes in UTF-8.
    "koi8-6mib": lambda op: declared_as(op, "KOI8-R", b"\x80" * (6 << 20)),
    "koi8-4mib": lambda op: declared_as(op, "KOI8-R", b"\x80" * (4 << 20)),
    # Small replies in encodings whose converter in glibc changes the text,
    # and Tamil in UTF-8.
    "tamil-tscii": lambda op: declared_as(op, "TSCII", TSCII_WORDS * TAMIL_REPEATS),
    "tamil-utf8": lambda op: declared_as(op, "UTF-8", (TAMIL_WORDS * TAMIL_REPEATS).encode("utf-8")),
    "kapa-euc-jisx0213": lambda op: declared_as(op, "EUC-JISX0213", KAPA.encode("euc_jisx0213")),
    "kapa-shift-jisx0213": lambda op: declared_as(op, "Shift_JISX0213", KAPA.encode("shift_jisx0213")),
    # getValue is answered with an envelope namespace whose name holds "&".
    "uri-ampersand": lambda op: http(response(op, "<value>v</value>").replace(
        "http://schemas.xmlsoap.org/soap/envelope/", "http://www.w3.org/2003/05&amp;x/soap-envelope")
        if op == "getValue" else response(op, "<value>std</value>")),
}


def arguments_of(request):
    """The operation and its arguments' texts (a list's items joined by ",")."""
    body = request.partition(b"\r\n\r\n")[2]
    try:
        root = ET.fromstring(body)
    except ET.ParseError:
        return operation_of(request), []
    local = lambda tag: tag.split("}")[-1]
    for element in root.iter():
        if local(element.tag) == "Body" and len(element):
            call = element[0]
            args = []
            for part in call:
                items = list(part)
                args.append(",".join(i.text or "" for i in items) if items else part.text or "")
            return local(call.tag), args
    return operation_of(request), []


class Suite:
    """The design suite's answers from a table of model parameters."""

    def __init__(self, path):
        with open(path, encoding="utf-8") as f:
            table = json.load(f)
        self.table, self.lock = table, threading.Lock()
        self.parameters = [list(p) for p in table.get("parameters", [])]

    def find(self, pid):
        return next((p for p in self.parameters if p[0] == pid), None)

    def answer(self, op, args):
        arg = lambda i: args[i] if i < len(args) else ""
        text = lambda part, value: "<%s>%s</%s>" % (part, escape(value), part)
        listed = lambda part, values: "<%s %s>%s</%s>" % (
            part, ARRAY % len(values), "".join(text("item", v) for v in values), part)
        t = self.table
        with self.lock:
            if op == "init":
                return text("status", "true")
            if op == "end":
                return text("de_status", "0")
            if op == "getComponentInstanceID":
                known = [arg(0), arg(1)] == [t.get("designID"), t.get("instanceName")]
                return text("componentInstanceID", t.get("instanceID", "") if known else "")
            if op == "getComponentInstanceComponentID":
                known = arg(0) == t.get("instanceID")
                return text("componentID", t.get("componentID", "") if known else "")
            if op == "getComponentInstanceVLNV":
                return listed("vlnvValue", t.get("instanceVLNV", []) if arg(0) == t.get("instanceID") else [])
            if op == "getComponentVLNV":
                return listed("vlnvValue", t.get("componentVLNV", []) if arg(0) == t.get("componentID") else [])
            if op == "getComponentModelParameterIDs":
                known = arg(0) == t.get("componentID")
                return listed("parameterIDs", [p[0] for p in self.parameters] if known else [])
            p = self.find(arg(0))
            if op == "getValueAttribute":
                return text("value", p[1] if p and arg(1) == "spirit:name" else "")
            if op == "getValue":
                return text("value", p[2] if p else "")
            if op == "setValue":
                if p:
                    p[2] = arg(1)
                return text("status", "true" if p else "false")
            return ""


def read_request(conn):
    data = b""
    while b"\r\n\r\n" not in data:
        chunk = conn.recv(65536)
        if not chunk:
            return data
        data += chunk
    head, _, body = data.partition(b"\r\n\r\n")
    length = 0
    for line in head.split(b"\r\n")[1:]:
        key, _, value = line.partition(b":")
        if key.strip().lower() == b"content-length":
            length = int(value.strip())
    while len(body) < length:
        chunk = conn.recv(65536)
        if not chunk:
            break
        body += chunk
    return head + b"\r\n\r\n" + body


def operation_of(request):
    """The local name of the body's first element."""
    body = request.partition(b"<SOAP-ENV:Body")[2].partition(b">")[2]
    start = body.find(b"<")
    if start < 0:
        return ""
    name = body[start + 1:].split(b">")[0].split(b" ")[0].rstrip(b"/")
    return name.split(b":")[-1].decode("utf-8", "replace")


class Log:
    """Numbers and stores the requests; connections are served in threads."""

    def __init__(self, logdir):
        self.logdir, self.count, self.lock = logdir, 0, threading.Lock()
        self.suite = None

    def calls(self, op, args):
        with self.lock:
            with open(os.path.join(self.logdir, "calls.log"), "a", encoding="utf-8") as f:
                f.write("\t".join([op] + args) + "\n")

    def store(self, request):
        with self.lock:
            self.count += 1
            with open(os.path.join(self.logdir, "%03d.req" % self.count), "wb") as f:
                f.write(request)


def handle(conn, log):
    with conn:
        conn.settimeout(5)
        try:
            request = read_request(conn)
            log.store(request)
            path = request.split(b" ")[1].decode("ascii", "replace").strip("/") if b" " in request else ""
            op = operation_of(request)
            call, args = arguments_of(request)
            log.calls(call, args)
            if path == "suite" and log.suite:
                conn.sendall(http(response(call, log.suite.answer(call, args))))
                return
            if path == "silent" and op not in ("init", "end"):
                time.sleep(3)  # says nothing, then hangs up
                return
            if path == "linger" and op not in ("init", "end"):
                conn.sendall(CASES["value-text"](op))
                time.sleep(3)  # keeps the connection open after the announced length
                return
            if path == "trickle" and op not in ("init", "end"):
                for byte in CASES["value-text"](op):  # a byte every 50 ms: half a minute in all
                    conn.sendall(bytes([byte]))
                    time.sleep(0.05)
                return
            if path.startswith("text/") and path[5:] in TEXTS:
                reply = http(text_reply(op, path[5:]))
            elif path.startswith("piece/") and (path[6:] in PIECES or path[6:] in AFTER_ROOT):
                reply = http(piece_reply(op, path[6:]))
            else:
                reply = CASES.get(path, CASES["ok"])(op)
            if reply:
                conn.sendall(reply)
        except (OSError, ValueError):
            pass


def serve(listener, logdir, suite):
    log = Log(logdir)
    log.suite = suite
    while True:
        try:
            conn, _ = listener.accept()
        except socket.timeout:
            os._exit(0)  # nobody asked for a minute: the test is gone
        threading.Thread(target=handle, args=(conn, log), daemon=True).start()


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    suite = Suite(sys.argv[2]) if len(sys.argv) == 3 else None
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    listener.settimeout(60)
    print(listener.getsockname()[1], flush=True)
    threading.Thread(target=serve, args=(listener, sys.argv[1], suite), daemon=True).start()
    sys.stdin.read()  # returns when the test closes our input or dies
    os._exit(0)


if __name__ == "__main__":
    main()
