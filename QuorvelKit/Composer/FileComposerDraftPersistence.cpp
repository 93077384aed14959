/*
 * Stores the drafts as one file that only its owner can read, replaced as a whole on each save.
 * Every operation but load() reports success as a bool and logs its failures, which lets
 * ComposerDraftStore keep a change due and try again.
 */
#include "QuorvelKit/Composer/FileComposerDraftPersistence.h"

#include "QuorvelKit/Composer/ComposerLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

std::unique_ptr<FileComposerDraftPersistence> FileComposerDraftPersistence::inApplicationData(const QString &fileName)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Without a data folder there is no persistence; a store given null keeps its drafts in
    // memory.
    if (folder.isEmpty())
        return nullptr;
    return std::make_unique<FileComposerDraftPersistence>(QDir(folder).filePath(u"Composer/"_s + fileName));
}

std::optional<QByteArray> FileComposerDraftPersistence::load()
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool FileComposerDraftPersistence::save(const QByteArray &bytes)
{
    const QString folder = QFileInfo(m_path).absolutePath();
    // mkpath also succeeds for an existing folder, so the permissions are set again on every save.
    if (!QDir().mkpath(folder)
        || !QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
        composerLog.warning(u"Could not prepare the drafts folder %1"_s.arg(folder));
        return false;
    }
    QSaveFile file(m_path);
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failure or short
    // write up to then leaves the previous drafts intact.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        composerLog.warning(u"Could not write the drafts file %1: %2"_s.arg(m_path, file.errorString()));
        return false;
    }
    // Inside a folder only the user can enter, so the moment before this narrows nothing.
    if (!QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        composerLog.warning(u"Could not restrict the drafts file %1"_s.arg(m_path));
        // The new bytes are already in place, yet false keeps the change due, so the next flush
        // writes and restricts the file again.
        return false;
    }
    return true;
}

bool FileComposerDraftPersistence::remove()
{
    QFile file(m_path);
    // A missing file counts as success, because the caller only needs it gone.
    if (!file.exists() || file.remove())
        return true;
    composerLog.warning(u"Could not remove the drafts file %1: %2"_s.arg(m_path, file.errorString()));
    return false;
}

bool FileComposerDraftPersistence::setAside()
{
    QFile file(m_path);
    if (!file.exists())
        return true;
    // The UTC time down to the millisecond gives each damaged file its own name. QFile::rename
    // does not overwrite, so if the name is taken the move fails and both files stay.
    const QString aside
        = m_path + u".unreadable-"_s + QDateTime::currentDateTimeUtc().toString(u"yyyyMMdd'T'HHmmsszzz'Z'"_s);
    if (!file.rename(aside)) {
        composerLog.warning(
            u"The drafts file %1 could not be read nor moved aside: %2"_s.arg(m_path, file.errorString()));
        return false;
    }
    composerLog.warning(u"The drafts file %1 could not be read; it was kept as %2"_s.arg(m_path, aside));
    return true;
}

} // namespace Quorvel
