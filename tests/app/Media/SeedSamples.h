#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace MediaTest {

//! A voice message or video of the stand-in's seed, as it serves it; empty when there is none.
inline QByteArray seedSample(const QString &name)
{
    QFile file(QStringLiteral(":/standin/seed/files/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace MediaTest
