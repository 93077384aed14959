#pragma once

#include "QuorvelKit/TeamReport/TeamReportAPI.h"
#include "TeamReport/TeamMemberListModel.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUuid>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <stop_token>

Q_MOC_INCLUDE("Session/AppSession.h")

namespace Kestrio {

class AppSession;

//! The team report screen's state: the period chosen, the report shown and its texts, and the
//! loads. A report is shown only while the period it was asked for is still chosen (and its own
//! day count, when it gives one, matches it); a shown report is only ever replaced, never cleared.
//! Made for each showing of the screen. Main thread only.
class TeamReportViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kestrio::AppSession *session READ session WRITE setSession NOTIFY sessionChanged)
    //! 0 7d, 1 30d, 2 90d, 3 1y; a change loads that period.
    Q_PROPERTY(int periodIndex READ periodIndex WRITE setPeriodIndex NOTIFY periodChanged)
    Q_PROPERTY(QStringList periodLabels READ periodLabels NOTIFY textsChanged)
    Q_PROPERTY(bool hasReport READ hasReport NOTIFY reportChanged)
    //! The newest load is running.
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged)
    Q_PROPERTY(QString summaryHeader READ summaryHeader NOTIFY reportTextsChanged)
    //! The four tiles in order: {value, label, accent}.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY reportTextsChanged)
    //! Empty when the report needs no footnote.
    Q_PROPERTY(QString firstResponseNote READ firstResponseNote NOTIFY reportTextsChanged)
    Q_PROPERTY(Kestrio::TeamMemberListModel *members READ members CONSTANT)
    //! The AI assistant's rating: {value, count, hasAverage, accessibleText}.
    Q_PROPERTY(QVariantMap aiRating READ aiRating NOTIFY reportTextsChanged)
    Q_PROPERTY(QString footer READ footer NOTIFY reportTextsChanged)

public:
    explicit TeamReportViewModel(QObject *parent = nullptr);
    ~TeamReportViewModel() override;

    [[nodiscard]] AppSession *session() const;
    void setSession(AppSession *session);
    [[nodiscard]] Quorvel::TeamReportPeriod period() const { return m_period; }
    //! Changes the period only; the caller loads it.
    void setPeriod(Quorvel::TeamReportPeriod period);
    [[nodiscard]] int periodIndex() const;
    //! The picker: the new period, and its load in place of the one the old period started.
    void setPeriodIndex(int index);
    [[nodiscard]] QStringList periodLabels() const;
    [[nodiscard]] const std::optional<Quorvel::TeamReport> &report() const { return m_report; }
    [[nodiscard]] bool hasReport() const { return m_report.has_value(); }
    [[nodiscard]] bool isLoading() const { return m_isLoading; }
    [[nodiscard]] const QString &errorMessage() const { return m_errorMessage; }
    [[nodiscard]] QString summaryHeader() const;
    [[nodiscard]] QVariantList tiles() const;
    [[nodiscard]] QString firstResponseNote() const;
    [[nodiscard]] TeamMemberListModel *members() { return &m_members; }
    [[nodiscard]] QVariantMap aiRating() const;
    [[nodiscard]] QString footer() const;

    //! Loads the chosen period's report. Never throws.
    [[nodiscard]] QCoro::Task<> load(Quorvel::TeamReportAPI api, AppSession &session, std::stop_token stop = {});

    //! The screen came on screen: its load, and Refresh reloads it.
    Q_INVOKABLE void appear();
    //! The screen went: its load stops and Refresh goes back to the screen below.
    Q_INVOKABLE void disappear();
    //! Retry and the refresh gestures: a load that a period change does not stop.
    Q_INVOKABLE void reload();

signals:
    void sessionChanged();
    void periodChanged();
    void textsChanged();
    void reportChanged();
    void reportTextsChanged();
    void isLoadingChanged();
    void errorMessageChanged();

private:
    [[nodiscard]] QCoro::Task<> loadThroughSession(std::stop_token stop);
    [[nodiscard]] static QCoro::Task<> refreshIfAlive(QPointer<TeamReportViewModel> model);
    //! The load that follows the period: the one before it stops.
    void startPeriodLoad();
    void setLoading(bool loading);
    void setErrorMessage(const QString &message);

    QPointer<AppSession> m_session;
    Quorvel::TeamReportPeriod m_period = Quorvel::TeamReportPeriod::month;
    std::optional<Quorvel::TeamReport> m_report;
    bool m_isLoading = false;
    QString m_errorMessage;
    TeamMemberListModel m_members;
    std::stop_source m_periodLoad;
    //! Counts the loads started, so that only the newest one ends the progress.
    quint64 m_loadsStarted = 0;
    QUuid m_commandsId = QUuid::createUuid();
};

} // namespace Kestrio
