#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QJSEngine;
class QQmlEngine;

namespace Quorvel {
class AIConsentStore;
}

namespace Kestrio {

//! Whether the agent agreed to send content (dictation, translation) to the outside AI service, as
//! the screens show it: a mirror of the kit's stored answer, read once when made and again after every
//! change made through it. One per process; main thread only.
class AIConsentCenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isGranted READ isGranted NOTIFY isGrantedChanged)

public:
    //! The process's center, over the kit's shared store, made on first use.
    [[nodiscard]] static AIConsentCenter &shared();
    [[nodiscard]] static AIConsentCenter *create(QQmlEngine *, QJSEngine *);

    explicit AIConsentCenter(std::shared_ptr<Quorvel::AIConsentStore> store, QObject *parent = nullptr);

    [[nodiscard]] bool isGranted() const { return m_isGranted; }
    [[nodiscard]] const std::shared_ptr<Quorvel::AIConsentStore> &store() const { return m_store; }

    //! Stores the agreement, or withdraws it, then shows what the store now says. Nothing is sent
    //! anywhere.
    Q_INVOKABLE void setGranted(bool granted);
    //! Opens the app's privacy page in the browser; an address that is not a web address opens nothing.
    Q_INVOKABLE static void openPrivacyDetails();

signals:
    void isGrantedChanged();

private:
    void reread();

    std::shared_ptr<Quorvel::AIConsentStore> m_store;
    bool m_isGranted = false;
};

} // namespace Kestrio
