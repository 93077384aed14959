#include "FindItem.h"
#include "MainWindowLoader.h"
#include "QmlWarningGuard.h"
#include "Screenshot.h"
#include "TestRegistry.h"

#include "Attachments/AttachmentTray.h"
#include "QuorvelKit/Localization/AppLanguageStore.h"
#include "QuorvelKit/Localization/AppLocalization.h"
#include "Shell/LanguageSwitcher.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Quorvel::AppLanguage;

namespace {

const QByteArray chooserWindow = R"(
import QtQuick
import QtQuick.Controls
import Kestrio.Attachments

ApplicationWindow {
    id: window

    required property AttachmentTray tray

    width: 900
    height: 640
    visible: true

    AttachmentSourceMenu {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        tray: window.tray
    }
}
)";

//! The shown button below the item that reads the text.
QQuickItem *buttonReading(QQuickItem *item, const QString &text)
{
    if (!item->isVisible())
        return nullptr;
    if (item->inherits("QQuickAbstractButton") && item->property("text").toString() == text)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = buttonReading(child, text))
            return found;
    }
    return nullptr;
}

} // namespace

// The choosers the paperclip opens (any files, pictures) load and speak the app's language: Qt
// draws them, with its own texts from Qt's catalogue of that language; the paperclip names the
// pictures by the desktop's folder. Each is opened and cancelled, with a screenshot.
class TstAttachmentFileChooser : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    std::unique_ptr<QSettings> m_settings;
    Kestrio::AttachmentTray m_tray;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<Kestrio::LanguageSwitcher> m_switcher;
    std::unique_ptr<Kestrio::Testing::QmlWarningGuard> m_guard;

private slots:
    void initTestCase()
    {
        Kestrio::Testing::prepareForTheMainWindow();
        QVERIFY(m_folder.isValid());
        m_settings = std::make_unique<QSettings>(m_folder.filePath(u"settings.conf"_s), QSettings::IniFormat);
        Quorvel::AppLanguageStore(*m_settings).setLanguage(AppLanguage::english);
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_guard = std::make_unique<Kestrio::Testing::QmlWarningGuard>(*m_engine);
        m_switcher = std::make_unique<Kestrio::LanguageSwitcher>(*m_engine, Quorvel::AppLanguageStore(*m_settings));
    }

    void cleanupTestCase()
    {
        m_switcher->switchTo(AppLanguage::english);
        m_engine.reset();
        m_switcher.reset();
        Quorvel::AppLocalization::apply(AppLanguage::english);
    }

    void opensInTheAppLanguageAndCancels_data()
    {
        QTest::addColumn<AppLanguage>("language");
        QTest::addColumn<QString>("source");
        // The desktop's name of the folder the pictures chooser opens on.
        QTest::addColumn<QString>("pictures");
        QTest::newRow("fr, files") << AppLanguage::french << u"attachFileItem"_s << u"Images"_s;
        QTest::newRow("ja, files") << AppLanguage::japanese << u"attachFileItem"_s << u"ピクチャ"_s;
        QTest::newRow("fr, pictures") << AppLanguage::french << u"attachPhotoLibraryItem"_s << u"Images"_s;
    }

    void opensInTheAppLanguageAndCancels()
    {
        QFETCH(AppLanguage, language);
        QFETCH(QString, source);
        QFETCH(QString, pictures);
        QVERIFY(m_switcher->switchTo(language));
        // The window is made in the language, as the program's window is rebuilt in it.
        m_engine->setInitialProperties({{u"tray"_s, QVariant::fromValue(&m_tray)}});
        m_engine->loadData(chooserWindow);
        auto *shown = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constLast());
        QVERIFY(shown && QTest::qWaitForWindowExposed(shown));
        // Each language has a window of its own.
        const std::unique_ptr<QQuickWindow> closing(shown);

        Kestrio::Testing::clickItem(shown, AppTest::findItem(shown->contentItem(), u"attachButton"_s));
        QQuickItem *choose = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] { return (choose = AppTest::findItem(shown->contentItem(), source, AppTest::Shown::only)); }));
        QCOMPARE(AppTest::findItem(shown->contentItem(), u"attachPhotoLibraryItem"_s)->property("text").toString(),
                 pictures);
        // The menu still opening would take the click at the place it is leaving.
        QTest::qWait(300);
        Kestrio::Testing::clickItem(shown, choose);

        const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        QVERIFY2(cancel != u"Cancel", "Qt's catalogue of the language is not installed");
        QQuickItem *cancelButton = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (cancelButton = buttonReading(shown->contentItem(), cancel)); }));
        // Let the chooser's opening transition and its folder listing end before the picture.
        QTest::qWait(500);
        QVERIFY(AppTest::saveScreenshot(
            *shown, u"attachment-chooser-%1-%2.png"_s.arg(source, Quorvel::AppLocalization::languageCode())));

        Kestrio::Testing::clickItem(shown, cancelButton);
        QTRY_VERIFY(!buttonReading(shown->contentItem(), cancel));
        QCOMPARE(m_tray.count(), 0);
        QVERIFY2(m_guard->warnings().isEmpty(), qPrintable(m_guard->warnings().join(u'\n')));
    }
};

static const Kestrio::Testing::Registration<TstAttachmentFileChooser> registeredAttachmentFileChooser{
    "AttachmentFileChooser"};
#include "tst_AttachmentFileChooser.moc"
