#pragma once

#include "QuorvelKit/Networking/AIDataSharing.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

template<typename T>
class QPromise;

namespace Kestrio {

class AIConsentCenter;

//! Where the features of one screen ask for the agent's consent at the moment they need it: one
//! question at a time, shown by the screen's consent sheet while `isAsking`, answered by the sheet.
//! A screen has its own prompt; the answer it stores is the one of `AIConsentCenter`. Main thread only.
class AIConsentPrompt : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isAsking READ isAsking NOTIFY requestChanged)
    //! New for every question, so each question is a sheet of its own; empty while none is open.
    Q_PROPERTY(QString requestId READ requestId NOTIFY requestChanged)
    //! The feature that asks: "dictation" or "translation"; empty while no question is open.
    Q_PROPERTY(QString purpose READ purposeName NOTIFY requestChanged)

public:
    //! One open question.
    struct Request {
        QUuid id;
        Quorvel::AIDataSharing::Purpose purpose = Quorvel::AIDataSharing::Purpose::translation;
        bool operator==(const Request &) const = default;
    };

    //! Over the process's center.
    explicit AIConsentPrompt(QObject *parent = nullptr);
    AIConsentPrompt(AIConsentCenter &center, QObject *parent = nullptr);
    //! A caller still waiting is answered no.
    ~AIConsentPrompt() override;

    [[nodiscard]] const std::optional<Request> &request() const { return m_request; }
    [[nodiscard]] bool isAsking() const { return m_request.has_value(); }
    [[nodiscard]] QString requestId() const;
    [[nodiscard]] QString purposeName() const;

    //! Whether the feature may send content: true at once when the agent already agreed; false at
    //! once while another question waits (nothing more is shown); otherwise asks, and returns the
    //! answer when the agent gives it. Never throws; a caller that stops waiting leaves the question
    //! open until it is answered.
    [[nodiscard]] QCoro::Task<bool> ensureConsent(Quorvel::AIDataSharing::Purpose purpose);

    //! "Agree and Continue": stores the agreement, then answers yes.
    Q_INVOKABLE void agree();
    //! Ends the open question with the answer; without one waiting it only closes the question.
    Q_INVOKABLE void resolve(bool answer);

signals:
    void requestChanged();

private:
    QPointer<AIConsentCenter> m_center;
    std::optional<Request> m_request;
    //! The asking caller's answer, given once.
    std::shared_ptr<QPromise<bool>> m_waiting;
};

} // namespace Kestrio
