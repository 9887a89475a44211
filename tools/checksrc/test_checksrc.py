#!/usr/bin/env python3
"""The source checker against snippets that each rule must refuse or let pass, in a small
tree of its own: a public header with one export, a list of one design name."""
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import checksrc  # noqa: E402

PUBLIC_HEADER = """#ifndef X_H
#define X_H
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_Login(const CHAR *pcUserID);
#endif
"""

# (file, code, the rules it breaks); an empty set: it passes.
CASES = [
    # banned: the unbounded readers and copies, as words of code
    ("core/a.cpp", "int v = atoi(p);\n", {"banned"}),
    ("core/a.cpp", "long l = std::strtol(p, &e, 10);\n", {"banned"}),
    ("onvif/a.cpp", "unsigned long u = strtoul(p, nullptr, 10);\n", {"banned"}),
    ("event/a.cpp", "int n = sscanf(p, \"%d\", &v);\n", {"banned"}),
    ("platform/a.cpp", "std::strncpy(a, b, sizeof a - 1);\n", {"banned"}),
    ("api/a.cpp", "sprintf(acBuf, \"%d\", v);\n", {"banned"}),
    ("api/a.cpp", "snprintf(acBuf, sizeof acBuf, \"%d\", v);\n", set()),
    ("api/a.cpp", "/* not atoi, nor strtol */ x = my_atoi_like(p);\n", set()),
    ("api/a.cpp", "log(\"sscanf failed\");\n", set()),
    ("include/a.h", "long strtol_like(void);\n", set()),
    # limit: time-outs, intervals, ports and buffer sizes as bare numbers
    ("transfer/a.cpp", "constexpr int kSendTimeout = 10;\n", {"limit"}),
    ("transfer/a.cpp", "constexpr ULONG kFilePauseMs = 10;\n", {"limit"}),
    ("core/a.cpp", "    QUVO_SDK_msleep(100);\n", {"limit"}),
    ("core/a.cpp", "    (void)QUVO_SDK_sem_timedwait(pstSem, 2000, 0);\n", {"limit"}),
    ("core/a.cpp", "    ctx.set_timeouts(20, 20, kDefaultTimeoutSeconds, kDefaultTimeoutSeconds);\n", {"limit"}),
    ("api/a.cpp", "constexpr Timeouts kRead{20, qx::kDefaultTimeoutSeconds};\n", {"limit"}),
    ("api/a.cpp", "constexpr Row kRow{\"check\", kNoUser, \"fail\", Timeouts{30, 30}};\n", {"limit"}),
    ("transfer/a.cpp", "    qx::SoapContext ctx(60);\n", {"limit"}),
    ("transfer/a.cpp", "    soap->recv_timeout = soap->send_timeout = 60;\n", {"limit"}),
    ("core/a.cpp", "ULONG call(int iTimeoutSeconds = 5);\n", {"limit"}),
    ("onvif/a.cpp", "constexpr USHORT kDefaultRtspPort = 554;\n", {"limit"}),
    ("transfer/a.cpp", "constexpr ULONG kVoicePortFirst = 53000;\n", {"limit"}),
    ("platform/a.cpp", "constexpr size_t kBlock = 64 * 1024;\n", {"limit"}),
    ("platform/a.h", "#define QX_THREAD_STACK_SIZE (1024u * 1024u)\n", {"limit"}),
    ("core/a.cpp", "    char szText[1024] = {0};\n", {"limit"}),
    ("core/a.cpp", "constexpr size_t kReadBufSize = 4096;\n", {"limit"}),
    ("transfer/a.cpp", "constexpr int kSendTimeout = qx::kFileSendTimeout;\n", set()),
    ("event/a.cpp", "        QUVO_SDK_msleep(1);\n", set()),
    ("event/a.cpp", "    (void)QUVO_SDK_sem_timedwait(gpstExit, 0, 1);\n", set()),
    ("schema/a.cpp", "    long long llMs = -static_cast<long long>(iTimeout) / 1000;\n", set()),
    ("transfer/a.cpp", "    *pullSec = static_cast<uint64_t>(llMs / 1000);\n", set()),
    ("core/a.cpp", "    USHORT usPort = 0;\n", set()),
    ("core/a.cpp", "    if (iPort <= 0 || iPort > 65535)\n        return;\n", set()),
    ("onvif/a.cpp", "constexpr ULONG kRtspPortMapping = 2;\n", set()),
    ("core/a.cpp", "constexpr size_t kNonceBytes = 16;\n", set()),
    ("core/a.cpp", "    CHAR szAddress[128];\n", set()),
    ("transfer/a.cpp", "constexpr uint32_t kHead = 0x77AA77AAu;\n", set()),
    ("transfer/a.cpp", "constexpr size_t kMaxRecPayload = 65535;\n", set()),
    ("api/a.cpp", "    {1024, 4}, {2048, 4},\n", set()),
    ("util/qx_limits.h", "constexpr int kSendTimeout = 10;\nconstexpr size_t kBlock = 64 * 1024;\n", set()),
    ("transfer/a.h", "constexpr size_t kRecordBufSize = 65536; // !checksrc! limit: the record format's own buffer\n",
     set()),
    ("transfer/a.h", "// !checksrc! limit: the record format's reassembly step\nconstexpr size_t kChunkSize = 1024;\n",
     set()),
    ("transfer/a.h", "constexpr size_t kRecordBufSize = 65536; // !checksrc! limit: format\n", {"limit", "marker"}),
    ("transfer/a.h", "constexpr size_t kRecordBufSize = 65536; // !checksrc! layout: the record format's own\n",
     {"limit"}),
    # name: QX_SDK_ for the exports and the design's names; qxp in platform/ alone
    ("core/a.cpp", "ULONG QX_SDK_GetHelper(const char *pcUserID);\n", {"name"}),
    ("transfer/a.h", "typedef struct QX_SDK_JOB_STATE_S\n{\n    int a;\n} QX_SDK_JOB_STATE_S;\n", {"name"}),
    ("core/a.cpp", "    return QX_SDK_Login(pcUserID);\n", set()),
    ("core/a.cpp", "    QX_SDK_WriteLog(1, 0, __FILE__, __LINE__, \"%s\", \"x\");\n", set()),
    ("core/a.cpp", "/* QX_SDK_Anything in a comment */\n", set()),
    ("core/a.cpp", "namespace qxp\n{\nint a;\n}\n", {"name"}),
    ("event/a.cpp", "ULONG qxp::socket_helper(int iSocket)\n{\n    return 0;\n}\n", {"name"}),
    ("event/a.cpp", "    return qxp::socket_wait_readable(lSocket, qx::kStopPollMs);\n", set()),
    ("platform/a.cpp", "namespace qx\n{\nint a;\n}\n", {"name"}),
    ("platform/a.cpp", "namespace qxp\n{\nint a;\n}\n", set()),
    # layout: Allman, 4-space indents, no tab, no blank at a line's end
    ("core/a.cpp", "void f() {\n    g();\n}\n", {"layout"}),
    ("core/a.cpp", "void f()\n{\n    if (x) {\n        g();\n    }\n}\n", {"layout"}),
    ("core/a.cpp", "void f()\n{\n    if (x)\n    {\n        g();\n    } else\n        h();\n}\n", {"layout"}),
    ("core/a.cpp", "namespace qx {\nint a;\n}\n", {"layout"}),
    ("core/a.cpp", "struct S {\n    int a;\n};\n", {"layout"}),
    ("core/a.cpp", "class C : public B {\n};\n", {"layout"}),
    ("core/a.cpp", "enum class E : uint32_t {\n    kA = 0,\n};\n", {"layout"}),
    ("core/a.cpp", "Foo::Foo(int a) : m_a(a) {\n}\n", {"layout"}),
    ("core/a.cpp", "int f(int a = 1) {\n    return a;\n}\n", {"layout"}),
    ("core/a.cpp", "void f()\n{\n  g();\n}\n", {"layout"}),
    ("core/a.cpp", "void f()\n{\n    if (x)\n      {\n        g();\n      }\n}\n", {"layout"}),
    ("core/a.cpp", "void f()\n{\n\tg();\n}\n", {"layout"}),
    ("core/a.cpp", "void f()\n{\n    g(); \n}\n", {"layout"}),
    ("include/a.h", "typedef struct A_S {\n    ULONG ul;\n} A_S;\n", {"layout"}),
    ("core/a.cpp", "void f()\n{\n    if (x)\n    {\n        g();\n    }\n    else\n    {\n        h();\n    }\n}\n",
     set()),
    ("core/a.cpp", "    auto f = [&](int a) {\n        return a;\n    };\n", set()),
    ("core/a.cpp", "    run([&] {\n        g();\n    });\n", set()),
    ("core/a.cpp", "    if (!with_record(stSession, [&](QX_SDK_USER_INFO_S &stRecord) {\n"
                   "            g(stRecord);\n        }))\n        return;\n", {"name"}),
    ("core/a.cpp", "    run([](const auto &x) -> ULONG {\n        return 0;\n    });\n", set()),
    ("core/a.cpp", "extern \"C\" {\nint a;\n}\n", set()),
    ("core/a.cpp", "constexpr int aiTable[] = {\n    1, 2,\n};\n", set()),
    ("core/a.cpp", "    return {\n        1, 2};\n", set()),
    ("core/a.cpp", "struct S s = {\n    1};\n", set()),
    ("core/a.cpp", "namespace qx\n{\nint a;\n} // namespace qx\n", set()),
    ("core/a.cpp", "void f()\n{\n    switch (x)\n    {\n    case 1:\n        break;\n    default:\n        break;\n"
                   "    }\n}\n", set()),
    ("core/a.cpp", "class C\n{\npublic:\n    int a;\n\nprivate:\n    int b;\n};\n", set()),
    ("core/a.cpp", "class C\n{\n  public:\n    int a;\n};\n", {"layout"}),
    ("core/a.cpp", "bool locked() const { return m_bLocked; }\n", set()),
    ("core/a.cpp", "const char *p = \"if (x) {\";\n", set()),
]


class Tree:
    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="checksrc-")
        self.write("include/qx_sdk_ipc.h", PUBLIC_HEADER)
        self.names = self.write("design-names.txt", "# the design's own\nQX_SDK_WriteLog\n")

    def write(self, rel, text):
        path = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="") as f:
            f.write(text)
        return path

    def check(self, rel, text):
        path = self.write(rel, text)
        checker = checksrc.Checker(self.root, self.names)
        checker.load_names()
        checker.check_file(path, rel)
        os.remove(path)
        return checker.findings


def rules_of(findings):
    return {f.split(": ")[1] for f in findings}


class SnippetTest(unittest.TestCase):
    def setUp(self):
        self.tree = Tree()

    def tearDown(self):
        shutil.rmtree(self.tree.root)

    def test_snippets(self):
        for rel, code, expected in CASES:
            with self.subTest(file=rel, code=code):
                findings = self.tree.check(rel, code)
                self.assertEqual(rules_of(findings), expected, "\n".join(findings))

    def test_the_design_names_are_each_a_used_internal_name(self):
        self.tree.write("design-names.txt", "QX_SDK_WriteLog\nQX_SDK_Gone\nQX_SDK_Login\nqx_helper\n")
        self.tree.write("core/a.cpp", "void f()\n{\n    QX_SDK_WriteLog(1, 0, \"\", 0, \"%s\", \"\");\n}\n")
        findings = checksrc.check_tree(self.tree.root, self.tree.names)
        self.assertEqual(sorted(line.split(": ", 2)[2] for line in findings),
                         ["QX_SDK_Gone is used nowhere in the library",
                          "QX_SDK_Login is a name of the public headers",
                          "qx_helper is no QX_SDK_ name"])


if __name__ == "__main__":
    unittest.main()
