/*
 * Writes the log line for a buffer that is too small: it puts the caller's length and the need in
 * the order the row's text shows them, then passes each in the type its conversion reads.
 */
#include "qx_sdk_lengths.h"

#include "qx_sdk_log.h"

namespace qx
{
void log_short(const LengthRow &row, ULONG ulLen, std::uint64_t ullNeed)
{
    const ShortText &stText = row.stShort;
    // A text of 10 characters needs 11 bytes and is shown as 10; the test for 0 keeps the unsigned
    // subtraction from wrapping.
    const std::uint64_t ullShown = stText.enShows == ShortShows::LengthText && ullNeed > 0 ? ullNeed - 1 : ullNeed;
    const bool bLengthFirst = stText.enShows != ShortShows::NeedLength;
    const ULONG ulFirst = bLengthFirst ? ulLen : as_length(ullShown);
    const ULONG ulSecond = bLengthFirst ? as_length(ullShown) : ulLen;
    auto log = [&](auto first, auto second) {
        QX_SDK_WriteLog(QX_SDK_LOG_ERROR, ERR_SDK_BUFFER_NOT_ENOUGH, row.pcSource, row.uLine, stText.pcText, first,
                        second);
    };
    /* each number as its conversion reads it: "%d" shows a length beyond INT_MAX as the
     * negative number it wraps to */
    const unsigned long ulFirstU = ulFirst;
    const unsigned long ulSecondU = ulSecond;
    const int iFirst = static_cast<int>(ulFirst);
    const int iSecond = static_cast<int>(ulSecond);
    // short_conversion admits only 'u' and 'd', so a conversion that is not 'u' here is 'd'.
    if (stText.cFirst == 'u' && stText.cSecond == 'u')
        log(ulFirstU, ulSecondU);
    else if (stText.cFirst == 'u')
        log(ulFirstU, iSecond);
    else if (stText.cSecond == 'u')
        log(iFirst, ulSecondU);
    else
        log(iFirst, iSecond);
}
} // namespace qx
