/*
 * Converts quick replies between the server's JSON and the struct. Reading is strict about the id
 * and the content and lenient about the rest, and the list reader builds on the single-reply
 * reader, turning its DecodingError into a skipped element. Writing always emits the text and
 * count members, even when empty or 0.
 */
#include "QuorvelKit/Composer/CannedResponse.h"

#include "QuorvelKit/Networking/DecodingError.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"

#include <QJsonArray>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

CannedResponse CannedResponse::fromJson(const JSONReader &reader)
{
    return {
        .id = reader.required<QString>(u"id"),
        .shortcut = reader.lenient<QString>(u"shortcut").value_or(QString()),
        .title = reader.lenient<QString>(u"title").value_or(QString()),
        .content = reader.required<QString>(u"content"),
        .usageCount = reader.lenient<int>(u"usageCount").value_or(0),
        .createdAt = reader.lenient<QDateTime>(u"createdAt"),
        .updatedAt = reader.lenient<QDateTime>(u"updatedAt"),
    };
}

QJsonObject CannedResponse::toJson() const
{
    QJsonObject object{
        {u"id"_s, id},           {u"shortcut"_s, shortcut},     {u"title"_s, title},
        {u"content"_s, content}, {u"usageCount"_s, usageCount},
    };
    if (createdAt)
        object.insert(u"createdAt"_s, QuorvelJSON::formatISO8601(*createdAt));
    if (updatedAt)
        object.insert(u"updatedAt"_s, QuorvelJSON::formatISO8601(*updatedAt));
    return object;
}

QList<CannedResponse> CannedResponse::listFromJson(const JSONReader &reader)
{
    // An explicit null is not undefined, so it is reported as "is not an array" rather than as
    // missing.
    const QJsonValue data = reader.value(u"data");
    if (!data.isArray())
        throw DecodingError(reader.pathTo(u"data"), data.isUndefined() ? u"is missing"_s : u"is not an array"_s);
    const QJsonArray elements = data.toArray();
    QList<CannedResponse> responses;
    for (qsizetype index = 0; index < elements.size(); ++index) {
        if (!elements.at(index).isObject())
            continue;
        // The try block covers one element, so a bad reply costs only itself. The path uses the
        // index in the server's array, not in `responses`: after one skipped element, the third is
        // still data[2].
        try {
            responses.append(fromJson(JSONReader(elements.at(index).toObject(), u"data[%1]"_s.arg(index))));
        } catch (const DecodingError &) {
        }
    }
    return responses;
}

} // namespace Quorvel
