/*
 * Portable path helpers of the platform layer: the reduction of outside names to safe
 * base names and the joining of a folder and a name.
 */
#include <cstring>

#include "qx_platform.h"

namespace qxp
{
namespace
{
bool is_separator(char c)
{
    return c == '/' || c == kPathSeparator;
}
} // namespace

NameFault safe_base_name(const char *pcName, char *pcOut, size_t ulOutSize)
{
    // Emptied before anything else is checked, so a refusal further down leaves an empty string
    // and not old text.
    if (pcOut && ulOutSize)
        pcOut[0] = '\0';
    if (!pcName || !pcOut || !ulOutSize)
        return NameFault::Empty;
    size_t ulLen = std::strlen(pcName);
    const char *pcStart = pcName;
    // Angle brackets around the whole name are dropped first: "<a/b.txt>" (9 characters) goes on
    // as "a/b.txt" (7), and "<>" ends up as Empty.
    if (ulLen >= 2 && pcName[0] == '<' && pcName[ulLen - 1] == '>')
    {
        ++pcStart;
        ulLen -= 2;
    }
    /* Only the last path component counts, after either separator. */
    for (size_t i = ulLen; i > 0; --i)
    {
        if (pcStart[i - 1] == '/' || pcStart[i - 1] == '\\')
        {
            // Here i is one past the separator: for "a/b.txt" it is 2, which leaves "b.txt" with
            // length 5. A trailing separator leaves length 0.
            ulLen -= i;
            pcStart += i;
            break;
        }
    }
    if (ulLen == 0 || (ulLen == 1 && pcStart[0] == '.') || (ulLen == 2 && pcStart[0] == '.' && pcStart[1] == '.'))
        return NameFault::Empty;
    for (size_t i = 0; i < ulLen; ++i)
    {
        // Unsigned, so that bytes from 0x80 up do not count as negative and fall under 0x20.
        const unsigned char c = static_cast<unsigned char>(pcStart[i]);
        if (c < 0x20 || c == 0x7f)
            return NameFault::Control;
    }
    // Equal is too long as well, because the terminator needs a byte; a name is refused, never
    // cut.
    if (ulLen >= ulOutSize)
        return NameFault::TooLong;
    std::memcpy(pcOut, pcStart, ulLen);
    pcOut[ulLen] = '\0';
    return NameFault::None;
}

bool join_path(const char *pcFolder, const char *pcName, char *pcOut, size_t ulOutSize)
{
    if (!pcOut || !ulOutSize)
        return false;
    pcOut[0] = '\0';
    if (!pcFolder || !pcName)
        return false;
    const size_t ulFolder = std::strlen(pcFolder);
    const size_t ulName = std::strlen(pcName);
    // An empty folder gets no separator: "" and "a" give "a", not a path from the root.
    const bool bSep = ulFolder > 0 && !is_separator(pcFolder[ulFolder - 1]);
    const size_t ulTotal = ulFolder + (bSep ? 1 : 0) + ulName;
    if (ulTotal >= ulOutSize)
        return false;
    std::memcpy(pcOut, pcFolder, ulFolder);
    if (bSep)
        pcOut[ulFolder] = kPathSeparator;
    std::memcpy(pcOut + ulFolder + (bSep ? 1 : 0), pcName, ulName);
    pcOut[ulTotal] = '\0';
    return true;
}

const char *path_base_name(const char *pcPath)
{
    if (!pcPath)
        return nullptr;
    // The result points into the caller's text; "dir/" gives the empty string at its end.
    const char *pcBase = pcPath;
    for (const char *p = pcPath; *p; ++p)
        if (*p == kPathSeparator || *p == '/')
            pcBase = p + 1;
    return pcBase;
}
} // namespace qxp
