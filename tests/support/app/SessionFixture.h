#pragma once

// A session over test stores: accounts and tokens in memory, settings in a temporary file, its own
// push coordinator, server library, workspace memory, and the feature stores joined to it (downloads,
// pins, titles, drafts), and a transport the test chooses (scripted answers, or HTTPS to the stand-in).

#include "EnglishTexts.h"
#include "RequestTrackingTransport.h"
#include "SignInStores.h"
#include "StandInSeed.h"
#include "WaitForTask.h"

#include "Attachments/AttachmentDownloadRegistry.h"
#include "Composer/ComposerDrafts.h"
#include "Organize/ConversationPinStore.h"
#include "Organize/ConversationTitleStore.h"
#include "QuorvelKit/Accounts/InMemoryAccountVault.h"
#include "QuorvelKit/Networking/FixedAIConsent.h"
#include "Session/AppSession.h"
#include "Session/InstallIdStore.h"
#include "Session/Keychain.h"
#include "Session/PushCoordinator.h"

#include <QHash>
#include <QTest>

#include <initializer_list>

#include <memory>

namespace AppTest {

//! Secret items in memory.
class MemoryKeychain final : public Kestrio::Keychain {
public:
    QCoro::Task<std::optional<QByteArray>> read(QString key) override
    {
        co_return m_items.contains(key) ? std::optional(m_items.value(key)) : std::nullopt;
    }
    QCoro::Task<> write(QString key, QByteArray data) override
    {
        m_items.insert(key, data);
        co_return;
    }
    QCoro::Task<> remove(QString key) override
    {
        m_items.remove(key);
        co_return;
    }

private:
    QHash<QString, QByteArray> m_items;
};

//! The sign-in stores, a push coordinator, a download registry and the session over them.
class SessionFixture : public SignInStores {
public:
    //! Without `aiConsent`, the session's requests pass the AI consent gate as if the agent had agreed.
    explicit SessionFixture(std::shared_ptr<Quorvel::HTTPTransport> transport,
                            std::shared_ptr<Quorvel::AccountVault> vault
                            = std::make_shared<Quorvel::InMemoryAccountVault>(),
                            std::shared_ptr<const Quorvel::AIConsentChecking> aiConsent
                            = std::make_shared<Quorvel::FixedAIConsent>(true))
        : vault(std::move(vault)), m_aiConsent(std::move(aiConsent)),
          m_transport(std::make_shared<Kestrio::Testing::RequestTrackingTransport>(std::move(transport)))
    {
        restart();
    }

    SessionFixture(const SessionFixture &) = delete;
    SessionFixture &operator=(const SessionFixture &) = delete;
    ~SessionFixture()
    {
        // The session's background work ends before the session and the stores it uses go.
        if (!settle())
            qWarning("The session's background requests did not end");
        session.reset();
    }

    //! Signs the stand-in's demo agent Mira in to its "harbor" workspace, and waits until she is.
    void signInToHarbor(const QUrl &standInBaseUrl, const std::optional<Quorvel::ServerProfile> &profile = std::nullopt)
    {
        Kestrio::Testing::waitForTask(session->signIn(
            QStringLiteral("mira@harbor.test"), Kestrio::Testing::StandInSeed::password, QStringLiteral("harbor"),
            std::nullopt, profile.value_or(Quorvel::ServerProfile::fallbackCustom(standInBaseUrl))));
    }

    //! Waits until the work the session set off in the background (a workspace refresh, a push
    //! report, a check of a sign-in) has had its answers, and the voice messages and videos that
    //! the screens shown asked for are fetched (on a network session of their own, which the
    //! transport does not see); false when that takes too long.
    [[nodiscard]] bool settle()
    {
        const auto mediaFetched = [] { return Kestrio::AttachmentDownloadRegistry::shared().runningCount() == 0; };
        return m_transport->waitUntilQuiet() && QTest::qWaitFor(mediaFetched, 20'000) && m_transport->waitUntilQuiet();
    }

    //! A new session over the same stores, as after a restart of the program.
    void restart()
    {
        session.reset();
        session = std::make_unique<Kestrio::AppSession>(Kestrio::AppSession::Dependencies{
            .transport = m_transport,
            .vault = vault,
            .installIds = std::make_shared<Kestrio::InstallIdStore>(keychain),
            .settings = &settings,
            .push = &push,
            .servers = &library,
            .memory = &memory,
            .aiConsent = m_aiConsent,
            .now = [this] { return QDateTime::currentDateTimeUtc().addSecs(secondsAhead); },
            .makeId = [this] { return QStringLiteral("account-%1").arg(++m_lastId); },
        });
        for (Kestrio::SessionService *service :
             std::initializer_list<Kestrio::SessionService *>{&downloads, &pins, &titles, &draftService})
            session->addService(service);
        Kestrio::AppSession::setQmlInstance(session.get());
    }

    std::shared_ptr<Quorvel::AccountVault> vault;
    std::shared_ptr<MemoryKeychain> keychain = std::make_shared<MemoryKeychain>();
    Kestrio::PushCoordinator push;
    Kestrio::AttachmentDownloadRegistry downloads{folder.filePath(QStringLiteral("attachment-previews")),
                                                  [this] { return push.visibleConversationId(); }};
    Kestrio::ConversationPinStore pins;
    Kestrio::ConversationTitleStore titles;
    //! In memory; written only when a test flushes it.
    Quorvel::ComposerDraftStore drafts{nullptr, std::chrono::hours(1), [] { return QDateTime::currentDateTimeUtc(); }};
    Kestrio::ComposerDrafts draftService{drafts};
    std::unique_ptr<Kestrio::AppSession> session;
    //! How far the session's clock runs ahead of the real one.
    qint64 secondsAhead = 0;

private:
    std::shared_ptr<const Quorvel::AIConsentChecking> m_aiConsent;
    std::shared_ptr<Kestrio::Testing::RequestTrackingTransport> m_transport;
    int m_lastId = 0;
};

} // namespace AppTest
