#pragma once

#include "QuorvelKit/Networking/JSONReader.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace Quorvel {

class ServerProfile;

//! A custom server the agent connected, as it is kept between runs; its profile is rebuilt from it
//! with ServerProfile::custom. Only the name changes after creation.
struct SavedServer {
    QString name;
    QUrl apiBaseURL;
    QStringList relatedHosts;
    QStringList storagePublicBases;
    std::optional<QUrl> siteURL;

    bool operator==(const SavedServer &) const = default;

    //! The record of a profile under the name the agent gave it: cleaned and cut to 60 characters,
    //! or the host key of the API base when nothing usable is left or it reads as the product's server.
    [[nodiscard]] static SavedServer fromProfile(const QString &name, const ServerProfile &profile);

    //! The absolute text of the API base.
    [[nodiscard]] QString id() const;
    //! The server's profile; none when the address is refused now or lies on the product's server.
    [[nodiscard]] std::optional<ServerProfile> profile() const;
    //! The host key of the site, else of the API base, else the API base's text.
    [[nodiscard]] QString hostLabel() const;

    [[nodiscard]] QJsonObject toJson() const;
    [[nodiscard]] static SavedServer fromJson(const JSONReader &reader);
};

//! Replaces the first record with the same address in its place, or appends the record.
void upsertSavedServer(QList<SavedServer> &servers, const SavedServer &server);
//! Renames the first record of the id; false (and nothing changed) for a name the rules refuse or
//! an id not in the list.
[[nodiscard]] bool renameSavedServer(QList<SavedServer> &servers, const QString &id, const QString &name);
//! Removes every record of the id.
void removeSavedServer(QList<SavedServer> &servers, const QString &id);

} // namespace Quorvel
