#pragma once

#include "QuorvelKit/Composer/ComposerDraftPersistence.h"

#include <QString>

#include <memory>

namespace Quorvel {

//! The drafts in one file, written atomically, readable by the user alone (0600 in a 0700 folder).
class FileComposerDraftPersistence final : public ComposerDraftPersistence {
public:
    explicit FileComposerDraftPersistence(QString path) : m_path(std::move(path)) { }

    //! The file of that name in "Composer" under the application's data folder; none without one.
    [[nodiscard]] static std::unique_ptr<FileComposerDraftPersistence> inApplicationData(const QString &fileName);

    [[nodiscard]] const QString &path() const { return m_path; }

    [[nodiscard]] std::optional<QByteArray> load() override;
    [[nodiscard]] bool save(const QByteArray &bytes) override;
    [[nodiscard]] bool remove() override;
    //! Renames the file to its name + ".unreadable-" + the UTC time, beside it.
    [[nodiscard]] bool setAside() override;

private:
    QString m_path;
};

} // namespace Quorvel
