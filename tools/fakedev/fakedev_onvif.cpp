/*
 * Plays an ONVIF camera on top of a Device. install_onvif_service registers one handler for each
 * operation name; a handler enters the shared OnvifState through camera->with, checks the signer's
 * password digest and only then runs the operation. Plain operations receive the operation's node,
 * file operations the whole request, since they may need its attachments or user token. Changes to
 * users, presets and received files stay in the state for later requests. Apart from this, outline
 * turns a request into short text with fixed element prefixes, whatever prefixes the sender chose.
 */
#include "fakedev_onvif.h"

#include <algorithm>

#include "fakedev_events.h"
#include "fakedev_mtom.h"

namespace fakedev
{
// These strings serve twice: envelope declares them in the answers, and prefix_of compares them
// exactly with the namespaces of requests. A changed character would alter both.
const char kNsDevice[] = "http://www.onvif.org/ver10/device/wsdl";
const char kNsMedia[] = "http://www.onvif.org/ver10/media/wsdl";
const char kNsPtz[] = "http://www.onvif.org/ver20/ptz/wsdl";
const char kNsSchema[] = "http://www.onvif.org/ver10/schema";

namespace
{
// Elements of this namespace are mixed into several answers, such as qv:Note after a reboot.
// prefix_of does not know it, so in an outline it shows as "?".
const char kNsVendor[] = "http://www.quvo.example/onvif/ext";
const char kNsSecurity[] = "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd";
const char kNsUtility[] = "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd";

/* The camera's envelope around Body content, with Header content when given. */
std::string envelope(const std::string &body_content, bool soap12, const std::string &header_content = "")
{
    // Holds just the namespace address, the one thing that differs between the two SOAP versions
    // here. The Header element is written even when it stays empty.
    std::string env = soap12 ? "http://www.w3.org/2003/05/soap-envelope" : "http://schemas.xmlsoap.org/soap/envelope/";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<env:Envelope xmlns:env=\"" + env + "\" xmlns:tt=\"" +
           kNsSchema + "\" xmlns:tds=\"" + kNsDevice + "\" xmlns:trt=\"" + kNsMedia + "\" xmlns:tptz=\"" + kNsPtz +
           "\" xmlns:qv=\"" + kNsVendor + "\" xmlns:ter=\"http://www.onvif.org/ver10/error\" "
           "xmlns:xop=\"http://www.w3.org/2004/08/xop/include\" xmlns:xmime=\"http://www.w3.org/2005/05/xmlmime\" "
           "xmlns:wsse=\"" + kNsSecurity + "\" xmlns:wsu=\"" + kNsUtility + "\"><env:Header>" + header_content +
           "</env:Header><env:Body>" + body_content + "</env:Body></env:Envelope>";
}

std::string prefix_of(const std::string &uri)
{
    // An unknown address and the empty one for "no namespace" both end as "?", so an outline shows
    // a wrong namespace instead of hiding it.
    static const std::map<std::string, std::string> kPrefixes = {
        {kNsDevice, "tds"}, {kNsMedia, "trt"}, {kNsPtz, "tptz"}, {kNsSchema, "tt"}};
    auto it = kPrefixes.find(uri);
    return it == kPrefixes.end() ? "?" : it->second;
}

using NsMap = std::map<std::string, std::string>;

// The map is taken by value: declarations of n are added to a copy, so they hold for n and what
// lies below it but not for its siblings. The default namespace is stored under the empty prefix.
NsMap scope(const Node &n, NsMap ns)
{
    for (const auto &a : n.attrs)
    {
        if (a.first == "xmlns")
            ns[""] = a.second;
        else if (a.first.compare(0, 6, "xmlns:") == 0)
            ns[a.first.substr(6)] = a.second;
    }
    return ns;
}

// Writes a node as prefix:name, then its attributes in square brackets, then either its children
// in parentheses or "=" and its text. A Name element of the schema namespace with attribute a="1"
// and text x becomes tt:Name[a=1]=x.
std::string render(const Node &n, const NsMap &outer)
{
    // The node's own declarations must be added before its prefix is looked up, because an element
    // may declare the very prefix that its name uses.
    NsMap ns = scope(n, outer);
    size_t colon = n.name.find(':');
    std::string pfx = colon == std::string::npos ? "" : n.name.substr(0, colon);
    auto it = ns.find(pfx);
    std::string out = prefix_of(it == ns.end() ? "" : it->second) + ":" + n.local();
    std::string attrs;
    // Declarations are left out, so requests that differ only in their element prefixes give the
    // same outline. Attribute names keep the prefix they were sent with.
    for (const auto &a : n.attrs)
        if (a.first != "xmlns" && a.first.compare(0, 6, "xmlns:") != 0)
            attrs += (attrs.empty() ? "" : ",") + a.first + "=" + a.second;
    if (!attrs.empty())
        out += "[" + attrs + "]";
    // Text that stands beside child elements is dropped, so indentation in the request does not
    // show.
    if (!n.children.empty())
    {
        out += "(";
        for (size_t i = 0; i < n.children.size(); ++i)
            out += (i ? "," : "") + render(n.children[i], ns);
        out += ")";
    }
    else if (!n.text.empty())
        out += "=" + n.text;
    return out;
}

std::string text_of(const Node *n)
{
    // A missing element reads like an empty one. This lets operations pass the result of child()
    // straight in; where the difference matters, as for Password in SetUser, they must test the
    // pointer themselves.
    return n ? n->text : "";
}

/* The children of n with that local name. */
std::vector<const Node *> children(const Node &n, const std::string &local)
{
    // The pointers refer into n, so n must outlive the result. Only direct children are searched.
    std::vector<const Node *> out;
    for (const Node &c : n.children)
        if (c.local() == local)
            out.push_back(&c);
    return out;
}

std::string response(const std::string &qname, const std::string &content = "")
{
    // qname carries its prefix: tds:SetUser gives a tds:SetUserResponse element. The content goes
    // in unescaped, so callers escape the values they put into it.
    return "<" + qname + "Response>" + content + "</" + qname + "Response>";
}

// The pointer refers into s.users and must not be kept across adding or erasing users.
OnvifUser *find_user(OnvifState &s, const std::string &name)
{
    for (OnvifUser &u : s.users)
        if (u.name == name)
            return &u;
    return nullptr;
}

/* One service operation: the state changed and the answer's Body content, or a fault. */
using Op = std::function<Reply(OnvifState &, const Node &)>;

Reply answer(OnvifState &s, const std::string &body)
{
    // The SOAP version of the answer comes from the state, not from the request.
    return onvif_reply(body, s.soap12);
}

const std::map<std::string, Op> &operations()
{
    // The keys are the names under which the handlers are registered. The table must stay static,
    // because install_onvif_service keeps references to its functions.
    static const std::map<std::string, Op> kOps = {
        {"SystemReboot",
         [](OnvifState &s, const Node &) {
             // Only an answer is given. Neither this operation nor SetSystemFactoryDefault changes
             // the state, so users and presets survive both.
             return answer(s, response("tds:SystemReboot", "<tds:Message>Rebooting in 30 seconds</tds:Message>"
                                                           "<qv:Note>vendor</qv:Note>"));
         }},
        {"SetSystemFactoryDefault",
         [](OnvifState &s, const Node &) { return answer(s, response("tds:SetSystemFactoryDefault")); }},
        {"GetSystemDateAndTime",
         [](OnvifState &s, const Node &) {
             // date_time is inserted as markup, not as escaped text, so it must already hold
             // well-formed elements that use the envelope's prefixes.
             return answer(s, response("tds:GetSystemDateAndTime",
                                       "<tds:SystemDateAndTime>" + s.date_time +
                                           "<tt:Extension><qv:Clock>rtc</qv:Clock></tt:Extension>"
                                           "</tds:SystemDateAndTime>"));
         }},
        {"SetSystemDateAndTime",
         [](OnvifState &s, const Node &) { return answer(s, response("tds:SetSystemDateAndTime")); }},
        {"GetUsers",
         [](OnvifState &s, const Node &) {
             std::string users;
             for (const OnvifUser &u : s.users)
                 users += "<tds:User><tt:Username>" + xml_escape(u.name) + "</tt:Username><tt:UserLevel>" +
                          xml_escape(u.level) + "</tt:UserLevel><tt:Extension><qv:Locked>false</qv:Locked>"
                          "</tt:Extension></tds:User>";
             return answer(s, response("tds:GetUsers", users));
         }},
        {"CreateUsers",
         [](OnvifState &s, const Node &op) {
             // All names are checked before the first user is added, so a clash with an existing
             // user leaves the list unchanged.
             for (const Node *u : children(op, "User"))
                 if (find_user(s, text_of(u->child("Username"))))
                     return onvif_fault("ter:OperationProhibited", "ter:UsernameClash");
             for (const Node *u : children(op, "User"))
                 s.users.push_back({text_of(u->child("Username")), text_of(u->child("Password")),
                                    text_of(u->child("UserLevel"))});
             return answer(s, response("tds:CreateUsers"));
         }},
        {"SetUser",
         [](OnvifState &s, const Node &op) {
             // Checked in a pass of its own, so an unknown name stops the request before any user
             // is altered.
             for (const Node *u : children(op, "User"))
                 if (!find_user(s, text_of(u->child("Username"))))
                     return onvif_fault("ter:InvalidArgVal", "ter:UsernameMissing");
             for (const Node *u : children(op, "User"))
             {
                 // Needs no null test: the pass above found every name, and this loop changes no
                 // names.
                 OnvifUser *p = find_user(s, text_of(u->child("Username")));
                 // Without a Password element the old password stays, while an empty element sets
                 // an empty one. A new password for the signer counts from the next request on.
                 if (u->child("Password"))
                     p->password = text_of(u->child("Password"));
                 p->level = text_of(u->child("UserLevel"));
             }
             return answer(s, response("tds:SetUser"));
         }},
        {"DeleteUsers",
         [](OnvifState &s, const Node &op) {
             for (const Node *n : children(op, "Username"))
                 if (!find_user(s, n->text))
                     return onvif_fault("ter:InvalidArgVal", "ter:UsernameMissing");
             // A name listed twice does no harm, as the second round finds nothing to erase. Once
             // the signer is deleted, later requests are refused with ter:NotAuthorized until the
             // state is changed from outside.
             for (const Node *n : children(op, "Username"))
                 s.users.erase(std::remove_if(s.users.begin(), s.users.end(),
                                              [&](const OnvifUser &u) { return u.name == n->text; }),
                               s.users.end());
             return answer(s, response("tds:DeleteUsers"));
         }},
        {"GetProfiles",
         [](OnvifState &s, const Node &) {
             std::string profiles;
             for (const OnvifProfile &p : s.profiles)
             {
                 profiles += "<trt:Profiles token=\"" + xml_escape(p.token) + "\"";
                 // fixed and name are optional: when unset, the attribute or element is missing
                 // altogether, which differs from being present but empty.
                 if (p.fixed)
                     profiles += " fixed=\"" + *p.fixed + "\"";
                 profiles += ">";
                 if (p.name)
                     profiles += "<tt:Name>" + xml_escape(*p.name) + "</tt:Name>";
                 profiles += "<tt:VideoSourceConfiguration token=\"vsc\"><tt:Name>vsc</tt:Name>"
                             "<tt:UseCount>2</tt:UseCount><tt:SourceToken>vs</tt:SourceToken>"
                             "<tt:Bounds x=\"0\" y=\"0\" width=\"1920\" height=\"1080\"/>"
                             "</tt:VideoSourceConfiguration><tt:Extension><qv:Mode>1</qv:Mode></tt:Extension>"
                             "</trt:Profiles>";
             }
             return answer(s, response("trt:GetProfiles", profiles));
         }},
        {"GetStreamUri",
         [](OnvifState &s, const Node &) {
             // The request is not looked at, so every profile gets the same address.
             return answer(s, response("trt:GetStreamUri",
                                       "<trt:MediaUri><tt:Uri>" + xml_escape(s.stream_uri) +
                                           "</tt:Uri><tt:InvalidAfterConnect>false</tt:InvalidAfterConnect>"
                                           "<tt:InvalidAfterReboot>false</tt:InvalidAfterReboot>"
                                           "<tt:Timeout>PT0S</tt:Timeout></trt:MediaUri>"));
         }},
        {"SetSynchronizationPoint",
         [](OnvifState &s, const Node &) { return answer(s, response("trt:SetSynchronizationPoint")); }},
        {"GetPresets",
         [](OnvifState &s, const Node &) {
             std::string presets;
             for (const OnvifPreset &p : s.presets)
             {
                 presets += "<tptz:Preset";
                 // As with profiles, an unset token or name is left out of the answer instead of
                 // being written empty.
                 if (p.token)
                     presets += " token=\"" + xml_escape(*p.token) + "\"";
                 presets += ">";
                 if (p.name)
                     presets += "<tt:Name>" + xml_escape(*p.name) + "</tt:Name>";
                 presets += "<tt:PTZPosition><tt:PanTilt x=\"0.1\" y=\"0.2\"/><tt:Zoom x=\"0\"/></tt:PTZPosition>"
                            "</tptz:Preset>";
             }
             return answer(s, response("tptz:GetPresets", presets));
         }},
        {"SetPreset",
         [](OnvifState &s, const Node &op) {
             // The token comes from the request and is not made up here. Without a PresetToken the
             // new preset has an empty token, not an unset one.
             std::string token = text_of(op.child("PresetToken"));
             s.presets.push_back({token, text_of(op.child("PresetName"))});
             return answer(s, response("tptz:SetPreset", "<tptz:PresetToken>" + xml_escape(token) +
                                                             "</tptz:PresetToken>"));
         }},
        {"RemovePreset",
         [](OnvifState &s, const Node &op) {
             std::string token = text_of(op.child("PresetToken"));
             // p.token must be tested before it is read, since a preset may have none; such a
             // preset can never be removed this way.
             auto it = std::find_if(s.presets.begin(), s.presets.end(),
                                    [&](const OnvifPreset &p) { return p.token && *p.token == token; });
             if (it == s.presets.end())
                 return onvif_fault("ter:InvalidArgVal", "ter:NoToken");
             s.presets.erase(it);
             return answer(s, response("tptz:RemovePreset"));
         }},
        {"GotoPreset", [](OnvifState &s, const Node &) { return answer(s, response("tptz:GotoPreset")); }},
        {"AbsoluteMove", [](OnvifState &s, const Node &) { return answer(s, response("tptz:AbsoluteMove")); }},
    };
    return kOps;
}
/* ------------------------------------------------------------------------- */
/* File services                                                              */
/* ------------------------------------------------------------------------- */

std::string unbracketed(const std::string &id)
{
    // The length test comes first because front() and back() may not be called on an empty string.
    // <a@b> becomes a@b; an id with only one bracket stays as it is.
    return id.size() >= 2 && id.front() == '<' && id.back() == '>' ? id.substr(1, id.size() - 2) : id;
}

/* An element of type tt:AttachmentData referring to the file's attachment. */
std::string attachment_data(const std::string &qname, const OnvifFile &f)
{
    // A cid: reference names the Content-ID without its brackets: the part <a@b> is referred to as
    // cid:a@b.
    return "<" + qname + " xmime:contentType=\"" + xml_escape(f.type) + "\"><xop:Include href=\"cid:" +
           xml_escape(unbracketed(f.content_id)) + "\"/></" + qname + ">";
}

/* An answer with files: the Body content in the camera's envelope as the root of an MTOM
 * message, the files as its attachments; the request's user token echoed when the
 * camera does. */
Reply files_answer(const OnvifState &s, const Request &req, const std::string &body_content,
                   const std::vector<OnvifFile> &files)
{
    std::string header;
    // The digest check is used here only to read the token's id out of the request. Its verdict is
    // ignored, which is why the password can be empty; the handler has already checked the real
    // one.
    if (s.echo_token)
        header = "<wsse:Security><wsse:UsernameToken wsu:Id=\"" +
                 xml_escape(check_password_digest(req, s.signer, "").id) + "\"><wsse:Username>" +
                 xml_escape(s.signer) + "</wsse:Username></wsse:UsernameToken></wsse:Security>";
    std::vector<Attachment> parts;
    // Brackets are taken off because mtom_envelope_answer puts them on again. An id may thus be
    // stored in the state with or without them and is sent the same way.
    for (const OnvifFile &f : files)
        parts.push_back({unbracketed(f.content_id), f.type, f.data});
    MtomForm form;
    form.bracketed_ids = true;
    // The start-info must name the type that fits the envelope's SOAP version, so both follow
    // s.soap12.
    return mtom_envelope_answer(envelope(body_content, s.soap12, header), parts, form,
                                s.soap12 ? "application/soap+xml" : "text/xml");
}

Reply backup_files_answer(const OnvifState &s, const Request &req, const std::string &qname,
                          const std::vector<OnvifFile> &files)
{
    std::string content;
    for (const OnvifFile &f : files)
        content += "<tds:BackupFiles><tt:Name>" + xml_escape(f.name) + "</tt:Name>" + attachment_data("tt:Data", f) +
                   "<qv:Checksum>0</qv:Checksum></tds:BackupFiles>";
    // The same list yields the references and the attachments, so each cid: in the content has its
    // part.
    return files_answer(s, req, response(qname, content), files);
}

/* The backup files of an import, each with the attachment part its reference names. */
std::vector<OnvifFile> received_files(const Request &req)
{
    // A failed read is no error here: when the request is not multipart, parts stays empty and the
    // files are still listed, without data.
    std::vector<MimePart> parts;
    (void)request_parts(req, &parts);
    std::vector<OnvifFile> out;
    // Kept in a local variable because children returns pointers into it that are used throughout
    // the loop.
    const Node op = req.operation_node();
    for (const Node *b : children(op, "BackupFiles"))
    {
        OnvifFile f;
        f.name = text_of(b->child("Name"));
        const Node *data = b->child("Data");
        const Node *inc = data ? data->child("Include") : nullptr;
        // Data, Include or href may each be missing; the tests in this order keep a null pointer
        // from being followed.
        std::string href = inc && inc->attrs.count("href") ? inc->attrs.at("href") : "";
        if (href.compare(0, 4, "cid:") == 0)
            href = href.substr(4);
        // Part 0 is the root with the envelope, so the attachments start at 1. With no parts the
        // loop does not run. If several parts carry the same id, the last one wins.
        for (size_t i = 1; i < parts.size(); ++i)
            if (unbracketed(parts[i].content_id()) == href)
            {
                f.content_id = parts[i].content_id();
                f.type = parts[i].content_type();
                f.data = parts[i].body;
            }
        // Added even when no part matched, so the result has one entry for each BackupFiles
        // element, in the request's order.
        out.push_back(f);
    }
    return out;
}

using FileOp = std::function<Reply(OnvifState &, const Request &)>;

FileOp import_op(const std::string &name)
{
    // name is captured by copy, since the returned function lives on after this call.
    return [name](OnvifState &s, const Request &req) {
        // An import is only recorded, and replaces the earlier record of the same operation.
        // SetWhiteList therefore does not change what GetWhiteList returns.
        s.received[name] = received_files(req);
        return answer(s, response("tds:" + name));
    };
}

const std::map<std::string, FileOp> &file_operations()
{
    static const std::map<std::string, FileOp> kOps = {
        {"GetSystemBackup",
         [](OnvifState &s, const Request &req) {
             return backup_files_answer(s, req, "tds:GetSystemBackup", s.backup_files);
         }},
        {"GetWhiteList",
         [](OnvifState &s, const Request &req) {
             return backup_files_answer(s, req, "tds:GetWhiteList", s.white_list);
         }},
        {"GetSystemLog",
         [](OnvifState &s, const Request &req) {
             // Any other log type, or none at all, is answered with the fault.
             if (text_of(req.operation_node().child("LogType")) != "System")
                 return onvif_fault("ter:InvalidArgVal", "ter:AccesslogUnavailable");
             // When log_text is set, the log travels as text inside the envelope and system_log is
             // not used; otherwise it goes out as an attachment.
             if (s.log_text)
                 return answer(s, response("tds:GetSystemLog", "<tds:SystemLog><tt:String>" + xml_escape(*s.log_text) +
                                                                   "</tt:String></tds:SystemLog>"));
             return files_answer(s, req,
                                 response("tds:GetSystemLog",
                                          "<tds:SystemLog>" + attachment_data("tt:Binary", s.system_log) +
                                              "</tds:SystemLog>"),
                                 {s.system_log});
         }},
        {"RestoreSystem", import_op("RestoreSystem")},
        {"SetWhiteList", import_op("SetWhiteList")},
        {"UpdateSystemConfig", import_op("UpdateSystemConfig")},
        {"StartFirmwareUpgrade",
         [](OnvifState &s, const Request &) {
             return answer(s, response("tds:StartFirmwareUpgrade",
                                       "<tds:UploadUri>" + xml_escape(s.upload_uri) +
                                           "</tds:UploadUri><tds:UploadDelay>PT5S</tds:UploadDelay>"
                                           "<tds:ExpectedDownTime>PT120S</tds:ExpectedDownTime>"));
         }},
    };
    return kOps;
}
} // namespace

Reply onvif_reply(const std::string &body_content, bool soap12)
{
    std::string body = envelope(body_content, soap12);
    std::string type = soap12 ? "application/soap+xml; charset=utf-8" : "text/xml; charset=utf-8";
    // The length counts the bytes of the finished envelope, so the body has to be built before the
    // header lines.
    return Reply::raw("HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\nContent-Length: " +
                      std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
}

void install_onvif_service(Device &dev, std::shared_ptr<OnvifCamera> camera)
{
    auto install = [&](const std::string &name, FileOp op) {
        // The handler holds its own shared pointer, so the camera lives at least as long as the
        // handler does.
        dev.on(name, [camera, op](const Request &req) {
            return camera->with([&](OnvifState &s) {
                // Only the user named by s.signer can sign; other users in the list cannot. The
                // lookup is repeated for every request, so changed passwords take effect, and a
                // missing signer gives the same fault as a wrong digest.
                OnvifUser *signer = find_user(s, s.signer);
                if (!signer || !check_password_digest(req, signer->name, signer->password).ok)
                    return onvif_fault("ter:NotAuthorized");
                return op(s, req);
            });
        });
    };
    for (const auto &op : operations())
    {
        const Op &fn = op.second;
        // fn refers to an entry of the static table, not to the loop variable, so the reference
        // stays valid after this function returns.
        install(op.first, [&fn](OnvifState &s, const Request &req) { return fn(s, req.operation_node()); });
    }
    for (const auto &op : file_operations())
        install(op.first, op.second);
}

std::shared_ptr<OnvifCamera> install_onvif_camera(Device &dev, const std::string &user, const std::string &password)
{
    auto camera = std::make_shared<OnvifCamera>();
    // The signer and its account are set before the handlers are installed, because without them
    // every request would be refused.
    camera->with([&](OnvifState &s) {
        s.signer = user;
        s.users = {{user, password, "Administrator"}};
    });
    install_onvif_service(dev, camera);
    return camera;
}

std::string outline(const Request &req)
{
    // Reading may throw on a broken request. The error is returned as text, so a caller comparing
    // outlines sees the reason in place of an exception.
    try
    {
        Node env = req.envelope();
        // Prefixes used by the operation may be declared on the Envelope or the Body, so both are
        // collected before render adds the operation's own. With p bound to the PTZ namespace on
        // the Envelope, p:GotoPreset holding p:PresetToken with text 3 gives
        // tptz:GotoPreset(tptz:PresetToken=3).
        NsMap ns = scope(env, {});
        const Node *body = env.child("Body");
        if (!body || body->children.empty())
            return "";
        // Only the first element of the Body is written; further ones are ignored.
        return render(body->children.front(), scope(*body, ns));
    }
    catch (const std::exception &e)
    {
        return std::string("unreadable: ") + e.what();
    }
}
} // namespace fakedev
