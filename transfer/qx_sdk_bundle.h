/*
 * The picture bundle of picture-mode storage downloads: one container, written by the
 * device, that holds a vehicle-information XML text and one or more pictures, one of
 * which may be a transport-stream clip. All words are unsigned 32-bit big-endian:
 *
 *   0       head 0x77AA77AA
 *   4       data length (not above the bundle's size)
 *   8, 12   not checked
 *   16      V, the length of the vehicle information
 *   20      V bytes of vehicle-information XML
 *   20+V    N, the number of pictures
 *   24+V    N times: the picture's length L, then its L bytes
 *   size-4  tail 0x77AB77AB
 *
 * so that the size is exactly 28 + V + the sum of (L + 4). The picture at the position
 * that follows the last "<ImageIndex>" before the last "<ImageType>50</ImageType>" (or,
 * without one, "<ImageType>51</ImageType>") is the clip.
 *
 * The write-close callback QX_SDK_MimeWriteClosePicture (declared with the other
 * callbacks in qx_sdk_attach.h) reads a stored bundle back and splits it.
 */
#ifndef QX_TRANSFER_BUNDLE_H
#define QX_TRANSFER_BUNDLE_H

#include "qx_limits.h"
#include "qx_sdk_ipc_defs.h"

/* Checks the bundle pcJpegDataBuf of lBufflen bytes. 0 with the offset of the first
 * picture's data in *pulStart, N in *pulJpegNum, the N lengths in aulJpegLen and the clip
 * (*pulIsTs 1 and its 1-based position in *plTsIndex, when the vehicle information names
 * one; either may be NULL); 358 for a bundle that breaks its layout, 357 for one whose
 * size is not exactly its contents' or that holds more than qx::kMaxBundlePictures
 * pictures. */
ULONG QX_SDK_ParseJpegBundle(const UCHAR *pcJpegDataBuf, LONG lBufflen, ULONG *pulIsTs, LONG *plTsIndex,
                             ULONG *pulStart, ULONG *pulJpegNum, ULONG (&aulJpegLen)[qx::kMaxBundlePictures]);

/* Looks for the clip marker in the vehicle information (ulInfoLen bytes, or up to its
 * first zero byte). *pulIsTs 1 and the position in *plTsIndex when the marker and an
 * "<ImageIndex>" before it were found; 0 when they were or no marker stands there, 1
 * when a marker has no index before it. */
ULONG QX_SDK_GetImageIndex(const CHAR *pcVehicleInfo, ULONG ulInfoLen, ULONG *pulIsTs, LONG *plTsIndex);

/* The last occurrence of the pattern in the data, or NULL (data or pattern missing or
 * empty, or a pattern longer than the data); *pulOffset, when given, is set to its
 * offset only when one is found. */
const UCHAR *QX_SDK_MemFind(const UCHAR *pucData, ULONG ulDataLen, const UCHAR *pucPattern, ULONG ulPatternLen,
                            ULONG *pulOffset);

#endif
