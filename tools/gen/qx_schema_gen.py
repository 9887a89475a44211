#!/usr/bin/env python3
"""Derives the private schema's generated views from their sources of truth.

Sources:
  * the public type headers under include/ (plain C: every wire structure and union
    with its fields in wire order),
  * the operation table (schema/operations/operations.tbl: every operation the library
    sends, each one row), and
  * the hand-written soapcpp2 headers (--imports, schema/soap/): the wire types that
    belong to the library alone, the custom bindings, and the messages of the standard
    operations with their schema namespaces.

Outputs (into --out):
  qx_soap_view.h    the soapcpp2 interface header: the wire types declared `volatile`
                    (the public header owns the real declarations), the request and
                    answer structures of every private operation;
  qx_soap_unions.h  the union member selector constants soapcpp2 leaves out for
                    `volatile` unions;
  qx_ops.h          the client calls soap_call_SDK_<Op> of the private operations whose
                    messages are built from the public types alone (declarations; they
                    need no generated header);
  qx_soap_ops.h     the client calls of the other operations (declarations, on the
                    generated structures): the private ones that hold wire types of the
                    soapcpp2 headers, and soap_call___<svc>__<Op> of the standard ones;
  qx_ops.cpp        every client call: each fills its request (or takes it) and hands it,
                    with three small adapters, to the one generic call engine; and
                    qx::kOpAnswers, the row of every operation of qx_ops.h with the size
                    of its answer, for the tools that read every answer (the answer fuzzer);
  qx_ops_list.inc   one X(...) row per operation of qx_ops.h, for tests and tools.

Header conventions the parser relies on (kept deliberately narrow):
  typedef struct NAME { <members> } NAME;     typedef union NAME { <members> } NAME;
  members: `T name;` `T name[N];` `T name[M][N];` `T *name;` (pointer member),
  `char *name;` (text), `int __size<X>; T *name;` (counted list; `char **name` for a
  list of texts),
  `int lUnionSelector; U unParam;` (selector and union), array lengths as numbers or
  as macros #defined in the same headers.

A structure whose wire form the generated code cannot give has hand-written serializers:
an imported soapcpp2 header (--imports) declares it `extern typedef struct NAME NAME_;`.
The view then declares no NAME of its own and holds NAME_ wherever NAME is held; soapcpp2
drops the trailing "_" from the XML type name, and the serializers are those of NAME_.
"""

import argparse
import os
import re
import sys

from qx_gen_common import target_text
from qx_gen_common import write_if_changed as write

SCALARS = {
    # public name -> soapcpp2 name
    "CHAR": "CHAR", "UCHAR": "UCHAR", "SHORT": "SHORT", "USHORT": "USHORT",
    "LONG": "LONG", "ULONG": "ULONG", "FLOAT": "FLOAT", "BOOL_T": "BOOL_T",
    "TIME_T": "TIME_T", "XSD_BYTE": "xsd__byte", "int": "int",
}

# The scalar typedefs for their custom serializers (schema/types/qx_scalars.cpp), each
# `extern typedef <base> <name>;` with the base type that the public header gives it for
# the target (scalar_decls).
TRANSIENT_DECL = """/* request members that never reach the wire */
[ typedef unsigned int QX_TRANSIENT_ULONG; ]
"""


def scalar_decls(defs_path, windows):
    """The view's declarations of the scalar typedefs, following the public header."""
    with open(defs_path, encoding="utf-8") as fh:
        text = target_text(strip_comments(fh.read()), windows)
    bases = {}
    for m in re.finditer(r"typedef\s+((?:\w+\s+)*?\w+)\s+(\w+)\s*;", text):
        bases.setdefault(m.group(2), " ".join(m.group(1).split()))
    lines = []
    for name, soap_name in SCALARS.items():
        if name == "int":
            continue
        if name not in bases:
            raise Fail("%s: no typedef of %s" % (defs_path, name))
        lines.append("extern typedef %s %s;" % (bases[name], soap_name))
    return "\n".join(lines) + "\n" + TRANSIENT_DECL


class Fail(Exception):
    pass


# Structures with hand-written serializers: C name -> the soapcpp2 binding name.
CUSTOM = {}

CUSTOM_RE = re.compile(r"^\s*extern\s+typedef\s+struct\s+(\w+)\s+(\w+)\s*;", re.M)


def custom_structs(import_paths, aggregates):
    found = {}
    for path in import_paths:
        if not os.path.isfile(path):
            continue
        with open(path, encoding="utf-8") as fh:
            text = strip_comments(fh.read())
        for name, binding in CUSTOM_RE.findall(text):
            if binding != name + "_":
                raise Fail("%s: the binding of %s must be named %s_" % (path, name, name))
            if name not in aggregates or aggregates[name].kind != "struct":
                raise Fail("%s: %s is no structure of the public headers" % (path, name))
            found[name] = binding
    return found


class SoapDecls:
    """What the hand-written soapcpp2 headers declare: structures, enumerations and the
    schema namespaces of their prefixes."""

    def __init__(self):
        self.structs = set()
        self.enums = set()
        self.namespaces = {}


def soap_decls(import_paths):
    d = SoapDecls()
    for path in import_paths:
        if not os.path.isfile(path):
            continue
        with open(path, encoding="utf-8") as fh:
            raw = fh.read()
        for prefix, uri in re.findall(r"^//gsoap\s+(\w+)\s+schema\s+namespace:\s*(\S+)", raw, re.M):
            d.namespaces[prefix] = uri
        text = strip_comments(raw)
        d.structs.update(re.findall(r"\bstruct\s+(\w+)\s*\{", text))
        d.enums.update(re.findall(r"\benum\s+(\w+)\s*\{", text))
    return d


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    return re.sub(r"//[^\n]*", " ", text)


class Member:
    def __init__(self, ctype, name, dims, pointer):
        self.ctype = ctype
        self.name = name
        self.dims = dims
        self.pointer = pointer


class Aggregate:
    def __init__(self, kind, name, members, origin):
        self.kind = kind
        self.name = name
        self.members = members
        self.origin = origin


MEMBER_RE = re.compile(r"^(?:(?:const|struct|union|unsigned|signed)\s+)*(\w+)\s*(\*{0,2})\s*(\w+)\s*((?:\[\s*\w+\s*\])*)$")


def expand_includes(paths):
    """The headers in include order: each header's quoted includes of type headers first."""
    out = []

    def visit(path):
        path = os.path.normpath(path)
        if path in out:
            return
        with open(path, encoding="utf-8") as fh:
            raw = fh.read()
        for inc in re.findall(r'^\s*#\s*include\s+"(qx_sdk_types\w*\.h)"', raw, re.M):
            visit(os.path.join(os.path.dirname(path), inc))
        out.append(path)

    for p in paths:
        visit(p)
    return out


def parse_types(paths):
    paths = expand_includes(paths)
    defines = {}
    aggregates = {}
    order = []
    for path in paths:
        with open(path, encoding="utf-8") as fh:
            raw = fh.read()
        for m in re.finditer(r"^\s*#\s*define\s+(\w+)\s+\(?\s*(\d+)[uU]?\s*\)?\s*$", raw, re.M):
            defines[m.group(1)] = int(m.group(2))
        text = strip_comments(raw)
        for m in re.finditer(r"typedef\s+(struct|union)\s+(\w+)\s*\{(.*?)\}\s*(\w+)\s*;", text, re.S):
            kind, tag, body, alias = m.groups()
            if tag != alias:
                raise Fail("%s: typedef %s %s must keep its tag name (%s)" % (path, kind, tag, alias))
            if "{" in body:
                raise Fail("%s: %s holds a nested definition" % (path, tag))
            members = []
            for decl in body.split(";"):
                decl = " ".join(decl.split())
                if not decl:
                    continue
                mm = MEMBER_RE.match(decl)
                if not mm:
                    raise Fail("%s: %s: cannot read member '%s'" % (path, tag, decl))
                ctype, star, name, dimtext = mm.groups()
                dims = []
                for d in re.findall(r"\[\s*(\w+)\s*\]", dimtext):
                    if d.isdigit():
                        dims.append(int(d))
                    elif d in defines:
                        dims.append(defines[d])
                    else:
                        raise Fail("%s: %s.%s: unknown array length %s" % (path, tag, name, d))
                members.append(Member(ctype, name, dims, len(star)))
            if tag in aggregates:
                raise Fail("%s: %s is declared twice" % (path, tag))
            aggregates[tag] = Aggregate(kind, tag, members, path)
            order.append(tag)
    return aggregates, order


def view_type(ctype, aggregates, where):
    if ctype in SCALARS:
        return SCALARS[ctype]
    if ctype in CUSTOM:
        return CUSTOM[ctype]
    if ctype == "char":
        return "char"
    if ctype in aggregates:
        return "%s %s" % (aggregates[ctype].kind, ctype)
    raise Fail("%s: unknown type %s" % (where, ctype))


def dims_text(dims):
    return "".join("[%d]" % d for d in dims)


def view_members(agg, aggregates):
    """The soapcpp2 declaration lines of one aggregate's members."""
    lines = []
    ms = agg.members
    i = 0
    first_union_member = True
    while i < len(ms):
        m = ms[i]
        where = "%s.%s" % (agg.name, m.name)
        if m.ctype == "int" and m.name.startswith("__size") and not m.pointer and not m.dims:
            if i + 1 >= len(ms) or not ms[i + 1].pointer:
                raise Fail("%s: a list size must precede the list's pointer" % where)
            nxt = ms[i + 1]
            lines.append("int %s;" % m.name)
            if nxt.pointer == 2 and nxt.ctype == "char":
                lines.append("char **%s;" % nxt.name)  # a list of texts
            else:
                lines.append("%s *%s;" % (view_type(nxt.ctype, aggregates, where), nxt.name))
            i += 2
            continue
        if m.ctype == "int" and m.name == "lUnionSelector":
            if i + 1 >= len(ms) or ms[i + 1].ctype not in aggregates or aggregates[ms[i + 1].ctype].kind != "union":
                raise Fail("%s: the selector must precede its union" % where)
            lines.append("$int lUnionSelector;")
            nxt = ms[i + 1]
            lines.append("union %s %s;" % (nxt.ctype, nxt.name))
            i += 2
            continue
        if m.ctype in aggregates and aggregates[m.ctype].kind == "union":
            raise Fail("%s: a union needs the selector lUnionSelector right before it" % where)
        if m.pointer == 2:
            raise Fail("%s: a pointer to a pointer is only a list of texts (after its list size)" % where)
        if m.pointer:
            if m.ctype == "char":
                lines.append("char *%s;" % m.name)
            else:
                lines.append("%s *%s;" % (view_type(m.ctype, aggregates, where), m.name))
        else:
            decl = "%s %s%s" % (view_type(m.ctype, aggregates, where), m.name, dims_text(m.dims))
            if agg.kind == "union" and first_union_member:
                decl += " 0"  # "no member chosen" reads as 0, not -1
            lines.append(decl + ";")
        first_union_member = False
        i += 1
    return lines


def value_deps(agg, aggregates):
    deps = []
    for m in agg.members:
        if not m.pointer and m.ctype in aggregates:
            deps.append(m.ctype)
    return deps


def topo_order(aggregates, order):
    done, out, busy = set(), [], set()

    def visit(name):
        if name in done:
            return
        if name in busy:
            raise Fail("cycle of by-value members through %s" % name)
        busy.add(name)
        for d in value_deps(aggregates[name], aggregates):
            visit(d)
        busy.discard(name)
        done.add(name)
        out.append(name)

    for name in order:
        visit(name)
    return out


# ---------------------------------------------------------------------------
# Operation table
# ---------------------------------------------------------------------------

class ReqMember:
    def __init__(self, kind, ctype, name, soap=False):
        self.kind = kind    # string | scalar | struct_ptr | scalar_ptr | by_value | enum | transient
        self.ctype = ctype
        self.name = name
        self.soap = soap    # a type of the soapcpp2 headers, not of the public headers


class Operation:
    """A private operation: request "SDK-<Op>" with the members of its row."""

    def __init__(self, name, members, answer_kind, answer_type, answer_member, options, line):
        self.name = name
        self.members = members
        self.answer_kind = answer_kind      # 'W' or 'T'
        self.answer_type = answer_type      # scalar type of the wrapper member, or the struct
        self.answer_member = answer_member  # wrapper member name
        self.options = options
        self.line = line
        self.public = False                 # every type of its messages is a public one


class StandardOperation:
    """A standard operation: messages _<svc>__<Op> and _<svc>__<Op>Response of the
    soapcpp2 headers, request element "<svc>:<Op>"."""

    def __init__(self, service, name, action, options, line):
        self.service = service
        self.name = name
        self.action = action                # the SOAP action, "" for the empty one
        self.options = options
        self.line = line

    @property
    def key(self):
        return "%s__%s" % (self.service, self.name)


REQ_RE = re.compile(r"^(transient\s+)?(\w+)\s*(\*?)\s*(\w+)$")
W_SCALARS = {"int", "ULONG", "BOOL_T"}
# A wrapper's int is read as the schema's own signed scalar (empty text gives 0), not
# as the toolkit's xsd:int, which fails on it.
W_VIEW = {"int": "LONG"}
REQ_SCALARS = {"ULONG", "BOOL_T", "USHORT", "UCHAR", "CHAR", "LONG", "SHORT"}
OPTIONS = {"attachments"}  # the request is walked before it is written: its attachments are sent


def parse_options(cell, where):
    words = set(cell.split()) if cell is not None else set()
    unknown = words - OPTIONS
    if unknown:
        raise Fail("%s: unknown option %s" % (where, ", ".join(sorted(unknown))))
    return words


def parse_private(parts, aggregates, decls, where, lineno):
    name, mtext, atext = parts[:3]
    options = parse_options(parts[3] if len(parts) > 3 else None, where)
    members = []
    for decl in [d.strip() for d in mtext.split(",") if d.strip()]:
        m = REQ_RE.match(" ".join(decl.split()))
        if not m:
            raise Fail("%s: cannot read member '%s'" % (where, decl))
        transient, ctype, star, mname = m.groups()
        soap = False
        if transient:
            kind = "transient"
        elif ctype == "string":
            kind = "string"
        elif ctype in aggregates:
            kind = "struct_ptr" if star else "by_value"
        elif ctype in REQ_SCALARS:
            kind = "scalar_ptr" if star else "scalar"
        elif ctype in decls.structs and star:
            kind, soap = "struct_ptr", True
        elif ctype in decls.enums and not star:
            kind, soap = "enum", True
        else:
            raise Fail("%s: unknown member type %s" % (where, ctype))
        members.append(ReqMember(kind, ctype, mname, soap))
    a = " ".join(atext.split())
    wm = re.match(r"^(\w+)\s*\*\s*(\w+)$", a)
    if wm:
        if wm.group(1) not in W_SCALARS:
            raise Fail("%s: a wrapper member is int, ULONG or BOOL_T" % where)
        op = Operation(name, members, "W", wm.group(1), wm.group(2), options, lineno)
        answer_public = True
    elif a in aggregates or a in decls.structs:
        op = Operation(name, members, "T", a, None, options, lineno)
        answer_public = a in aggregates
    else:
        raise Fail("%s: unknown answer '%s'" % (where, atext))
    op.public = answer_public and not any(m.soap for m in members)
    return op


def parse_standard(parts, decls, where, lineno):
    service, name = parts[0].split(":")
    action = parts[1]
    options = parse_options(parts[2] if len(parts) > 2 else None, where)
    for msg in ("_%s__%s" % (service, name), "_%s__%sResponse" % (service, name)):
        if msg not in decls.structs:
            raise Fail("%s: the message %s is declared in no soapcpp2 header" % (where, msg))
    if action == "standard":
        if service not in decls.namespaces:
            raise Fail("%s: the service %s has no schema namespace" % (where, service))
        action = "%s/%s" % (decls.namespaces[service], name)
    elif action == '""':
        action = ""
    else:
        raise Fail("%s: the SOAP action is standard or \"\"" % where)
    return StandardOperation(service, name, action, options, lineno)


def parse_ops(path, aggregates, decls):
    ops = []
    seen = set()
    with open(path, encoding="utf-8") as fh:
        for lineno, line in enumerate(fh, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            where = "%s:%d" % (path, lineno)
            parts = [p.strip() for p in line.split("|")]
            name = parts[0]
            if re.match(r"^\w+:\w+$", name):
                if len(parts) not in (2, 3):
                    raise Fail("%s: a standard row has two or three cells: svc:Op | action [| options]" % where)
                op = parse_standard(parts, decls, where, lineno)
            elif re.match(r"^\w+$", name):
                if len(parts) not in (3, 4):
                    raise Fail("%s: a row has three or four cells: Op | members | answer [| options]" % where)
                op = parse_private(parts, aggregates, decls, where, lineno)
            else:
                raise Fail("%s: bad operation name %s" % (where, name))
            if name in seen:
                raise Fail("%s: repeated operation %s" % (where, name))
            seen.add(name)
            ops.append(op)
    return ops


def xml_name(cname):
    return cname.replace("_", "-")


def req_view_member(m, aggregates):
    if m.kind == "string":
        return "char *%s;" % m.name
    if m.kind == "scalar":
        return "%s %s;" % (m.ctype, m.name)
    if m.kind == "scalar_ptr":
        return "%s *%s;" % (m.ctype, m.name)
    if m.kind == "struct_ptr":
        return "%s *%s;" % ("struct " + m.ctype if m.soap else view_type(m.ctype, aggregates, m.name), m.name)
    if m.kind == "by_value":
        return "%s %s;" % (view_type(m.ctype, aggregates, m.name), m.name)
    if m.kind == "enum":
        return "enum %s %s;" % (m.ctype, m.name)
    return "QX_TRANSIENT_ULONG %s;" % m.name


def call_param(m):
    if m.kind == "string":
        return "const char *%s" % m.name
    if m.kind in ("scalar", "transient"):
        return "%s %s" % ("ULONG" if m.kind == "transient" else m.ctype, m.name)
    if m.kind in ("scalar_ptr", "struct_ptr"):
        return "const %s *%s" % (m.ctype, m.name)
    return "%s %s" % (m.ctype, m.name)  # a structure held whole in the request, or an enumeration


def call_assign(m):
    if m.kind == "string":
        return "req.%s = const_cast<char *>(%s);" % (m.name, m.name)
    if m.kind in ("scalar_ptr", "struct_ptr"):
        return "req.%s = const_cast<%s *>(%s);" % (m.name, m.ctype, m.name)
    return "req.%s = %s;" % (m.name, m.name)  # a scalar, an enumeration or a structure held whole


def out_param(op):
    """The wrapper member's scalar, or the answer structure, by pointer."""
    return "%s *out" % op.answer_type


def walk_adapter(c, key, req_type, op):
    """The adapter that walks a request with attachments before it is written: the row's
    last cell for it, or nothing."""
    if "attachments" not in op.options:
        return ""
    c.append("static void qx_walk_%s(struct soap *soap, const void *req)\n{" % key)
    c.append("    soap_serialize_%s(soap, static_cast<const %s *>(req));\n}" % (req_type, req_type))
    return ", qx_walk_%s" % key


def private_call(c, op):
    """The adapters, the row and the call of a private operation; its declaration."""
    params = ["struct soap *soap", "const char *soap_endpoint", "const char *soap_action"]
    params += [call_param(m) for m in op.members]
    params.append(out_param(op))
    req_tag = "SDK-%s" % op.name
    if op.answer_kind == "W":
        ans_tag = "SDK-%sResponse" % op.name
        c.append("static int qx_read_%s(struct soap *soap, void *out)\n{" % op.name)
        c.append("    SDK_%sResponse *w = soap_in_SDK_%sResponse(soap, \"%s\", NULL, \"\");" % (op.name, op.name, ans_tag))
        c.append("    if (!w) return soap->error;")
        c.append("    if (w->%s) *static_cast<%s *>(out) = *w->%s;" % (op.answer_member, op.answer_type, op.answer_member))
        c.append("    return SOAP_OK;\n}")
        c.append("static void qx_preset_%s(struct soap *, void *out) { *static_cast<%s *>(out) = 0; }" % (op.name, op.answer_type))
    else:
        ans_tag = xml_name(op.answer_type)
        c.append("static int qx_read_%s(struct soap *soap, void *out)\n{" % op.name)
        c.append("    return soap_in_%s(soap, \"%s\", static_cast<%s *>(out), \"\") ? SOAP_OK : soap->error;\n}" % (
            op.answer_type, ans_tag, op.answer_type))
        c.append("static void qx_preset_%s(struct soap *soap, void *out) { soap_default_%s(soap, static_cast<%s *>(out)); }" % (
            op.name, op.answer_type, op.answer_type))
    c.append("static int qx_write_%s(struct soap *soap, const void *req)\n{" % op.name)
    c.append("    return soap_out_SDK_%s(soap, \"%s\", 0, static_cast<const SDK_%s *>(req), \"\");\n}" % (op.name, req_tag, op.name))
    walk = walk_adapter(c, op.name, "SDK_" + op.name, op)
    c.append("static const qx::OpSpec kOp_%s = {\"%s\", qx_write_%s, qx_preset_%s, qx_read_%s, %s%s};" % (
        op.name, req_tag, op.name, op.name, op.name, "true" if op.answer_kind == "W" else "false", walk))
    c.append("int soap_call_SDK_%s(%s)\n{" % (op.name, ", ".join(params)))
    c.append("    SDK_%s req;\n    std::memset(&req, 0, sizeof req);" % op.name)
    for m in op.members:
        c.append("    " + call_assign(m))
    c.append("    return qx::soap_call(soap, soap_endpoint, soap_action, kOp_%s, &req, out);\n}\n" % op.name)
    return "int soap_call_SDK_%s(%s);" % (op.name, ", ".join(params)), req_tag, ans_tag


def standard_call(c, op):
    """The adapters, the row and the call of a standard operation; its declaration."""
    key = op.key
    req, ans = "_" + key, "_%sResponse" % key
    req_tag, ans_tag = "%s:%s" % (op.service, op.name), "%s:%sResponse" % (op.service, op.name)
    params = "struct soap *soap, const char *pcEndpoint, const struct %s *req, struct %s *resp" % (req, ans)
    c.append("static int qx_write_%s(struct soap *soap, const void *req)\n{" % key)
    c.append("    return soap_out_%s(soap, \"%s\", -1, static_cast<const %s *>(req), \"\");\n}" % (req, req_tag, req))
    c.append("static void qx_preset_%s(struct soap *soap, void *out) { soap_default_%s(soap, static_cast<%s *>(out)); }" % (
        key, ans, ans))
    c.append("static int qx_read_%s(struct soap *soap, void *out)\n{" % key)
    c.append("    return soap_in_%s(soap, \"%s\", static_cast<%s *>(out), \"\") ? SOAP_OK : soap->error;\n}" % (
        ans, ans_tag, ans))
    walk = walk_adapter(c, key, req, op)
    c.append("static const qx::OpSpec kOp_%s = {\"%s\", qx_write_%s, qx_preset_%s, qx_read_%s, false%s};" % (
        key, req_tag, key, key, key, walk))
    c.append("int soap_call___%s(%s)\n{" % (key, params))
    c.append("    return qx::soap_call(soap, pcEndpoint, \"%s\", kOp_%s, req, resp);\n}\n" % (op.action, key))
    return "int soap_call___%s(%s);" % (key, params)


def generate(args):
    aggregates, order = parse_types(args.types)
    decls = soap_decls(args.imports)
    ops = parse_ops(args.ops, aggregates, decls) if args.ops else []
    private = [op for op in ops if isinstance(op, Operation)]
    os.makedirs(args.out, exist_ok=True)
    CUSTOM.update(custom_structs(args.imports, aggregates))

    # --- the soapcpp2 view -------------------------------------------------
    v = []
    v.append("/* Generated by tools/gen/qx_schema_gen.py: do not edit. */")
    v.append('#include "qx_soap_glue.h"')
    v.append(scalar_decls(args.defs, args.windows))  # the imports may use the scalar typedefs
    for imp in args.imports:
        v.append('#import "%s"' % os.path.basename(imp))
    for name in topo_order(aggregates, order):
        agg = aggregates[name]
        if name in CUSTOM:
            continue  # declared by its import
        v.append("volatile %s %s\n{" % (agg.kind, name))
        for line in view_members(agg, aggregates):
            v.append("    " + line)
        v.append("};")
    for op in private:
        v.append("struct SDK_%s\n{" % op.name)
        for m in op.members:
            v.append("    " + req_view_member(m, aggregates))
        if not op.members:
            v.append("    QX_TRANSIENT_ULONG __qx_empty;")
        v.append("};")
        if op.answer_kind == "W":
            v.append("struct SDK_%sResponse\n{\n    %s *%s;\n};" % (op.name, W_VIEW.get(op.answer_type, op.answer_type),
                                                              op.answer_member))
    write(os.path.join(args.out, "qx_soap_view.h"), "\n".join(v) + "\n")

    # --- union selector constants -------------------------------------------
    u = ["/* Generated by tools/gen/qx_schema_gen.py: do not edit. */",
         "#ifndef QX_SOAP_UNIONS_H", "#define QX_SOAP_UNIONS_H"]
    for name in order:
        agg = aggregates[name]
        if agg.kind != "union":
            continue
        for n, m in enumerate(agg.members, 1):
            u.append("#define SOAP_UNION_%s_%s (%d)" % (name, m.name, n))
    u.append("#endif")
    write(os.path.join(args.out, "qx_soap_unions.h"), "\n".join(u) + "\n")

    # --- client calls -------------------------------------------------------
    h = ["/* Generated by tools/gen/qx_schema_gen.py: do not edit. */",
         "#ifndef QX_OPS_H", "#define QX_OPS_H",
         '#include "qx_sdk_ipc_types.h"', "struct soap;", ""]
    hs = ["/* Generated by tools/gen/qx_schema_gen.py: do not edit. */",
          "#ifndef QX_SOAP_OPS_H", "#define QX_SOAP_OPS_H",
          '#include "soapStub.h"', ""]
    c = ["/* Generated by tools/gen/qx_schema_gen.py: do not edit. */",
         "#include <cstring>", '#include "soapH.h"', '#include "qx_ops.h"', '#include "qx_soap_ops.h"',
         '#include "qx_soap_call.h"', ""]
    rows = ["/* Generated by tools/gen/qx_schema_gen.py: do not edit. */",
            "/* X(op, request element, answer form, answer element) */"]
    for op in ops:
        if isinstance(op, StandardOperation):
            hs.append(standard_call(c, op))
            continue
        decl, req_tag, ans_tag = private_call(c, op)
        if op.public:
            h.append(decl)
            rows.append('X(%s, "%s", %s, "%s")' % (op.name, req_tag, op.answer_kind, ans_tag))
        else:
            hs.append(decl)
    # Every operation's row of qx_ops.h with its answer's size, for the tools that visit every answer.
    c.append("const qx::OpAnswer qx::kOpAnswers[] = {")
    for op in private:
        if op.public:
            c.append("    {\"%s\", &kOp_%s, sizeof(%s)}," % (op.name, op.name, op.answer_type))
    c.append("};")
    c.append("const unsigned qx::kOpAnswerCount = sizeof qx::kOpAnswers / sizeof qx::kOpAnswers[0];")
    h += ["", "#endif"]
    hs += ["", "#endif"]
    write(os.path.join(args.out, "qx_ops.h"), "\n".join(h) + "\n")
    write(os.path.join(args.out, "qx_soap_ops.h"), "\n".join(hs) + "\n")
    write(os.path.join(args.out, "qx_ops.cpp"), "\n".join(c) + "\n")
    write(os.path.join(args.out, "qx_ops_list.inc"), "\n".join(rows) + "\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--types", nargs="+", required=True, help="public type headers, in include order")
    ap.add_argument("--ops", help="the operation table")
    ap.add_argument("--imports", nargs="*", default=[], help="hand-written soapcpp2 headers to #import (paths)")
    ap.add_argument("--out", required=True)
    ap.add_argument("--defs", required=True, help="the public header of the scalar typedefs")
    ap.add_argument("--windows", action="store_true", help="the typedefs as the Windows build reads them")
    args = ap.parse_args()
    try:
        generate(args)
    except Fail as e:
        print("qx_schema_gen: " + str(e), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
