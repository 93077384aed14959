#pragma once

#include "HarborSeed.h"
#include "StandInFixture.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <QUrl>

#include <memory>

//! The stand-in, seeded with HarborSeed, served from a thread of its own: a benchmark that times the
//! program's frames then counts the program's work only, as it would with the server on another
//! machine, while its requests still go over HTTPS to the stand-in. Made, seeded and stopped on its
//! thread; the benchmark reads only its address.
class StandInThread {
public:
    StandInThread()
    {
        m_thread.setObjectName(QStringLiteral("stand-in"));
        m_thread.start();
        m_context.moveToThread(&m_thread);
    }
    StandInThread(const StandInThread &) = delete;
    StandInThread &operator=(const StandInThread &) = delete;
    ~StandInThread()
    {
        QMetaObject::invokeMethod(
            &m_context, [this] { m_standIn.reset(); }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    //! Starts the stand-in, trusted by the process, with 10,000 conversations in "harbor"; false when
    //! it did not start.
    [[nodiscard]] bool start()
    {
        bool started = false;
        QMetaObject::invokeMethod(
            &m_context,
            [this, &started] {
                m_standIn = std::make_unique<Kestrio::Testing::StandInFixture>();
                started = m_standIn->start();
                if (started) {
                    HarborSeed::seed(m_standIn->server().conversations());
                    m_baseUrl = m_standIn->baseUrl();
                }
            },
            Qt::BlockingQueuedConnection);
        return started;
    }

    [[nodiscard]] QUrl baseUrl() const { return m_baseUrl; }

private:
    QThread m_thread;
    //! Lives on the thread, so that work handed to it runs there.
    QObject m_context;
    std::unique_ptr<Kestrio::Testing::StandInFixture> m_standIn;
    QUrl m_baseUrl;
};
