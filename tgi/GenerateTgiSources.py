#!/usr/bin/env python3
"""Writes the gSOAP side of the TGI link from tgi/TgiOperations.def.

  GenerateTgiSources.py header OPS.def OUT.h     the service header for soapcpp2
  GenerateTgiSources.py client OPS.def OUT.cpp   TgiclientGsoapImpl's operations
  GenerateTgiSources.py server OPS.def OUT.cpp   the loopback test server's handlers

Runs at build time; its outputs live in the build tree only.
"""
import re
import sys

BANNER = "// Written by tgi/GenerateTgiSources.py from tgi/TgiOperations.def: do not edit.\n"


def split_top(text):
    """Splits text at the commas that are not inside parentheses."""
    parts, depth, cur = [], 0, ""
    for ch in text:
        if ch == "(":
            depth += 1
        elif ch == ")":
            depth -= 1
        if ch == "," and depth == 0:
            parts.append(cur.strip())
            cur = ""
        else:
            cur += ch
    if cur.strip():
        parts.append(cur.strip())
    return parts


def parse_params(text):
    """'(const std::string& a, bool b)' -> [('const std::string&', 'a'), ('bool', 'b')]"""
    inner = text.strip()
    assert inner[0] == "(" and inner[-1] == ")", text
    result = []
    for p in split_top(inner[1:-1]):
        m = re.match(r"^(.*?[\w&*>])\s+(\w+)$", p)
        assert m, p
        result.append((m.group(1).strip(), m.group(2)))
    return result


class Op:
    def __init__(self, kind, fields):
        self.kind = kind
        if kind == "STANDARD":
            self.result, self.name, params, self.part, self.type, self.rule = fields
        elif kind == "VENDOR":
            self.result, self.name, params, self.part, self.rule = fields
            self.type = "xsd__string"
        else:
            self.name, params, self.part, self.type = fields
            self.result, self.rule = None, "Reply"
        self.params = parse_params(params)


def read_ops(path):
    ops = []
    for line in open(path, encoding="utf-8"):
        m = re.match(r"^TGI_(STANDARD|VENDOR|SESSION)\((.*)\)\s*$", line)
        if m:
            ops.append(Op(m.group(1), split_top(m.group(2))))
    return ops


def ns2_wire(name):
    # gSOAP writes "_USCORE" as "_" (a bare "_" would become "-").
    return name.replace("_", "_USCORE")


# C++ interface parameter type -> gSOAP parameter type of a standard message.
STANDARD_PARAM = {
    "const std::string&": "std::string",
    "bool": "bool",
    "const TgiTextList&": "struct soapStringArrayType*",
}

# Reply part type -> member type of the response struct.
def reply_member(type_name):
    return {
        "xsd__string": "std::string*",
        "xsd__boolean": "bool*",
        "StringArray": "struct soapStringArrayType*",
    }.get(type_name, type_name + "*")


def write_header(ops, out):
    out.write(BANNER)
    out.write("""
//gsoap ns3 schema namespace: http://www.spiritconsortium.org/XMLSchema/SPIRIT/1.4
//gsoap ns2 service name: Tgi
//gsoap ns2 service style: rpc
//gsoap ns2 service encoding: encoded
//gsoap ns2 schema namespace: urn:spirit:tgi
//gsoap ns4 service name: Vzrext
//gsoap ns4 service style: document
//gsoap ns4 service encoding: literal
//gsoap ns4 schema namespace: Vzrext
//gsoap ns4 schema elementForm: unqualified

#include "tgi/TgiIdList.h"

// Declared in tgi/TgiIdList.h so that code without gSOAP can hold lists.
volatile struct soapStringArrayType { std::string *__ptr; int __size; };

// Numbers of the schema travel as texts; the client reads them itself.
typedef std::string xsd__integer;
typedef std::string xsd__nonNegativeInteger;
typedef std::string xsd__positiveInteger;
typedef std::string ns3__spiritNumberType;

enum ns3__apiFailureMode { ns3__apiFailureMode__fail, ns3__apiFailureMode__error, ns3__apiFailureMode__warning };

""")
    for op in ops:
        if op.kind == "VENDOR":
            cls = "_ns4__" + op.name
            out.write("class %s {\npublic:\n" % cls)
            for t, n in op.params:
                mtype = "bool" if t == "bool" else "std::string"
                out.write("    %s %s 1;\n" % (mtype, n))
            out.write("    struct soap *soap;\n};\n")
            out.write("class %sResponse {\npublic:\n    std::string *%s 0;\n    struct soap *soap;\n};\n" % (cls, op.part))
            out.write("int __ns4__%s(%s *ns4__%s, %sResponse &ns4__%sResponse);\n\n"
                      % (op.name, cls, op.name, cls, op.name))
        else:
            resp = "ns2__%sResponse" % op.name
            out.write("struct %s { %s %s; };\n" % (resp, reply_member(op.type), ns2_wire(op.part)))
            args = []
            for t, n in op.params:
                gtype = STANDARD_PARAM.get(t, t)
                args.append("%s %s" % (gtype, ns2_wire(n)))
            args.append("struct %s &reply" % resp)
            out.write("int ns2__%s(%s);\n\n" % (op.name, ", ".join(args)))


# Reply part type -> (kind of ReplyShape, schema type a reply may declare).
REPLY_SHAPE = {
    "xsd__string": ("Text", "xsd:string"),
    "xsd__integer": ("Text", "xsd:integer"),
    "xsd__nonNegativeInteger": ("Text", "xsd:nonNegativeInteger"),
    "xsd__positiveInteger": ("Text", "xsd:positiveInteger"),
    "ns3__spiritNumberType": ("Text", "ns3:spiritNumberType"),
    "xsd__boolean": ("Flag", "xsd:boolean"),
    "StringArray": ("List", "SOAP-ENC:Array"),
}

def send_argument(t, n):
    """The expression that hands argument n of C++ type t to a generated call."""
    if t == "const TgiTextList&":
        return "SendableArray(%s)" % n
    if t == "const Vlnv&":
        return "Sendable(VlnvIdText(%s))" % n
    if t == "const TgiParamList&":
        return "Sendable(ParamsText(%s))" % n
    if t == "bool":
        return n
    return "Sendable(%s)" % n


# What an operation returns from its reply part: by its rule where it has
# one, else by its result type.
RULE_RETURNS = {
    "Fixed2": "2",
    "Zero": "0",
    "Invoke": "InvokeResultFromReply(part.text)",
    "ExactTrue": "TgiFlagFromText(part.text)",
    "Split": "SplitToList(part.text)",
}
RESULT_RETURNS = {
    "std::string": "part.text",
    "int": "TgiIntFromText(part.text)",
    "bool": "part.flag",
    "TgiIdList": "part.present ? TgiIdList(NewArray(part.items)) : TgiIdList()",
}


def write_client(ops, out):
    out.write(BANNER)
    out.write('#include "tgi/TgiclientGsoapImpl.h"\n\n#include "soapH.h"\n#include "tgi/ReplyPart.h"\n'
              '#include "tgi/TgiReplyText.h"\n\n')
    for op in ops:
        if op.kind == "SESSION":
            continue
        params = ", ".join("%s %s" % p for p in op.params)
        out.write("%s TgiclientGsoapImpl::%s(%s)\n{\n" % (op.result, op.name, params))
        standard = op.kind == "STANDARD"
        kind, schema = REPLY_SHAPE[op.type]
        out.write('    static const ReplyShape shape{%s, "%sResponse", "%s", ReplyShape::%s, "%s"};\n'
                  % ("NsTgi" if standard else "NsVendor", op.name, op.part, kind, schema))
        out.write("    ReplyPart part;\n")
        # The generated call writes and posts the request; the reply is read
        # by the client's own reader (tgi/ReplyPart.h).
        used = op.rule in ("ReplyOrLittle", "StatusOk")
        out.write("    %sExchange(shape, part, [&](struct soap* soap, const char* endpoint) {\n"
                  % ("const Exchanged exchanged = " if used else ""))
        if standard:
            args = "".join(", " + send_argument(t, n) for t, n in op.params)
            out.write('        return soap_send_ns2__%s(soap, endpoint, ""%s);\n    });\n' % (op.name, args))
        else:
            cls = "_ns4__" + op.name
            out.write("        %s request;\n" % cls)
            for t, n in op.params:
                out.write("        request.%s = %s;\n" % (n, send_argument(t, n)))
            out.write('        return soap_send___ns4__%s(soap, endpoint, "", &request);\n    });\n' % op.name)
        if op.rule == "ReplyOrLittle":
            # "little" stands until the request has gone out.
            out.write('    return exchanged == NotSent ? std::string("little") : part.text;\n')
        elif op.rule == "StatusOk":
            out.write("    return exchanged == Read;\n")
        elif op.rule in RULE_RETURNS:
            out.write("    return %s;\n" % RULE_RETURNS[op.rule])
        elif op.result in RESULT_RETURNS:
            out.write("    return %s;\n" % RESULT_RETURNS[op.result])
        else:
            raise SystemExit("no result rule for " + op.name)
        out.write("}\n\n")


KIND_LETTER = {"std::string": "T", "InvokeResult": "T", "int": "I", "bool": "F", "TgiIdList": "L"}


def write_server(ops, out):
    out.write(BANNER)
    out.write('#include "TgiServerH.h"\n#include "TgiLoopbackAnswer.h"\n\n')
    out.write("namespace TgiServer {\n\n")
    for op in ops:
        if op.kind == "SESSION":
            kind = "F" if op.type == "xsd__boolean" else "I"
        else:
            kind = KIND_LETTER[op.result]
        if op.kind == "VENDOR":
            cls = "_ns4__" + op.name
            out.write("int __ns4__%s(struct soap* soap, %s* request, %sResponse& response)\n{\n"
                      % (op.name, cls, cls))
            out.write('    if (!request)\n        return soap_sender_fault(soap, "no request", nullptr);\n')
            args = ", ".join("Arg(soap, request->%s)" % n for _, n in op.params)
            out.write('    response.%s = ReplyText(soap, LoopbackAnswer(soap, "%s", \'%s\', {%s}));\n'
                      % (op.part, op.name, kind, args))
        else:
            params = []
            for t, n in op.params:
                gtype = STANDARD_PARAM.get(t, t)
                params.append("%s %s" % (gtype, ns2_wire(n)))
            params.append("struct ns2__%sResponse& reply" % op.name)
            out.write("int ns2__%s(struct soap* soap, %s)\n{\n" % (op.name, ", ".join(params)))
            args = ", ".join("Arg(soap, %s)" % ns2_wire(n) for _, n in op.params)
            helper = {"F": "ReplyFlag", "L": "ReplyList"}.get(kind, "ReplyText")
            out.write('    reply.%s = %s(soap, LoopbackAnswer(soap, "%s", \'%s\', {%s}));\n'
                      % (ns2_wire(op.part), helper, op.name, kind, args))
        out.write("    return SOAP_OK;\n}\n\n")
    out.write("}  // namespace TgiServer\n")


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ("header", "client", "server"):
        sys.exit(__doc__)
    ops = read_ops(sys.argv[2])
    with open(sys.argv[3], "w", encoding="utf-8") as out:
        {"header": write_header, "client": write_client, "server": write_server}[sys.argv[1]](ops, out)


if __name__ == "__main__":
    main()
