#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace Kestrio {

//! A downloaded file waiting for the agent to choose where its copy goes: what the save dialog
//! proposes (the folder and the name), and the copy itself. The copy is written beside the chosen
//! file and takes its place only once complete, so a failure leaves neither a partial file nor a
//! lost old one; it is reported.
class SaveFileRequest : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the attachment exporter")
    //! Where the dialog starts: the agent's Downloads folder.
    Q_PROPERTY(QUrl folder READ folder CONSTANT)
    //! The file the dialog proposes in that folder.
    Q_PROPERTY(QUrl proposedFile READ proposedFile CONSTANT)

public:
    //! `failed` hears the text of a failed copy.
    SaveFileRequest(QString source, QString folder, std::function<void(const QString &)> failed,
                    QObject *parent = nullptr);

    [[nodiscard]] const QString &source() const { return m_source; }
    [[nodiscard]] QUrl folder() const;
    [[nodiscard]] QUrl proposedFile() const;

    //! Copies the file to the place the agent chose, in the background.
    Q_INVOKABLE void save(const QUrl &target);
    //! Copies the file to `target`, off the GUI thread; whether it is there now. A failure is
    //! reported with the generic failure text.
    [[nodiscard]] QCoro::Task<bool> copyTo(QString target);

private:
    QString m_source;
    QString m_folder;
    std::function<void(const QString &)> m_failed;
};

} // namespace Kestrio
