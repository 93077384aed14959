#pragma once

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace AppTest {

//! One entry of a catalogue's source file (or of the texts extracted from the sources, whose source
//! is the English default).
struct CatalogueEntry {
    QString id;
    QString source;
    QString translationType;
    //! The translation; one text per plural form for a numerus entry.
    QStringList forms;
};

//! An argument of a text: "%1", "%L2", "%n".
inline const QRegularExpression &placeholderPattern()
{
    static const QRegularExpression placeholder(QStringLiteral("%L?(?:\\d{1,2}|n)"));
    return placeholder;
}

//! The entries of the catalogue source file (.ts) at path; none, with `error` set, when it cannot be read.
inline QList<CatalogueEntry> catalogueEntries(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return {};
    }
    QList<CatalogueEntry> entries;
    bool numerus = false;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == u"message") {
            entries.append({reader.attributes().value(QLatin1String("id")).toString(), {}, {}, {}});
            numerus = reader.attributes().value(QLatin1String("numerus")) == u"yes";
        } else if (entries.isEmpty()) {
            continue;
        } else if (reader.name() == u"source") {
            entries.last().source = reader.readElementText();
        } else if (reader.name() == u"translation") {
            entries.last().translationType = reader.attributes().value(QLatin1String("type")).toString();
            // A numerus entry's forms follow as numerusform elements.
            if (!numerus)
                entries.last().forms.append(reader.readElementText());
        } else if (reader.name() == u"numerusform") {
            entries.last().forms.append(reader.readElementText());
        }
    }
    if (reader.hasError())
        error = QStringLiteral("%1: %2").arg(path, reader.errorString());
    return entries;
}

} // namespace AppTest
