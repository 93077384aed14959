#include "QuorvelKit/Localization/AppLocalization.h"
#include "Shell/LanguageSwitcher.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QXmlStreamReader>

using Quorvel::AppLanguages::allCases;
using Quorvel::AppLocalization::Controller;

namespace {

// Every text the sources of one catalogue look up, with its English default, as lupdate finds them.
struct SourceText {
    QString id;
    QString englishDefault;
};

QList<SourceText> extractedTexts(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return {};
    }
    QList<SourceText> texts;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == u"message")
            texts.append({reader.attributes().value(QLatin1String("id")).toString(), {}});
        else if (reader.name() == u"source" && !texts.isEmpty())
            texts.last().englishDefault = reader.readElementText();
    }
    if (reader.hasError())
        error = reader.errorString();
    return texts;
}

QStringList appLanguageCodes()
{
    QStringList codes;
    for (const auto language : allCases()) {
        if (const auto code = Quorvel::AppLanguages::code(language))
            codes.append(*code);
    }
    return codes;
}

} // namespace

// Holds the compiled catalogues to the texts the sources use now: every key has its English
// default, and no text in any language reads as its key.
class TstTextCatalogues : public QObject {
    Q_OBJECT

private slots:
    void everyTextHasItsEnglishDefault_data()
    {
        QTest::addColumn<QString>("catalogue");
        for (const QString &base : Kestrio::LanguageSwitcher::programCatalogues())
            QTest::newRow(qPrintable(QFileInfo(base).fileName())) << base;
    }

    void everyTextHasItsEnglishDefault()
    {
        QFETCH(QString, catalogue);

        const QString name = QFileInfo(catalogue).fileName();
        QString error;
        const auto texts = extractedTexts(
            QDir(QStringLiteral(KESTRIO_EXTRACTED_TEXTS_DIR)).filePath(name + QStringLiteral(".ts")), error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        QStringList faults;
        for (const QString &code : appLanguageCodes()) {
            const QString file = catalogue + u'_' + QString(code).replace(u'-', u'_') + QStringLiteral(".qm");
            if (!QFileInfo::exists(file))
                faults.append(QStringLiteral("%1 is not compiled").arg(file));
            const Controller controller(
                code, [] { return QStringList(); }, [] { return QLocale::c(); });
            for (const SourceText &text : texts) {
                const QByteArray key = text.id.toUtf8();
                const QString shown = controller.text(catalogue, key.constData());
                if (text.englishDefault.isEmpty())
                    faults.append(QStringLiteral("%1 has no English default (a //% line)").arg(text.id));
                else if (code == u"en" && shown != text.englishDefault)
                    faults.append(
                        QStringLiteral(
                            "%1 reads \"%2\" in English, its default is \"%3\": build the update_translations target")
                            .arg(text.id, shown, text.englishDefault));
                // A few texts take their English wording as their key, and so read as it.
                else if (shown.isEmpty() || (shown == text.id && text.id != text.englishDefault))
                    faults.append(QStringLiteral("%1 reads as its key in %2").arg(text.id, code));
            }
        }
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

static const Kestrio::Testing::Registration<TstTextCatalogues> registration{"TextCatalogues"};
#include "tst_TextCatalogues.moc"
