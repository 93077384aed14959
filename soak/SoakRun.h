#pragma once

#include "AgentDriver.h"
#include "DraftTimeline.h"
#include "FaultInjection.h"
#include "FaultSchedule.h"
#include "MachineClock.h"
#include "NetworkLink.h"
#include "ProgramInstance.h"
#include "RefusedReplyCounter.h"
#include "SoakObservations.h"
#include "SoakRandom.h"
#include "VisitorSimulator.h"
#include "WarningWatch.h"

#include "EnglishTexts.h"
#include "StandInFixture.h"

#include <QDir>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace Kestrio::Soak {

//! A soak run: the stand-in in this process, visitors writing in 50 conversations, the program's
//! session, inbox, open conversation and composer driven by a simulated agent, faults at random,
//! and an abrupt teardown and restore every few minutes, all on counted ticks so that a seed
//! replays its faults; then a catch-up with the faults off, the inbox and the open conversation
//! loaded whole, a quiet window, and the checks.
class SoakRun {
public:
    struct Options {
        int minutes = 10;
        std::uint64_t seed = 0;
        //! Where the program's files live during the run and what a failed run keeps.
        QDir folder;
    };

    explicit SoakRun(Options options);
    ~SoakRun();
    SoakRun(const SoakRun &) = delete;
    SoakRun &operator=(const SoakRun &) = delete;

    //! Runs to the end and prints the summary; 0 when every check held.
    [[nodiscard]] int run();

private:
    [[nodiscard]] bool prepare();
    [[nodiscard]] bool startProgram(bool signIn);
    //! As `kill -9`, then a start from what it left; the program's heap as it went into
    //! `programHeapKb` when given. False when the program did not come back at all.
    [[nodiscard]] bool restartProgram(std::optional<qint64> *programHeapKb = nullptr);
    //! The program gone at once; the heap it held, in kB.
    qint64 killProgram();
    //! False when the program stopped running on the way.
    [[nodiscard]] bool load();
    //! Waits (running the event loop) for the agent's send in flight to end.
    void finishSending();
    [[nodiscard]] bool catchUp();
    //! Runs `next` until `done` holds, each time once no request is out; false when that did not
    //! happen within the catch-up's patience.
    [[nodiscard]] bool pageUntil(const std::function<bool()> &done, const std::function<void()> &next);
    //! Pages the inbox to its end; false when that did not happen within the catch-up's patience.
    [[nodiscard]] bool loadInboxToEnd();
    //! Pages the open conversation back to its first message; the same.
    [[nodiscard]] bool loadConversationToBeginning();
    //! The program as its heap is taken, alike each time since the heap moves with what is on
    //! screen: the agent stopped, no conversation open and the inbox loaded to its end. False when
    //! the inbox could not be loaded.
    [[nodiscard]] bool shapeForHeap();
    [[nodiscard]] bool waitForQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds patience);
    void observe();
    void measureQuietRequests();

    Options m_options;
    WarningWatch m_warnings;
    //! As the program always has them: its English texts fill in what its messages leave open.
    AppTest::EnglishTexts m_texts;
    Testing::StandInFixture m_standIn;
    SoakRandom m_random;
    QStringList m_conversationIds;
    DraftTimeline m_timeline;
    std::unique_ptr<VisitorSimulator> m_visitors;
    std::unique_ptr<FaultSchedule> m_schedule;
    std::unique_ptr<FaultInjection> m_faults;
    std::unique_ptr<AgentDriver> m_agent;
    //! The machine the program runs on, the same for every program run.
    std::shared_ptr<MachineClock> m_clock = std::make_shared<MachineClock>();
    std::shared_ptr<NetworkLink::State> m_network = std::make_shared<NetworkLink::State>();
    //! Shared by every program run, so that a send cut short by a teardown still counts.
    std::shared_ptr<RefusedReplyCounter::Counts> m_refusedReplies = std::make_shared<RefusedReplyCounter::Counts>();
    std::unique_ptr<ProgramInstance> m_program;
    int m_restarts = 0;
    SoakObservations m_observations;
};

} // namespace Kestrio::Soak
