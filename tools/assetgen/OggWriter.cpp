/*
 * Encodes a whole sample buffer to one file in a single call. Samples go in chunks to the Vorbis
 * analysis, which yields blocks; blocks become packets, packets are gathered into Ogg pages, and
 * pages are written out. The three header packets have to come first and the end-of-stream mark
 * last.
 */
#include "OggWriter.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vorbis/vorbisenc.h>

namespace assetgen
{

namespace
{

// Without `flush`, writes only the pages libogg considers full and leaves the rest buffered; with
// it, forces out a partly filled page too.
void WritePages(ogg_stream_state& stream, std::FILE* out, bool flush)
{
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) != 0 : ogg_stream_pageout(&stream, &page) != 0)
    {
        std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), out);
        std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), out);
    }
}

} // namespace

void WriteOgg(const std::string& path, const synth::Samples& samples, int rate)
{
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr)
    {
        throw std::runtime_error("cannot write " + path);
    }
    vorbis_info info;
    vorbis_info_init(&info);
    // One channel, variable bit rate, quality 0.4.
    if (vorbis_encode_init_vbr(&info, 1, rate, 0.4f) != 0)
    {
        std::fclose(out);
        vorbis_info_clear(&info);
        throw std::runtime_error("vorbis encoder refuses the settings for " + path);
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "assetgen");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // A fixed serial number keeps the output the same from one build to the next.
    ogg_stream_init(&stream, static_cast<int>(path.size() * 7919 + samples.size()));

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // Vorbis in Ogg requires the audio to begin on a fresh page, so the header pages are flushed
    // before any audio packet goes in.
    WritePages(stream, out, true);

    // Takes out every block the encoder has ready. One chunk may yield no block or several, so
    // this runs after each submission.
    auto drain = [&]
    {
        while (vorbis_analysis_blockout(&dsp, &block) == 1)
        {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0)
            {
                ogg_stream_packetin(&stream, &packet);
                WritePages(stream, out, false);
            }
        }
    };
    const size_t chunk = 1024;
    for (size_t done = 0; done < samples.size(); done += chunk)
    {
        // The last chunk may be short: 2500 samples go in as 1024, 1024 and 452.
        size_t n = std::min(chunk, samples.size() - done);
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
        for (size_t i = 0; i < n; ++i)
        {
            float v = samples[done + i];
            // Clamps peaks beyond full scale before they reach the encoder.
            buffer[0][i] = v > 1 ? 1 : (v < -1 ? -1 : v);
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(n));
        drain();
    }
    // Submitting zero samples tells the encoder that the stream ends; the drain after it fetches
    // the remaining blocks, the last packet carrying the end mark.
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    WritePages(stream, out, true);
    // The info struct is cleared last because the encoder state refers to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // Closing writes out what stdio still buffers, so a full disk may show up only here.
    bool ok = std::fclose(out) == 0;
    if (!ok)
    {
        throw std::runtime_error("cannot write " + path);
    }
}

} // namespace assetgen
