/*
 * Answers uploads of dictated recordings with a set transcript, and draft translations with the
 * draft behind a locale marker. Each handler authenticates first; the two translation handlers
 * then look the conversation up in the session's workspace. The availability answer, seeded by
 * workspace or set for one conversation, is what the GET returns and also what decides whether the
 * POST translates. Accepted requests leave counters and the last upload behind for a test to read.
 */
#include "ComposerAssistRoutes.h"

#include "HttpJson.h"

#include <QHttpServer>
#include <QJsonDocument>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace StandIn {

namespace {

using StatusCode = QHttpServerResponse::StatusCode;

const QByteArray crlf = QByteArrayLiteral("\r\n");

//! The value of `name="…"` in a Content-Disposition line.
std::optional<QString> quotedParameter(const QByteArray &line, const QByteArray &name)
{
    // The key includes the opening quote, so for name="file" the value starts 6 characters after
    // the match and runs to the next quote.
    const QByteArray key = name + "=\"";
    const qsizetype start = line.indexOf(key);
    if (start < 0)
        return std::nullopt;
    const qsizetype valueStart = start + key.size();
    const qsizetype end = line.indexOf('"', valueStart);
    if (end < 0)
        return std::nullopt;
    return QString::fromUtf8(line.mid(valueStart, end - valueStart));
}

//! The seeded answer of the availability check: the demo's first workspace translates into the
//! visitor's Spanish, the second knows no language, the third has it switched off.
QJsonObject seededAvailability(const QString &workspaceId)
{
    if (workspaceId == u"ws-harbor")
        return {{u"available"_s, true}, {u"targetLocale"_s, u"es"_s}};
    if (workspaceId == u"ws-lumen")
        return {{u"available"_s, true}};
    // Any workspace id not named above gets this answer too.
    return {{u"available"_s, false}, {u"reason"_s, u"tenant_disabled"_s}};
}

} // namespace

ComposerAssistRoutes::ComposerAssistRoutes(const ConversationStore &conversations, const AgentSessions &sessions)
    : m_conversations(conversations), m_sessions(sessions)
{
}

// The handlers keep this object's address, so it must outlive the server's use of the routes.
// Checking and making a translation share one path and differ only in the method.
void ComposerAssistRoutes::addTo(QHttpServer &http)
{
    using Method = QHttpServerRequest::Method;
    http.route(u"/api/v1/inbox/transcribe"_s, Method::Post,
               [this](const QHttpServerRequest &request) { return transcribe(request); });
    http.route(u"/api/v1/inbox/conversations/<arg>/translate-draft"_s, Method::Get,
               [this](const QString &id, const QHttpServerRequest &request) { return availability(id, request); });
    http.route(u"/api/v1/inbox/conversations/<arg>/translate-draft"_s, Method::Post,
               [this](const QString &id, const QHttpServerRequest &request) { return translate(id, request); });
}

std::optional<QList<ComposerAssistRoutes::Part>> ComposerAssistRoutes::parseForm(const QByteArray &body,
                                                                                 const QByteArray &boundary)
{
    const QByteArray delimiter = "--" + boundary;
    // A form has to open with the delimiter line and end with the closing delimiter and its line
    // break; text before or after them is refused.
    if (!body.startsWith(delimiter + crlf) || !body.endsWith(delimiter + "--" + crlf))
        return std::nullopt;
    QList<Part> parts;
    qsizetype position = delimiter.size() + crlf.size();
    // The offset where the closing delimiter starts; the 2 stands for its trailing "--". A form
    // without parts, "--X\r\n--X--\r\n", is 12 bytes long, so closing is 12 - 3 - 2 - 2 = 5, which
    // equals position, and the list comes back empty rather than as none.
    const qsizetype closing = body.size() - delimiter.size() - 2 - crlf.size();
    while (position < closing) {
        const qsizetype headersEnd = body.indexOf(crlf + crlf, position);
        if (headersEnd < 0)
            return std::nullopt;
        Part part;
        for (const QByteArray &line : body.mid(position, headersEnd - position).split('\n')) {
            const QByteArray header = line.trimmed();
            // Only the copy used for the comparison is lowered, so the names and values keep their
            // case.
            if (header.toLower().startsWith("content-disposition: form-data;")) {
                part.name = quotedParameter(header, "name").value_or(QString());
                part.fileName = quotedParameter(header, "filename");
            } else if (header.toLower().startsWith("content-type:")) {
                part.contentType = QString::fromUtf8(header.mid(13).trimmed());
            }
        }
        // Skips the blank line that ends the headers, 4 bytes in all.
        const qsizetype bodyStart = headersEnd + 2 * crlf.size();
        // The line break before a delimiter belongs to the delimiter, so it is searched for as
        // well and stays out of the part's body.
        const qsizetype next = body.indexOf(crlf + delimiter, bodyStart);
        if (next < 0)
            return std::nullopt;
        part.body = body.mid(bodyStart, next - bodyStart);
        parts.append(part);
        // Moves past the line break, the delimiter and the two bytes after it. Those are a line
        // break before another part, or the "--" of the closing delimiter, which puts position
        // beyond closing and ends the loop.
        position = next + crlf.size() + delimiter.size() + crlf.size();
    }
    return parts;
}

QHttpServerResponse ComposerAssistRoutes::transcribe(const QHttpServerRequest &request)
{
    const std::optional<AgentSessions::Session> session = m_sessions.authenticate(request);
    if (!session)
        return AgentSessions::unauthorized();
    const QByteArray type = request.value("Content-Type");
    const QByteArray prefix = "multipart/form-data; boundary=";
    if (!type.startsWith(prefix))
        return HttpJson::invalidRequest(u"Expected a multipart form."_s);
    const std::optional<QList<Part>> parts = parseForm(request.body(), type.mid(prefix.size()));
    // parseForm can succeed with an empty list, so that is checked before constFirst(). The
    // recording must be the first part and carry a file name.
    if (!parts || parts->isEmpty() || parts->constFirst().name != u"file" || !parts->constFirst().fileName)
        return HttpJson::invalidField(u"file"_s, u"The form must start with the recording."_s);
    const Part &file = parts->constFirst();
    static const QRegularExpression recordingName(u"^dictation-\\d+\\.m4a$"_s);
    if (!recordingName.match(*file.fileName).hasMatch() || file.contentType != u"audio/mp4" || file.body.isEmpty())
        return HttpJson::errorResponse(StatusCode::BadRequest, u"unsupported_audio"_s,
                                       u"The recording is not an MPEG-4 audio file."_s);
    Upload upload{
        .fileName = *file.fileName, .contentType = file.contentType, .size = file.body.size(), .durationMs = {}};
    // After the recording only durationMs is accepted, as a whole number of zero or more: "1500"
    // passes, "1.5" and "-1" do not. A repeated one overwrites the earlier value.
    for (const Part &part : parts->sliced(1)) {
        bool ok = false;
        const qint64 duration = part.body.toLongLong(&ok);
        if (part.name != u"durationMs" || !ok || duration < 0)
            return HttpJson::invalidField(part.name, u"Unexpected part."_s);
        upload.durationMs = duration;
    }
    // Stored only after the last check, so a refused form leaves the previous upload and the count
    // as they were.
    m_lastUpload = upload;
    ++m_transcriptions;
    return QHttpServerResponse(QJsonObject{{u"text"_s, m_transcript}, {u"language"_s, u"en"_s}});
}

QHttpServerResponse ComposerAssistRoutes::availability(const QString &conversationId,
                                                       const QHttpServerRequest &request) const
{
    const std::optional<AgentSessions::Session> session = m_sessions.authenticate(request);
    if (!session)
        return AgentSessions::unauthorized();
    if (!m_conversations.conversation(session->workspaceId, conversationId))
        return HttpJson::errorResponse(StatusCode::NotFound, u"not_found"_s, u"Conversation not found."_s);
    // An answer set for the conversation replaces the seeded one whole; the two are not merged.
    return QHttpServerResponse(m_availability.value(conversationId, seededAvailability(session->workspaceId)));
}

QHttpServerResponse ComposerAssistRoutes::translate(const QString &conversationId, const QHttpServerRequest &request)
{
    const std::optional<AgentSessions::Session> session = m_sessions.authenticate(request);
    if (!session)
        return AgentSessions::unauthorized();
    if (!m_conversations.conversation(session->workspaceId, conversationId))
        return HttpJson::errorResponse(StatusCode::NotFound, u"not_found"_s, u"Conversation not found."_s);
    const std::optional<QJsonObject> body = HttpJson::objectBody(request);
    if (!body || !body->value(u"text").isString() || !body->value(u"targetLocale").isString())
        return HttpJson::invalidRequest(u"Expected text and targetLocale."_s);
    const QJsonObject available = m_availability.value(conversationId, seededAvailability(session->workspaceId));
    // A missing flag reads as false. Only the flag counts here: ws-lumen has no targetLocale in
    // its answer, yet its drafts are translated into the locale the request names.
    if (!available.value(u"available").toBool())
        return HttpJson::errorResponse(StatusCode::Forbidden, u"feature_disabled"_s, u"Draft translation is off."_s);
    const QString text = body->value(u"text").toString();
    // With targetLocale "es" the draft "Hello" becomes "[es] Hello". Sending that result back
    // finds the marker in place and gives same_language instead of a second marker.
    const QString marker = u'[' + body->value(u"targetLocale").toString() + u"] "_s;
    // Counted before the marker is checked, so same_language answers are included.
    ++m_translations;
    if (text.startsWith(marker))
        return QHttpServerResponse(QJsonObject{{u"status"_s, u"same_language"_s}});
    return QHttpServerResponse(QJsonObject{{u"status"_s, u"ok"_s}, {u"text"_s, marker + text}});
}

} // namespace StandIn
