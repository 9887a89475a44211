#!/usr/bin/env python3
"""The .def decorations: each stdcall export's @N from the real sizes of its arguments on
the 32-bit Windows build, checked on sample declarations whose sizes are worked out by
hand (pointers 4, small scalars widened to 4, structures by value their whole size
rounded up to 4)."""
import os
import sys
import unittest

sys.path.insert(0, sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../tools/gen"))
import qx_exports_gen as gen  # noqa: E402

DEFS = """
#if defined(_WIN32)
typedef long LONG;
typedef unsigned long ULONG;
#else
typedef int LONG;
typedef unsigned int ULONG;
#endif
typedef char CHAR;
typedef unsigned short USHORT;
typedef unsigned char UCHAR;
typedef double DOUBLE;
#define NAME_LEN 10
typedef enum SAMPLE_KIND_E { KIND_A, KIND_B } SAMPLE_KIND_E;
typedef void (QX_SDK_STDCALL *SAMPLE_PF)(ULONG ulCode, const CHAR *pcText);
typedef struct POINT_S { USHORT usX; USHORT usY; } POINT_S;              /* 4 */
typedef struct ODD_S { CHAR acName[NAME_LEN]; UCHAR ucFlag; } ODD_S;     /* 11, pushed as 12 */
typedef struct MIXED_S { CHAR c; DOUBLE d; CHAR e; } MIXED_S;            /* 24: the double aligned to 8 */
typedef struct OUTER_S { POINT_S stAt; ODD_S stOdd; ULONG *pulNext; } OUTER_S; /* 4 + 11 + pad 1 + 4 = 20 */
typedef union PICK_U { ULONG ul; CHAR ac[6]; } PICK_U;                   /* 8 */
"""

CASES = [
    # declaration, expected stack bytes
    ("QX_SDK_API ULONG QX_SDK_STDCALL F_None(VOID);", 0),
    ("QX_SDK_API ULONG QX_SDK_STDCALL F_Empty();", 0),
    ("QX_SDK_API ULONG QX_SDK_STDCALL F_Scalars(ULONG a, USHORT b, UCHAR c, LONG d);", 16),
    ("QX_SDK_API ULONG QX_SDK_STDCALL F_Pointers(const CHAR *pc, POINT_S *pst, CHAR **ppc);", 12),
    ("QX_SDK_API ULONG QX_SDK_STDCALL F_Array(CHAR acName[32]);", 4),
    ("QX_SDK_API ULONG QX_SDK_STDCALL F_Enum(SAMPLE_KIND_E enKind, SAMPLE_PF pfCallBack);", 8),
    ("QX_SDK_API ULONG QX_SDK_STDCALL F_Point(POINT_S stAt);", 4),
    ("QX_SDK_API ULONG QX_SDK_STDCALL F_Odd(const CHAR *pcUserID, ODD_S stOdd);", 16),
    ("QX_SDK_API ULONG QX_SDK_STDCALL F_Mixed(MIXED_S stMixed);", 24),
    ("QX_SDK_API ULONG QX_SDK_STDCALL F_Outer(struct OUTER_S stOuter, ULONG ulLen);", 24),
    ("QX_SDK_API ULONG QX_SDK_STDCALL F_Union(PICK_U unPick);", 8),
    ("QX_SDK_API ULONG QX_SDK_STDCALL F_Double(DOUBLE d, LONG l);", 12),
    ("QX_SDK_API ULONG QX_SDK_STDCALL F_Unnamed(ULONG, ODD_S);", 16),
]


class Decorations(unittest.TestCase):
    def test_each_argument_counts_its_size_rounded_up_to_four(self):
        for decl, nbytes in CASES:
            with self.subTest(decl=decl):
                ((name, conv, got),) = gen.exports_of([DEFS, decl])
                self.assertEqual(conv, "QX_SDK_STDCALL")
                self.assertEqual(got, nbytes, name)

    def test_a_cdecl_export_is_listed_too(self):
        ((name, conv, _),) = gen.exports_of([DEFS, "QX_SDK_API ULONG QX_SDK_CDECL F_Log(ULONG a, ...);"])
        self.assertEqual((name, conv), ("F_Log", "QX_SDK_CDECL"))

    def test_an_argument_of_unknown_size_stops_the_generator(self):
        for decl in ("QX_SDK_API ULONG QX_SDK_STDCALL F_X(UNKNOWN_S st);",
                     "QX_SDK_API ULONG QX_SDK_STDCALL F_Y(ULONG a, struct HIDDEN_S stHidden);"):
            with self.subTest(decl=decl):
                with self.assertRaises(gen.Fail):
                    gen.exports_of([DEFS, decl])


if __name__ == "__main__":
    unittest.main()
