#pragma once

#include "AIInsight/AITraceRows.h"
#include "AIInsight/AITraceTarget.h"
#include "QuorvelKit/Models/AIReplyTrace.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <stop_token>

namespace Kestrio {

class AITraceHost;

//! One opening of the AI trace sheet: it starts from what the message carries (its trace, nothing
//! to show, or a lookup to run), then shows the trace, that none was recorded, that the reply was
//! not found (with Retry), or a failure's text (with Retry). Made with its sheet and gone with it;
//! a lookup still running then is stopped and leaves nothing behind. Main thread only.
class AITraceSheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY phaseChanged)
    Q_PROPERTY(Kestrio::AITraceRows *rows READ rows CONSTANT)

public:
    enum Phase { Loading, Loaded, Failed, Unavailable, NotFound };
    Q_ENUM(Phase)

    explicit AITraceSheetModel(QObject *parent = nullptr);
    ~AITraceSheetModel() override;

    //! Takes the message to explain, and looks its trace up when it does not carry it.
    Q_INVOKABLE void start(Kestrio::AITraceHost *host, const Kestrio::AITraceTarget &target);
    //! Runs the lookup again (after a failure or a reply not found).
    Q_INVOKABLE void load();

    [[nodiscard]] Phase phase() const { return m_phase; }
    [[nodiscard]] const QString &errorText() const { return m_errorText; }
    [[nodiscard]] AITraceRows *rows() { return &m_rows; }

signals:
    void phaseChanged();

private:
    void setPhase(Phase phase, const QString &errorText = {});
    void show(const Quorvel::AIReplyTrace &trace);
    [[nodiscard]] static QCoro::Task<> fetchInto(QPointer<AITraceSheetModel> self, QPointer<AITraceHost> host,
                                                 AITraceTarget target, std::stop_token stop);

    QPointer<AITraceHost> m_host;
    AITraceTarget m_target;
    Phase m_phase = Loading;
    QString m_errorText;
    std::optional<Quorvel::AIReplyTrace> m_trace;
    AITraceRows m_rows;
    std::stop_source m_stop;
};

} // namespace Kestrio
