#include "QuorvelKit/Accounts/SavedServer.h"
#include "QuorvelKit/Accounts/SavedServerStore.h"

#include <QSettings>

#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace {

// The stored value lives only in QSettings' cache: nothing is read from the file, and it is left
// empty in the build folder, wherever the target runs.
QSettings &memorySettings()
{
    static const QSettings::Format format = QSettings::registerFormat(
        u"fuzz"_s, [](QIODevice &, QSettings::SettingsMap &) { return true; },
        [](QIODevice &, const QSettings::SettingsMap &) { return true; });
    static QSettings settings(QStringLiteral(KESTRIO_FUZZ_SETTINGS_FILE), format);
    return settings;
}

} // namespace

// The saved-servers setting as QSettings hands it back: a byte array. Once a load has repaired it,
// saving what loads must store the same bytes again, or every start would rewrite it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QSettings &settings = memorySettings();
    const QString key = Quorvel::SavedServerStore::defaultKey.toString();
    settings.setValue(key, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    Quorvel::SavedServerStore store(settings);
    store.save(store.load());
    const QVariant saved = settings.value(key);
    store.save(store.load());
    if (settings.value(key) != saved)
        std::abort();
    return 0;
}
