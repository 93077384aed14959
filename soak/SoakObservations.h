#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace Kestrio::Soak {

//! A reply or an internal note the agent sent, and what became of it as far as the agent could see.
struct SentReply {
    enum class Outcome {
        //! No answer yet.
        sending,
        //! The composer let go of the text: it went out.
        delivered,
        //! The composer kept the text and the screen showed a failure.
        failedShown,
        //! The answer was lost: the composer kept the text and the screen said it may have gone out.
        uncertainShown,
        //! The composer stopped sending without taking the text out and without showing a failure.
        failedUnseen,
        //! The program was torn down while it was sending.
        interrupted,
    };

    QString conversationId;
    //! Carried in its text and in nothing else of the run.
    QString marker;
    Outcome outcome = Outcome::sending;
    //! For an interrupted send: the composer held the text again after the restart.
    bool keptAfterRestart = false;

    bool operator==(const SentReply &) const = default;
};

//! What the stand-in holds of one sent reply.
struct ServerCopies {
    //! Messages of the reply's conversation that carry its marker.
    int inConversation = 0;
    //! Messages of other conversations that carry it.
    int elsewhere = 0;
    //! Reply requests carrying it that reached the stand-in, counted there (a request the network
    //! stack sent again counts twice), less those turned away for an expired sign-in (which the
    //! program renews, then sends again).
    int sends = 0;

    bool operator==(const ServerCopies &) const = default;
};

//! A draft across one teardown: what was in the composer from half a second before the teardown
//! on, and what the restarted program read back.
struct DraftAcrossRestart {
    QString conversationId;
    //! The composer's text at the last change at least 0.5 s before the teardown, then every text
    //! it held after that change.
    QStringList acceptable;
    QString restored;
    int restart = 0;

    bool operator==(const DraftAcrossRestart &) const = default;
};

//! One row of an inbox, as shown or as the server has it.
struct InboxRow {
    QString conversationId;
    QString status;
    qint64 unreadCount = 0;
    bool pinned = false;

    bool operator==(const InboxRow &) const = default;
};

//! The open conversation's message ids, as loaded and as the stand-in has them, oldest first.
struct OpenConversation {
    QString conversationId;
    QStringList shownIds;
    QStringList serverIds;
    //! The program had paged back to the conversation's first message.
    bool loadedToBeginning = false;

    bool operator==(const OpenConversation &) const = default;
};

//! Everything a soak run saw, as plain values, for the checks.
struct SoakObservations {
    QList<SentReply> replies;
    //! By marker.
    QHash<QString, ServerCopies> server;
    QList<DraftAcrossRestart> drafts;
    //! Restarts after which the program did not come back signed in, in words.
    QStringList restartFailures;

    //! Every row the program loaded, in its order.
    QList<InboxRow> shownInbox;
    //! The whole list in the server's order with pinned rows first.
    QList<InboxRow> expectedInbox;
    //! The program had loaded its inbox to the end: it holds every row there is.
    bool inboxLoadedToEnd = false;
    int shownUnreadTotal = 0;
    int expectedUnreadTotal = 0;

    std::optional<OpenConversation> openConversation;

    //! Warnings of Qt and of the program's own log.
    QStringList warnings;

    //! The process's proportional set size after the first minute and at the end, in kB, the
    //! in-process stand-in and the sanitizers' memory included; printed, not judged.
    std::optional<qint64> pssAfterFirstMinuteKb;
    std::optional<qint64> pssAtEndKb;
    //! The program's own heap at the same two moments, in kB: what the allocator held just before a
    //! kill less what it still held once the program had gone (the stand-in, the sanitizers and the
    //! requests a kill cut short stay out). Both are taken with the inbox loaded to its end and no
    //! conversation open, since the heap moves by megabytes with what is on screen. None when not
    //! measured, or not in that state.
    std::optional<qint64> programHeapAfterFirstMinuteKb;
    std::optional<qint64> programHeapAtEndKb;
    //! The whole process's heap at the same two moments, in kB, without the sanitizers' own memory.
    std::optional<qint64> heapAfterFirstMinuteKb;
    std::optional<qint64> heapAtEndKb;

    //! Requests the stand-in answered over a quiet window at the end, and what the rules allow.
    int quietRequests = 0;
    double quietSeconds = 0;
    double allowedRequestsPerMinute = 0;
};

} // namespace Kestrio::Soak
