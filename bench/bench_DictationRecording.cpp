// A 120 s dictation: 16 kHz mono PCM (a tone with a little noise) handed to the recording's encoder
// in 100 ms pieces, as the microphone delivers them but twenty times faster, then stopped. Prints the
// time from the stop to the start of the upload (the file finished and read into memory, as the
// controller reads it), against the target of 300 ms; the memory the recording held at its peak,
// against 5 MB; and the GUI thread's longest stall while encoding, against 16 ms. Run it from a
// Release build.

#include "Median.h"
#include "ProcessMemory.h"
#include "StallMeter.h"

#include "Dictation/AacEncodingThread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

constexpr int seconds = 120;
constexpr int pieceMs = 100;
constexpr int samplesPerPiece = Kestrio::AacEncodingThread::sampleRate * pieceMs / 1000;
constexpr int speedUp = 20;
constexpr int runs = 3;

//! One piece of a 440 Hz tone with noise, continuing from `sample`.
QByteArray piece(qint64 sample, QRandomGenerator &random)
{
    QByteArray pcm(samplesPerPiece * 2, Qt::Uninitialized);
    auto *out = reinterpret_cast<int16_t *>(pcm.data());
    for (int index = 0; index < samplesPerPiece; ++index) {
        const double t = double(sample + index) / Kestrio::AacEncodingThread::sampleRate;
        const double value = 0.4 * std::sin(2 * std::numbers::pi * 440 * t) + 0.05 * (random.generateDouble() - 0.5);
        out[index] = static_cast<int16_t>(value * 32767);
    }
    return pcm;
}

struct Run {
    double stopToUploadMs = 0;
    double heldMb = 0;
    qint64 longestStallMs = 0;
    qint64 fileBytes = 0;
};

Run record(const QString &path)
{
    QRandomGenerator random(7);
    StallMeter stalls;
    const qint64 before = ProcessMemory::status("VmRSS");
    qint64 peak = before;
    Kestrio::AacEncodingThread encoder;
    if (!encoder.open(path)) {
        std::fprintf(stderr, "The encoder could not be opened\n");
        std::exit(1);
    }
    stalls.start();
    QEventLoop loop;
    qint64 sample = 0;
    QTimer feeder;
    feeder.setInterval(pieceMs / speedUp);
    QObject::connect(&feeder, &QTimer::timeout, [&] {
        encoder.append(piece(sample, random));
        sample += samplesPerPiece;
        peak = std::max(peak, ProcessMemory::status("VmRSS"));
        if (sample >= qint64(seconds) * Kestrio::AacEncodingThread::sampleRate) {
            feeder.stop();
            loop.quit();
        }
    });
    feeder.start();
    loop.exec();

    QElapsedTimer sinceStop;
    sinceStop.start();
    bool finished = false;
    QObject::connect(&encoder, &Kestrio::AacEncodingThread::finished, [&](bool ok) {
        finished = ok;
        loop.quit();
    });
    encoder.finish();
    loop.exec();
    QFile file(path);
    const QByteArray upload = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    Run run;
    run.stopToUploadMs = double(sinceStop.nsecsElapsed()) / 1e6;
    peak = std::max(peak, ProcessMemory::status("VmRSS"));
    stalls.stop();
    run.longestStallMs = stalls.longestStallMs();
    run.heldMb = ProcessMemory::mebibytes(peak - before);
    run.fileBytes = finished ? upload.size() : -1;
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    std::vector<double> stops;
    std::vector<double> held;
    qint64 worstStall = 0;
    qint64 bytes = 0;
    for (int index = 0; index < runs; ++index) {
        const Run run = record(folder.filePath(QStringLiteral("dictation-%1.m4a").arg(index)));
        stops.push_back(run.stopToUploadMs);
        held.push_back(run.heldMb);
        worstStall = std::max(worstStall, run.longestStallMs);
        bytes = run.fileBytes;
    }
    std::printf("A %d s recording, %d runs\n", seconds, runs);
    std::printf("  stop to upload start: median %.1f ms, worst %.1f ms (target < 300 ms)\n", median(stops),
                *std::max_element(stops.begin(), stops.end()));
    // The first recording also loads the encoder's code and builds its tables, once per process.
    std::printf("  memory held while recording: median %.2f MB, worst after the first %.2f MB (target <= 5 MB); "
                "the first, which loads the encoder, %.2f MB\n",
                median(held), *std::max_element(held.begin() + 1, held.end()), held.front());
    std::printf("  GUI thread's longest stall while encoding: %lld ms (target <= 16 ms)\n",
                static_cast<long long>(worstStall));
    std::printf("  file uploaded: %lld bytes (%.1f kbit/s)\n", static_cast<long long>(bytes),
                bytes * 8.0 / 1000 / seconds);
    return 0;
}
