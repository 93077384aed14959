/*
 * Answers translation requests from a fixed table instead of a real translator, so the same
 * message and locale give the same text each time. A request passes through the session, the
 * target locale, the message lookup and its text, and the first check that fails decides the
 * error. English is the pivot: a message is first brought into English, then marked with the
 * target locale. The only state is the set of translations already given, which lasts as long as
 * the object and drives the "cached" flag.
 */
#include "TranslationRoutes.h"

#include "AgentSessions.h"
#include "ConversationStore.h"
#include "HttpJson.h"

#include <QHttpServer>

#include <array>

namespace StandIn {

namespace {

using StatusCode = QHttpServerResponse::StatusCode;

// Target locales only, matched exactly and with case, so "zh-hans" is refused. The language of a
// known line need not be here: "he" is a source language that nobody can ask for as a target.
const QStringList supportedLocales{
    QStringLiteral("en"), QStringLiteral("zh-Hans"), QStringLiteral("zh-Hant"), QStringLiteral("ja"),
    QStringLiteral("ko"), QStringLiteral("fr"),      QStringLiteral("pt"),      QStringLiteral("es"),
    QStringLiteral("ar"), QStringLiteral("ru"),      QStringLiteral("th"),      QStringLiteral("ur"),
    QStringLiteral("hi"),
};

//! A seeded visitor line that is not in English: its language and its English translation.
struct KnownLine {
    // Compared whole with the trimmed message, so a line with spaces at its ends, or one that
    // differs from the seeded message by a single character, would never match.
    const char16_t *text;
    const char *language;
    const char16_t *english;
};

constexpr std::array knownLines{
    KnownLine{u"Bonjour, livrez-vous en Belgique ?", "fr", u"Hello, do you deliver to Belgium?"},
    KnownLine{u"Combien de temps faut-il compter ?", "fr", u"How long should I expect it to take?"},
    KnownLine{u"注文した商品がまだ届いていません。", "ja", u"The item I ordered still hasn't arrived."},
    KnownLine{u"注文番号は JP-20931 です。", "ja", u"My order number is JP-20931."},
    KnownLine{u"مرحبا، أريد استرجاع المبلغ لطلبي الأخير.", "ar", u"Hello, I would like a refund for my last order."},
    KnownLine{u"المنتج وصل مكسورًا.", "ar", u"The product arrived broken."},
    KnownLine{u"Какой размер мне выбрать, если рост 182 см?", "ru", u"Which size should I choose if I am 182 cm tall?"},
    KnownLine{u"Спасибо!", "ru", u"Thank you!"},
    KnownLine{u"שלום, אפשר לשנות את תאריך ההזמנה שלי?", "he", u"Hi, can I change the date of my order?"},
    KnownLine{u"תודה רבה!", "he", u"Thank you very much!"},
};

// The pointer leads into the conversation's own list, so it must not be kept beyond a change of
// that conversation. It is null when no message has the id.
const QJsonObject *findMessage(const ConversationStore::Conversation &conversation, const QString &messageId)
{
    for (const QJsonObject &message : conversation.messages) {
        if (message.value(u"id").toString() == messageId)
            return &message;
    }
    return nullptr;
}

} // namespace

TranslationRoutes::TranslationRoutes(const ConversationStore &store, const AgentSessions &sessions)
    : m_store(store), m_sessions(sessions)
{
}

void TranslationRoutes::addTo(QHttpServer &http)
{
    // The handler captures `this`, so this object must outlive the server's use of the route.
    http.route(QStringLiteral("/api/v1/messages/<arg>/translate"), QHttpServerRequest::Method::Post,
               [this](const QString &id, const QHttpServerRequest &request) { return translate(id, request); });
}

QHttpServerResponse TranslationRoutes::translate(const QString &messageId, const QHttpServerRequest &request)
{
    const std::optional<AgentSessions::Session> session = m_sessions.authenticate(request);
    if (!session)
        return AgentSessions::unauthorized();
    const std::optional<QJsonObject> body = HttpJson::objectBody(request);
    if (!body || !body->value(u"targetLocale").isString())
        return HttpJson::invalidField(QStringLiteral("targetLocale"), QStringLiteral("A target locale is required."));
    const QString locale = body->value(u"targetLocale").toString();
    if (!supportedLocales.contains(locale))
        return HttpJson::errorResponse(
            StatusCode::BadRequest, QStringLiteral("unsupported_locale"),
            QStringLiteral("Messages cannot be translated into this language."),
            QJsonObject{{QStringLiteral("details"),
                         QJsonObject{{QStringLiteral("reason"), QStringLiteral("unsupported_locale")}}}});
    const ConversationStore::Conversation *conversation
        = m_store.conversationOfMessage(session->workspaceId, messageId);
    const QJsonObject *message = conversation ? findMessage(*conversation, messageId) : nullptr;
    if (!message)
        return HttpJson::errorResponse(StatusCode::NotFound, QStringLiteral("not_found"),
                                       QStringLiteral("No such message."));
    const QString text = message->value(u"content").toString().trimmed();
    if (text.isEmpty())
        return HttpJson::errorResponse(StatusCode::UnprocessableEntity, QStringLiteral("nothing_to_translate"),
                                       QStringLiteral("The message has no text to translate."));

    // Text that is not in the table keeps these defaults: it counts as English and is its own
    // translation.
    QString language = QStringLiteral("en");
    QString english = text;
    for (const KnownLine &line : knownLines) {
        if (text == QString::fromUtf16(line.text)) {
            language = QString::fromLatin1(line.language);
            english = QString::fromUtf16(line.english);
            break;
        }
    }
    // Decided before the cache is touched, so a "same_language" answer is never remembered. An
    // unknown text asked for in "en" ends here too.
    if (locale == language)
        return QHttpServerResponse(QJsonObject{{QStringLiteral("status"), QStringLiteral("same_language")}});
    const QString key = session->workspaceId + u'/' + messageId + u'/' + locale;
    // Looked up before the insertion, or even the first request would claim to be cached. The
    // first answer for a message and locale says false, later ones true; another locale starts
    // again at false.
    const bool cached = m_given.contains(key);
    m_given.insert(key);
    // "Спасибо!" gives "Thank you!" for "en" and "[fr] Thank you!" for "fr". An unknown "Hi" gives
    // "[ja] Hi" for "ja".
    const QString translated = locale == u"en" ? english : u'[' + locale + QStringLiteral("] ") + english;
    return QHttpServerResponse(QJsonObject{{QStringLiteral("status"), QStringLiteral("translated")},
                                           {QStringLiteral("text"), translated},
                                           {QStringLiteral("cached"), cached}});
}

} // namespace StandIn
