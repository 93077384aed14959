#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <malloc.h>

//! What the benchmarks read of their own memory, from /proc.
namespace ProcessMemory {

//! A field of /proc/self/status ("VmRSS", "VmHWM") or /proc/self/smaps_rollup ("Pss"), in kB; -1
//! when it cannot be read.
inline qint64 kilobytes(const QString &file, const QByteArray &field)
{
    QFile status(file);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').constFirst().toLongLong();
    }
    return -1;
}

inline qint64 status(const QByteArray &field)
{
    return kilobytes(QStringLiteral("/proc/self/status"), field);
}

inline qint64 proportionalSetKb()
{
    return kilobytes(QStringLiteral("/proc/self/smaps_rollup"), "Pss");
}

//! What malloc holds, over all its arenas, in kB: the blocks handed out, and the free blocks kept.
struct MallocUse {
    qint64 inUseKb;
    qint64 freeKb;
};

inline MallocUse mallocUse()
{
    const struct mallinfo2 info = mallinfo2();
    return {static_cast<qint64>((info.uordblks + info.hblkhd) / 1024), static_cast<qint64>(info.fordblks / 1024)};
}

inline double mebibytes(qint64 kb)
{
    return static_cast<double>(kb) / 1024.0;
}

} // namespace ProcessMemory
