#include "QuorvelKit/Localization/AppLocalization.h"
#include "Shell/LanguageSwitcher.h"
#include "TestRegistry.h"
#include "TextCatalogueFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

using AppTest::catalogueEntries;
using AppTest::CatalogueEntry;
using Quorvel::AppLanguages::allCases;
using Quorvel::AppLocalization::Controller;

namespace {

// The arguments a text takes ("%1", "%L2", "%n"), sorted, so that a translation may reorder them.
QStringList placeholdersOf(const QString &text)
{
    QStringList found;
    for (auto match = AppTest::placeholderPattern().globalMatch(text); match.hasNext();)
        found.append(match.next().captured());
    found.sort();
    return found;
}

// Whether the text marks a keyboard mnemonic ("&Open"; "&&" is a plain ampersand).
bool hasMnemonic(QString text)
{
    static const QRegularExpression mnemonic(QStringLiteral("&\\S"));
    return text.remove(QStringLiteral("&&")).contains(mnemonic);
}

// The source file of one language of the catalogue at base (":/i18n/kestrio"): "kestrio_fr.ts" in an
// i18n/ folder of one of the repository's top folders.
QString catalogueSourceFile(const QString &base, const QString &code)
{
    const QString name = QFileInfo(base).fileName() + u'_' + QString(code).replace(u'-', u'_') + QStringLiteral(".ts");
    const QDir root(QStringLiteral(KESTRIO_SOURCE_DIR));
    for (const QString &folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QString path = root.filePath(folder + QStringLiteral("/i18n/") + name);
        if (QFileInfo::exists(path))
            return path;
    }
    return root.filePath(name);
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
// default, and no text in any language reads as its key; and holds the catalogues' source files to
// English: every text translated, with the English text's placeholders.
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
        const auto texts = catalogueEntries(
            QDir(QStringLiteral(KESTRIO_EXTRACTED_TEXTS_DIR)).filePath(name + QStringLiteral(".ts")), error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        QStringList faults;
        for (const QString &code : appLanguageCodes()) {
            const QString file = catalogue + u'_' + QString(code).replace(u'-', u'_') + QStringLiteral(".qm");
            if (!QFileInfo::exists(file))
                faults.append(QStringLiteral("%1 is not compiled").arg(file));
            const Controller controller(
                code, [] { return QStringList(); }, [] { return QLocale::c(); });
            for (const CatalogueEntry &text : texts) {
                const QByteArray key = text.id.toUtf8();
                const QString shown = controller.text(catalogue, key.constData());
                if (text.source.isEmpty())
                    faults.append(QStringLiteral("%1 has no English default (a //% line)").arg(text.id));
                else if (code == u"en" && shown != text.source)
                    faults.append(
                        QStringLiteral(
                            "%1 reads \"%2\" in English, its default is \"%3\": build the update_translations target")
                            .arg(text.id, shown, text.source));
                // A few texts take their English wording as their key, and so read as it.
                else if (shown.isEmpty() || (shown == text.id && text.id != text.source))
                    faults.append(QStringLiteral("%1 reads as its key in %2").arg(text.id, code));
            }
        }
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void everyTranslationIsFinishedWithTheEnglishPlaceholders_data() { everyTextHasItsEnglishDefault_data(); }

    // English is the source language: lupdate keeps its entries unfinished, and they read as their
    // `//%` defaults. Every other language has each entry translated, and each plural form of a
    // numerus entry (lupdate writes as many as the language has) written.
    void everyTranslationIsFinishedWithTheEnglishPlaceholders()
    {
        QFETCH(QString, catalogue);

        QStringList faults;
        for (const QString &code : appLanguageCodes()) {
            QString error;
            const auto entries = catalogueEntries(catalogueSourceFile(catalogue, code), error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            for (const CatalogueEntry &entry : entries) {
                const QString where = QStringLiteral("%1 in %2").arg(entry.id, code);
                if (entry.translationType == u"obsolete" || entry.translationType == u"vanished") {
                    faults.append(QStringLiteral("%1 is obsolete: build the update_translations target").arg(where));
                    continue;
                }
                if (code == u"en")
                    continue;
                const bool empty = entry.forms.isEmpty()
                    || std::any_of(entry.forms.begin(), entry.forms.end(),
                                   [](const QString &form) { return form.trimmed().isEmpty(); });
                if (entry.translationType == u"unfinished" || empty) {
                    faults.append(QStringLiteral("%1 is not translated").arg(where));
                    continue;
                }
                for (const QString &form : entry.forms) {
                    if (placeholdersOf(form) != placeholdersOf(entry.source))
                        faults.append(QStringLiteral("%1 has the placeholders (%2), the English (%3): \"%4\"")
                                          .arg(where, placeholdersOf(form).join(u' '),
                                               placeholdersOf(entry.source).join(u' '), form));
                    if (hasMnemonic(form) != hasMnemonic(entry.source))
                        faults.append(
                            QStringLiteral("%1 differs from the English in its mnemonic: \"%2\"").arg(where, form));
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

static const Kestrio::Testing::Registration<TstTextCatalogues> registeredTextCatalogues{"TextCatalogues"};
#include "tst_TextCatalogues.moc"
