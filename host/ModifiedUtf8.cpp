/*
 * Walks a text once from the front, measuring the sequence at each position and then copying it,
 * re-encoding it or replacing one byte. SequenceLength decides alone what is valid, so the
 * conversion can read a whole sequence without further bounds checks.
 */
#include "host/ModifiedUtf8.h"

namespace Orvane
{

namespace
{

const char Replacement[] = "\xEF\xBF\xBD";

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Takes a unit from 0x800 to 0xFFFF, surrogate halves included: 0xD83D becomes ED A0 BD.
void AppendThreeBytes(std::string& out, unsigned unit)
{
    out += static_cast<char>(0xE0 | (unit >> 12));
    out += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (unit & 0x3F));
}

// The length of the valid sequence starting at i, or 0.
std::size_t SequenceLength(const std::string& text, std::size_t i)
{
    const auto at = [&text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = at(i);
    const std::size_t left = text.size() - i;
    if (lead < 0x80)
    {
        return 1;
    }
    // C0 and C1 could only begin overlong forms of ASCII, so they fall through to the final 0.
    if (lead >= 0xC2 && lead <= 0xDF)
    {
        // The count of bytes left is tested first, so a sequence cut off by the end of the text is
        // not read past it.
        return left >= 2 && IsContinuation(at(i + 1)) ? 2 : 0;
    }
    if (lead >= 0xE0 && lead <= 0xEF)
    {
        if (left < 3 || !IsContinuation(at(i + 1)) || !IsContinuation(at(i + 2)))
        {
            return 0;
        }
        const unsigned char second = at(i + 1);
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F))
        {
            return 0; // overlong, or a surrogate
        }
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4)
    {
        if (left < 4 || !IsContinuation(at(i + 1)) || !IsContinuation(at(i + 2)) ||
            !IsContinuation(at(i + 3)))
        {
            return 0;
        }
        const unsigned char second = at(i + 1);
        if ((lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F))
        {
            return 0; // overlong, or past U+10FFFF
        }
        return 4;
    }
    return 0;
}

} // namespace

std::string ToModifiedUtf8(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size())
    {
        const std::size_t length = SequenceLength(text, i);
        if (length == 0)
        {
            out += Replacement;
            // Only one byte is skipped, so the next is tried as a start of its own: E2 82 before
            // "A" gives two replacements, then "A".
            ++i;
        }
        else if (length == 1 && text[i] == '\0')
        {
            out += "\xC0\x80";
            ++i;
        }
        else if (length == 4)
        {
            const auto at = [&text](std::size_t k)
            { return static_cast<unsigned>(text[k]) & 0xFF; };
            const unsigned point = ((at(i) & 0x07) << 18) | ((at(i + 1) & 0x3F) << 12) |
                                   ((at(i + 2) & 0x3F) << 6) | (at(i + 3) & 0x3F);
            // U+1F600 gives the offset 0xF600, whose upper ten bits make 0xD83D and lower ten
            // 0xDE00: four bytes become six.
            const unsigned offset = point - 0x10000;
            AppendThreeBytes(out, 0xD800 | (offset >> 10));
            AppendThreeBytes(out, 0xDC00 | (offset & 0x3FF));
            i += 4;
        }
        else
        {
            out.append(text, i, length);
            i += length;
        }
    }
    return out;
}

} // namespace Orvane
