#pragma once

#include "QuorvelKit/Networking/APIClient.h"
#include "QuorvelKit/Networking/HTTPResponse.h"
#include "QuorvelKit/Translation/Transcript.h"
#include "QuorvelKit/Translation/TranscriptionError.h"

#include <QByteArray>
#include <QCoroTask>
#include <QDateTime>
#include <QString>

#include <optional>
#include <stop_token>

namespace Quorvel {

//! The server's speech-to-text endpoint: uploads one recording as a multipart form and gives back
//! what was said. The server hands the audio to the outside AI service, so the request pipeline
//! refuses it while the agent has not agreed to that.
class TranscriptionAPI {
public:
    //! The content type of the recordings the app uploads (AAC in an MPEG-4 file).
    [[nodiscard]] static QString audioContentType();
    //! "dictation-<milliseconds since 1970>.m4a" for a recording started at that time.
    [[nodiscard]] static QString recordingFileName(const QDateTime &at);
    //! Whether a file name can stand in the form's quoted "filename": no CR, LF or quotation mark.
    [[nodiscard]] static bool isUsableFileName(const QString &fileName);
    //! The form: the file part, then a "durationMs" part when a duration is given, then the closing line.
    [[nodiscard]] static QByteArray multipartBody(const QByteArray &audio, const QString &fileName,
                                                  const QString &contentType, std::optional<qint64> durationMs,
                                                  const QString &boundary);
    //! The error for an answer outside 200–299, by its status alone.
    [[nodiscard]] static TranscriptionError errorFor(const HTTPResponse &response,
                                                     const QDateTime &now = QDateTime::currentDateTimeUtc());

    explicit TranscriptionAPI(APIClient client);

    //! POST "api/v1/inbox/transcribe". Throws TranscriptionError only; a file name that could end
    //! the form's header early is refused before anything is sent.
    [[nodiscard]] QCoro::Task<Transcript> transcribe(QByteArray audio, QString fileName, QString contentType,
                                                     std::optional<qint64> durationMs, std::stop_token stop = {}) const;

private:
    [[nodiscard]] static QCoro::Task<Transcript> transcribeWith(APIClient client, QByteArray audio, QString fileName,
                                                                QString contentType, std::optional<qint64> durationMs,
                                                                std::stop_token stop);

    APIClient m_client;
};

} // namespace Quorvel
