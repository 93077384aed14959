#pragma once

#include "ConversationStore.h"
#include "StandInSeed.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

//! The stand-in's "harbor" workspace grown to 10,000 conversations, the newest of them 2,000
//! messages long: what the benchmarks of the program's window and the inbox screen run against.
namespace HarborSeed {

constexpr int conversationCount = 10'000;
constexpr int longConversationLength = 2'000;
inline const QString longConversationId = QStringLiteral("conv-long");

//! Message `index` of the long conversation, a third of them the visitor's, one in 23 a note.
inline QJsonObject message(int index, const QDateTime &at)
{
    const bool fromVisitor = index % 3 == 0;
    return {
        {QStringLiteral("id"), QStringLiteral("m-long-%1").arg(index)},
        {QStringLiteral("senderType"), fromVisitor ? QStringLiteral("CONTACT") : QStringLiteral("AGENT")},
        {QStringLiteral("senderId"), fromVisitor ? QStringLiteral("v-long") : Kestrio::Testing::StandInSeed::mira},
        {QStringLiteral("contentType"), QStringLiteral("TEXT")},
        {QStringLiteral("content"),
         QStringLiteral("Message %1: could you check the delivery address of my order, please?").arg(index)},
        {QStringLiteral("attachments"), QJsonArray()},
        {QStringLiteral("isInternal"), index % 23 == 0},
        {QStringLiteral("createdAt"), at.toString(Qt::ISODateWithMs)},
    };
}

//! Fills "harbor" up to 10,000 conversations, each added one a copy of a seeded one in turn under a
//! visitor of its own (so the rows further down hold every script the seed's visitors write in),
//! and adds the long one, newest of all.
inline void seed(StandIn::ConversationStore &store)
{
    const QString harbor = Kestrio::Testing::StandInSeed::harbor;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Copies: the store moves its conversations as it grows.
    QList<StandIn::ConversationStore::Conversation> models;
    for (const StandIn::ConversationStore::Conversation *seeded : store.conversations(harbor))
        models.append(*seeded);
    for (qsizetype index = models.size(); index < conversationCount - 1; ++index) {
        StandIn::ConversationStore::Conversation added = models.at(index % models.size());
        added.id = QStringLiteral("conv-bench-%1").arg(index);
        added.visitor.insert(QStringLiteral("id"), QStringLiteral("v-bench-%1").arg(index));
        added.createdAt = now.addDays(-30).addSecs(-index * 60);
        added.seededFlags.clear();
        // The seeded conversation's last message, as its preview, under an id and a time of its own.
        // A seeded message other than text (a photo, a file) would lose its attachments: plain text then.
        const bool textLast = !added.messages.isEmpty()
            && added.messages.constLast().value(QStringLiteral("contentType")).toString() == u"TEXT"
            && !added.messages.constLast().value(QStringLiteral("content")).toString().isEmpty();
        QJsonObject last = textLast ? added.messages.constLast() : message(0, added.createdAt);
        last.insert(QStringLiteral("id"), QStringLiteral("m-bench-%1").arg(index));
        last.insert(QStringLiteral("createdAt"), added.createdAt.addSecs(30).toString(Qt::ISODateWithMs));
        last.insert(QStringLiteral("attachments"), QJsonArray());
        added.messages = {last};
        store.insert(harbor, added);
    }
    StandIn::ConversationStore::Conversation longOne = models.constFirst();
    longOne.id = longConversationId;
    longOne.title = QStringLiteral("A long conversation");
    longOne.createdAt = now.addSecs(-qint64{longConversationLength} * 600 - 60);
    longOne.seededFlags.clear();
    longOne.messages.clear();
    for (int index = 0; index < longConversationLength; ++index)
        longOne.messages.append(message(index, longOne.createdAt.addSecs(qint64{index} * 600 + 30)));
    store.insert(harbor, longOne);
}

} // namespace HarborSeed
