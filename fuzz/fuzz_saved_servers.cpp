#include "Accounts/SavedServer.h"
#include "Accounts/SavedServerStore.h"

#include <QSettings>

#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace {

// The stored value lives only in QSettings' cache: nothing is read from or written to a file.
QSettings &memorySettings()
{
    static const QSettings::Format format = QSettings::registerFormat(
        u"fuzz"_s, [](QIODevice &, QSettings::SettingsMap &) { return true; },
        [](QIODevice &, const QSettings::SettingsMap &) { return true; });
    static QSettings settings(u"saved-servers.fuzz"_s, format);
    return settings;
}

} // namespace

// The saved-servers setting as QSettings hands it back: a byte array. What a load repairs must read
// back the same once saved, or every start would repair it again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QSettings &settings = memorySettings();
    settings.setValue(Quorvel::SavedServerStore::defaultKey.toString(),
                      QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    Quorvel::SavedServerStore store(settings);
    const QList<Quorvel::SavedServer> loaded = store.load();
    store.save(loaded);
    if (store.load() != loaded)
        std::abort();
    return 0;
}
