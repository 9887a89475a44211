/*
 * soapcpp2 side of the private file operations: a file travels as one MTOM (XOP)
 * attachment of "SDK-SendFile" / "SDK-SendData" (to the device) or of the answer to
 * "SDK-GetData" (from the device).
 *
 * These wire types belong to the library alone (no exported function takes them), so
 * they are declared here rather than in the public type headers. The three operations
 * are rows of the operation table (schema/operations/operations.tbl), which gives their
 * requests and client calls.
 */

#import "xop.h"
#import "xmime4.h"

/* The kind of file a download asks for, written as its symbol text. */
enum QX_SDK_GET_DATA_TYPE_E
{
    QX_SDK_FILE_STOR = 0,
    QX_SDK_FILE_TRAFFICLIGHT_TEMPLATE = 1,
    QX_SDK_FILE_AUTOTRACK_CFG = 2,
    QX_SDK_FILE_RECORD = 3
};

/* One attachment reference: the XOP include (data or, when streamed, the open local
 * file; size, 0 when not known; content ID; MIME type of the part; description) and the
 * content type by file extension as the attribute xmime4:contentType. */
struct QUVO_QX_SDK_MIME_DATA_S
{
    _xop__Include xop__Include;
    @char *xmime4__contentType;
};

/* The files of one send: the count and the one reference. */
struct QUVO_QX_SDK_MIME_SET_S
{
    ULONG ulFileNum;
    struct QUVO_QX_SDK_MIME_DATA_S *pstMiMeData;
};

/* The answer to a send: the device's count of stored files and the key it stored the
 * file under. */
struct QUVO_QX_SDK_MIME_KEY_S
{
    ULONG ulKeyNum;
    char *aszKey;
};
