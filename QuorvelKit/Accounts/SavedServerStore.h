#pragma once

#include "QuorvelKit/Accounts/SavedServer.h"

#include <QList>
#include <QString>

class QSettings;

namespace Quorvel {

//! Keeps the connected custom servers in the app's settings as one JSON array. Reading is lenient
//! and repairs: records that no longer decode or make no profile are dropped, addresses are brought
//! to their normal form, look-alike names replaced and duplicates dropped; writing never reports.
class SavedServerStore {
public:
    static constexpr QStringView defaultKey = u"KestrioCustomServers";

    //! The store under the key of the settings, which must outlive it.
    explicit SavedServerStore(QSettings &settings, QString key = defaultKey.toString());

    //! The saved servers, repaired; empty when nothing or no JSON array is stored. Repairs reach
    //! the settings only with the next save.
    [[nodiscard]] QList<SavedServer> load() const;
    void save(const QList<SavedServer> &servers);

private:
    QSettings *m_settings;
    QString m_key;
};

} // namespace Quorvel
