/*
 * Encodes interleaved 16-bit PCM to AAC in an MPEG-4 file through FFmpeg. open prepares encoder,
 * file and header; write splits the samples into one float plane per channel and encodes whenever
 * a full frame has gathered; finish encodes the rest, drains the encoder and completes the file.
 * They share State, where nextPts counts the encoded samples per channel and gives both timestamps
 * and duration. The order is open, write, finish; after an encoding failure or a finish, write and
 * finish return false.
 */
#include "Dictation/AacFileWriter.h"

#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

#include <cstring>
#include <vector>

namespace Kestrio {

struct AacFileWriter::State {
    AVFormatContext *format = nullptr;
    AVCodecContext *codec = nullptr;
    AVStream *stream = nullptr;
    AVFrame *frame = nullptr;
    AVPacket *packet = nullptr;
    int channels = 1;
    //! Samples per channel waiting for a whole frame, one plane per channel.
    std::vector<std::vector<float>> pending;
    int64_t nextPts = 0;
    bool failed = false;

    // Also cleans up after an open that stopped halfway, as these free functions accept null
    // pointers. The file is closed separately because avformat_free_context does not do it; after
    // finish, pb is already null.
    ~State()
    {
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        if (format) {
            if (format->pb)
                avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }

    // Hands the encoder one frame (none drains it) and writes every packet it gives back.
    bool encode(AVFrame *input)
    {
        if (avcodec_send_frame(codec, input) < 0)
            return false;
        for (;;) {
            const int received = avcodec_receive_packet(codec, packet);
            // One frame in may yield no packet or several. EAGAIN means that the encoder wants
            // more input and EOF that it is drained, so both end the loop as success.
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
                return true;
            if (received < 0)
                return false;
            // Writing the header may change the stream's time base, so timestamps are converted
            // from the encoder's units.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            const int written = av_interleaved_write_frame(format, packet);
            av_packet_unref(packet);
            if (written < 0)
                return false;
        }
    }

    // Encodes `count` pending samples per channel as one frame.
    bool encodePending(int count)
    {
        // The encoder may still hold a reference to the last frame's buffer; this gives the frame
        // a fresh buffer in that case, so that the copy below does not alter queued samples.
        if (av_frame_make_writable(frame) < 0)
            return false;
        frame->nb_samples = count;
        for (int channel = 0; channel < channels; ++channel) {
            std::vector<float> &plane = pending[static_cast<size_t>(channel)];
            std::memcpy(frame->data[channel], plane.data(), static_cast<size_t>(count) * sizeof(float));
            plane.erase(plane.begin(), plane.begin() + count);
        }
        // The time base is one sample, so frames of 1024 samples get the timestamps 0, 1024 and
        // 2048.
        frame->pts = nextPts;
        nextPts += count;
        return encode(frame);
    }
};

AacFileWriter::AacFileWriter() = default;

AacFileWriter::~AacFileWriter() = default;

bool AacFileWriter::open(const QString &path, Settings settings)
{
    m_state = std::make_unique<State>();
    State &s = *m_state;
    s.channels = settings.channels;
    s.pending.assign(static_cast<size_t>(settings.channels), {});
    const QByteArray file = QFile::encodeName(path);
    // The "ipod" muxer writes the MPEG-4 audio file known as ".m4a".
    if (avformat_alloc_output_context2(&s.format, nullptr, "ipod", file.constData()) < 0 || !s.format)
        return false;
    const AVCodec *encoder = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!encoder)
        return false;
    s.codec = avcodec_alloc_context3(encoder);
    if (!s.codec)
        return false;
    // Planar float, matching the one-plane-per-channel layout of pending that encodePending copies
    // from.
    s.codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
    s.codec->sample_rate = settings.sampleRate;
    s.codec->bit_rate = settings.bitRate;
    av_channel_layout_default(&s.codec->ch_layout, settings.channels);
    s.codec->time_base = AVRational{1, settings.sampleRate};
    // Must be set before avcodec_open2: the container wants the codec's setup data in its header,
    // not in the packets.
    if (s.format->oformat->flags & AVFMT_GLOBALHEADER)
        s.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(s.codec, encoder, nullptr) < 0)
        return false;
    s.stream = avformat_new_stream(s.format, nullptr);
    if (!s.stream || avcodec_parameters_from_context(s.stream->codecpar, s.codec) < 0)
        return false;
    s.stream->time_base = s.codec->time_base;
    // The file is created only now, so a missing or refused encoder leaves none behind.
    if (avio_open(&s.format->pb, file.constData(), AVIO_FLAG_WRITE) < 0)
        return false;
    if (avformat_write_header(s.format, nullptr) < 0)
        return false;
    s.frame = av_frame_alloc();
    s.packet = av_packet_alloc();
    if (!s.frame || !s.packet)
        return false;
    s.frame->format = s.codec->sample_fmt;
    s.frame->sample_rate = s.codec->sample_rate;
    // The encoder sets frame_size when it is opened; the buffer allocated below takes its size
    // from it.
    s.frame->nb_samples = s.codec->frame_size;
    if (av_channel_layout_copy(&s.frame->ch_layout, &s.codec->ch_layout) < 0)
        return false;
    return av_frame_get_buffer(s.frame, 0) >= 0;
}

bool AacFileWriter::write(const QByteArray &pcm)
{
    if (!m_state || !m_state->frame || m_state->failed)
        return false;
    State &s = *m_state;
    const auto *samples = reinterpret_cast<const int16_t *>(pcm.constData());
    // Rounds down, so an incomplete sample at the end is dropped: 7 bytes of mono give 3 samples.
    const qsizetype frames = pcm.size() / static_cast<qsizetype>(sizeof(int16_t) * static_cast<size_t>(s.channels));
    for (qsizetype index = 0; index < frames; ++index) {
        for (int channel = 0; channel < s.channels; ++channel) {
            const int16_t sample = samples[index * s.channels + channel];
            // Scales to the range from -1 to just under 1: -32768 becomes -1.0 and 16384 becomes
            // 0.5.
            s.pending[static_cast<size_t>(channel)].push_back(static_cast<float>(sample) / 32768.0F);
        }
    }
    const int frameSize = s.codec->frame_size;
    // The planes grow equally, so the first speaks for the others. With a frame size of 1024, 2500
    // pending samples make two frames and 452 wait for the next call or finish.
    while (static_cast<int>(s.pending.front().size()) >= frameSize) {
        if (!s.encodePending(frameSize)) {
            s.failed = true;
            return false;
        }
    }
    return true;
}

bool AacFileWriter::finish()
{
    if (!m_state || !m_state->frame || m_state->failed)
        return false;
    State &s = *m_state;
    const int left = static_cast<int>(s.pending.front().size());
    bool ok = (left == 0 || s.encodePending(left)) && s.encode(nullptr);
    // The earlier result comes last in the condition, so the trailer and the close are still
    // attempted after a failed encode.
    ok = av_write_trailer(s.format) >= 0 && ok;
    ok = avio_closep(&s.format->pb) >= 0 && ok;
    // Nothing more goes into a closed file.
    s.failed = true;
    return ok;
}

double AacFileWriter::duration() const
{
    if (!m_state || !m_state->codec)
        return 0;
    // Samples still pending are not counted until encoded: 16000 encoded samples at 16 kHz give 1
    // second.
    return static_cast<double>(m_state->nextPts) / m_state->codec->sample_rate;
}

} // namespace Kestrio
