#include "Messages/MessageLinkDetector.h"

#include <QCache>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

#include <utility>

namespace Kestrio::MessageLinkDetector {

namespace {

constexpr int cacheCapacity = 300;

const QRegularExpression &candidatePattern()
{
    // Starts the text or follows white space or an opening bracket or quote; runs to white space
    // or a character that cannot stand unescaped in an address. Unicode properties make \s cover
    // ideographic and non-breaking spaces too, which otherwise would join a link to the next words.
    static const QRegularExpression pattern(
        QStringLiteral(R"((?<![^\s(\[{<"'«“‘])(?:https?://|mailto:|www\.)[^\s<>"]+)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

// A closing bracket at the end of a link that has no opening one inside it.
bool closesUnopenedBracket(QStringView kept, QChar last)
{
    for (const auto &[open, close] : {std::pair(u'(', u')'), std::pair(u'[', u']'), std::pair(u'{', u'}')}) {
        if (last == close)
            return kept.count(QChar(open)) < kept.count(QChar(close));
    }
    return false;
}

// Leaves out the sentence punctuation after a link, and closing brackets not opened inside it.
qsizetype trimmedLength(QStringView candidate)
{
    qsizetype length = candidate.size();
    while (length > 0) {
        const QChar last = candidate.at(length - 1);
        if (!QStringView(u".,;:!?'*»”’。、，").contains(last) && !closesUnopenedBracket(candidate.first(length), last))
            break;
        --length;
    }
    return length;
}

bool isMailLink(const QUrl &url)
{
    return url.scheme().compare(u"mailto", Qt::CaseInsensitive) == 0;
}

// The first "subject" field of a mail link's query, as written there; none without one.
std::optional<QString> encodedSubject(const QUrl &url)
{
    const QString query = url.query(QUrl::FullyEncoded);
    for (const QStringView field : QStringView(query).split(u'&')) {
        const qsizetype equals = field.indexOf(u'=');
        const QStringView name = equals < 0 ? field : field.first(equals);
        if (name.compare(u"subject", Qt::CaseInsensitive) == 0)
            return equals < 0 ? QString() : field.sliced(equals + 1).toString();
    }
    return std::nullopt;
}

std::optional<QUrl> urlOf(const QString &candidate)
{
    const bool bare = candidate.startsWith(u"www.", Qt::CaseInsensitive);
    auto url = openableUrl(QUrl(bare ? QStringLiteral("https://") + candidate : candidate, QUrl::TolerantMode));
    if (!url)
        return std::nullopt;
    if (isMailLink(*url)) {
        const QString address = url->path();
        const qsizetype at = address.indexOf(u'@');
        if (at <= 0 || at == address.size() - 1)
            return std::nullopt;
    } else if (bare && !url->host().contains(u'.')) {
        return std::nullopt;
    }
    return url;
}

QString escaped(QStringView text)
{
    return text.toString().toHtmlEscaped();
}

} // namespace

QList<MessageLink> links(const QString &text)
{
    QList<MessageLink> found;
    if (text.isEmpty())
        return found;
    auto matches = candidatePattern().globalMatch(text);
    while (matches.hasNext()) {
        const auto match = matches.next();
        const qsizetype length = trimmedLength(match.capturedView());
        if (length == 0)
            continue;
        if (const auto url = urlOf(match.capturedView().first(length).toString()))
            found.append(MessageLink{match.capturedStart(), length, *url});
    }
    return found;
}

QList<MessageLink> cachedLinks(const QString &text)
{
    static QMutex mutex;
    static QCache<QString, QList<MessageLink>> cache(cacheCapacity);
    {
        const QMutexLocker locker(&mutex);
        if (const auto *hit = cache.object(text))
            return *hit;
    }
    QList<MessageLink> found = links(text);
    const QMutexLocker locker(&mutex);
    cache.insert(text, new QList<MessageLink>(found));
    return found;
}

QString markup(const QString &text, const QColor &linkColor)
{
    // Pre-wrap keeps the text's own spaces and line breaks, which rich text would otherwise fold.
    QString html = QStringLiteral("<span style=\"white-space:pre-wrap\">");
    qsizetype position = 0;
    for (const MessageLink &link : cachedLinks(text)) {
        html += escaped(QStringView(text).sliced(position, link.start - position));
        html += QStringLiteral("<a href=\"%1\" style=\"color:%2\">%3</a>")
                    .arg(escaped(link.url.toString(QUrl::FullyEncoded)), linkColor.name(QColor::HexRgb),
                         escaped(QStringView(text).sliced(link.start, link.length)));
        position = link.start + link.length;
    }
    html += escaped(QStringView(text).sliced(position));
    html += QStringLiteral("</span>");
    return html;
}

bool isOpenable(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == u"mailto")
        return !url.path().isEmpty();
    return (scheme == u"https" || scheme == u"http") && !url.host().isEmpty();
}

std::optional<QUrl> openableUrl(const QUrl &url)
{
    if (!url.isValid() || !isOpenable(url))
        return std::nullopt;
    if (!isMailLink(url))
        return url;
    QUrl mail;
    mail.setScheme(QStringLiteral("mailto"));
    mail.setPath(url.path(QUrl::FullyEncoded), QUrl::TolerantMode);
    if (const auto subject = encodedSubject(url))
        mail.setQuery(QStringLiteral("subject=") + *subject, QUrl::TolerantMode);
    return mail;
}

} // namespace Kestrio::MessageLinkDetector
