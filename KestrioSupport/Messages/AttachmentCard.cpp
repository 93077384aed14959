/*
 * Resolves one attachment's address against the account's server and derives from it what the card
 * shows and what a click does. A new attachment, context or server goes through resolve(), which
 * renews the stored address and its trust; the getters work from these two and ask the shared
 * consent and download centre afresh at each call. Downloads are looked up by address: a click
 * hands the address to the centre, and the centre's signal comes back with a URL that tells the
 * card whether it is concerned. Two signals split the bindings, one for the card and one for its
 * download.
 */
#include "Messages/AttachmentCard.h"

#include "Attachments/ExternalAttachmentConsent.h"
#include "Attachments/MediaStrings.h"
#include "Attachments/OpenAttachmentInBrowser.h"
#include "Controls/LanguageChange.h"
#include "Messages/MessageStrings.h"
#include "QuorvelKit/Attachments/AttachmentMedia.h"
#include "QuorvelKit/Attachments/FormattedByteCount.h"

#include <QMimeDatabase>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace Kestrio {

namespace {

// The file card's symbols, first match wins: a type or what it inherits gives the symbol.
struct SymbolRule {
    QLatin1StringView symbol;
    // A rule with fewer than six types leaves the remaining slots as empty views, which conforms()
    // must refuse.
    std::array<QLatin1StringView, 6> types;
};

// Office documents are zip containers underneath: they are named for what they hold before any
// archive rule can claim them.
constexpr std::array symbolRules{
    SymbolRule{"doc.richtext"_L1, {"application/pdf"_L1}},
    SymbolRule{"tablecells"_L1,
               {"application/vnd.ms-excel"_L1, "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"_L1,
                "application/vnd.oasis.opendocument.spreadsheet"_L1}},
    SymbolRule{"rectangle.on.rectangle"_L1,
               {"application/vnd.ms-powerpoint"_L1,
                "application/vnd.openxmlformats-officedocument.presentationml.presentation"_L1,
                "application/vnd.oasis.opendocument.presentation"_L1}},
    SymbolRule{"doc.zipper"_L1,
               {"application/zip"_L1, "application/x-tar"_L1, "application/gzip"_L1, "application/x-7z-compressed"_L1,
                "application/vnd.rar"_L1, "application/x-bzip2"_L1}},
    SymbolRule{"doc.text"_L1, {"text/plain"_L1, "text/x-log"_L1}},
};

// Inheritance lets one listed type stand for its descendants: a C source file, whose type inherits
// text/plain, gets "doc.text" without being listed.
bool conforms(const QMimeType &type, QLatin1StringView name)
{
    return !name.isEmpty() && (type.name() == name || type.inherits(name));
}

} // namespace

AttachmentCard::AttachmentCard(QObject *parent)
    : AttachmentCard(ExternalAttachmentConsent::shared(), AttachmentDownloadCenter::shared(), parent)
{
}

// Both services are kept as references, so they must outlive the card.
AttachmentCard::AttachmentCard(ExternalAttachmentConsent &consent, AttachmentDownloadCenter &downloads, QObject *parent)
    : QObject(parent), m_consent(consent), m_downloads(downloads)
{
    // Consent is read live by canLoad(), so a change of it needs only a new reading of the
    // bindings and no new resolve().
    connect(&consent, &ExternalAttachmentConsent::allowedChanged, this, &AttachmentCard::changed);
    connect(&downloads, &AttachmentDownloadCenter::stateChanged, this, &AttachmentCard::downloadStateChanged);
    // Both signals are needed: fileDetail is announced by downloadChanged, the other translated
    // texts by changed.
    LanguageChange::notify(this, &AttachmentCard::changed, &AttachmentCard::downloadChanged);
}

void AttachmentCard::setAttachment(const MessageAttachmentPiece &attachment)
{
    // An equal value stops here, so assigning the same attachment again neither resolves nor
    // signals.
    if (attachment == m_attachment)
        return;
    m_attachment = attachment;
    resolve();
}

void AttachmentCard::setContext(MessageDisplayContext *context)
{
    if (context == m_context)
        return;
    // The connection to the previous context goes first; otherwise a server change there would
    // still resolve this card. A null context is accepted and leaves the card without an address.
    disconnect(m_serverConnection);
    m_context = context;
    if (context)
        m_serverConnection = connect(context, &MessageDisplayContext::serverChanged, this, &AttachmentCard::resolve);
    resolve();
}

void AttachmentCard::resolve()
{
    const auto *policy = m_context && m_context->policy() ? &*m_context->policy() : nullptr;
    m_address
        = policy ? Quorvel::AttachmentLocation::resolvedURL(m_attachment.attachment, policy->baseURL()) : std::nullopt;
    // An address exists only when there was a policy, so testing the address also guards the
    // policy pointer.
    m_trusted = m_address && policy->isTrusted(*m_address);
    // The download is looked up by address, so a new address can mean another download state as
    // well as other texts.
    emit changed();
    emit downloadChanged();
}

// Without an address this is false, which loadableAddress() relies on before it dereferences the
// address.
bool AttachmentCard::canLoad() const
{
    return m_address && (m_trusted || m_consent.isAllowed(*m_address));
}

QString AttachmentCard::title() const
{
    return m_attachment.name().isEmpty() ? MediaStrings::attachmentFallbackName() : m_attachment.name();
}

QString AttachmentCard::externalDetail()
{
    return MediaStrings::externalTapToLoad();
}

QString AttachmentCard::externalSource() const
{
    return m_address ? MediaStrings::externalSource(Quorvel::AttachmentURLPolicy::displayHost(*m_address)) : QString();
}

QString AttachmentCard::externalAccessibleName() const
{
    return m_address
        ? MediaStrings::externalA11y(m_attachment.name(), Quorvel::AttachmentURLPolicy::displayHost(*m_address))
        : QString();
}

QString AttachmentCard::imageAccessibleName() const
{
    //: Screen-reader label of an image in a message. %1 = file name
    //% "Image attachment %1. Click to view full screen."
    return qtTrId("Image attachment %1. Click to view full screen.").arg(m_attachment.name());
}

QString AttachmentCard::brokenAccessibleName()
{
    //: Attachment URL is missing or invalid
    //% "This attachment's link is broken."
    return qtTrId("message.attachment.broken");
}

QString AttachmentCard::loadingText()
{
    //: Generic loading placeholder
    //% "Loading…"
    return qtTrId("common.loading");
}

// The state belongs to the address, not to the card: two cards with the same address on one
// download centre report the same download.
AttachmentCard::DownloadState AttachmentCard::downloadState() const
{
    if (!m_address)
        return DownloadState::Idle;
    switch (m_downloads.state(*m_address).kind) {
    case AttachmentDownloadCenter::State::Kind::downloading:
        return DownloadState::Downloading;
    case AttachmentDownloadCenter::State::Kind::ready:
        return DownloadState::Ready;
    case AttachmentDownloadCenter::State::Kind::failed:
        return DownloadState::Failed;
    case AttachmentDownloadCenter::State::Kind::idle:
        break;
    }
    return DownloadState::Idle;
}

double AttachmentCard::downloadProgress() const
{
    // -1 stands for a missing address as well as an unknown fraction, so 0 remains a real value: a
    // download known to have nothing done yet.
    return m_address ? m_downloads.state(*m_address).fraction.value_or(-1) : -1;
}

QString AttachmentCard::fileDetail() const
{
    // The download's state is considered before trust, so an external file that is downloading or
    // has failed says so. An idle file, and a ready one without the noApplication mark, go on to
    // the texts below the switch.
    switch (downloadState()) {
    case DownloadState::Downloading:
        //: File attachment is downloading
        //% "Downloading…"
        return qtTrId("message.file.downloading");
    case DownloadState::Failed:
        //: File attachment download failed
        //% "Couldn't download. Click to retry."
        return qtTrId("message.file.downloadFailed");
    case DownloadState::Ready:
        if (m_address && m_downloads.state(*m_address).noApplication) {
            //: File attachment downloaded, but no application on the computer opens it; its folder was shown
            //% "No application opens this kind of file. It is shown in its folder."
            return qtTrId("message.file.noApplication");
        }
        break;
    case DownloadState::Idle:
        break;
    }
    if (!m_trusted)
        return externalDetail();
    //: Subtitle on a file attachment card
    //% "Click to open"
    const QString open = qtTrId("message.file.tapToOpen");
    const qint64 size = m_attachment.attachment.size;
    // A size below 1 counts as unknown: with size 0 the line is just "Click to open", with 2048
    // the formatted size and a dot come before it.
    return size >= 1 ? Quorvel::formattedByteCount(size) + u" · "_s + open : open;
}

QString AttachmentCard::fileAccessibleName() const
{
    // Spoken as the card reads: a file from outside is loaded on a click, not opened.
    if (!m_trusted)
        return externalAccessibleName();
    const qint64 size = m_attachment.attachment.size;
    return MessageStrings::fileA11y(title(),
                                    size >= 1 ? std::optional(Quorvel::formattedByteCount(size)) : std::nullopt);
}

QString AttachmentCard::symbolName(const Quorvel::Attachment &attachment)
{
    const QMimeDatabase types;
    QMimeType type;
    // The declared type is tried first. When it is empty or the database doesn't know it, the name
    // decides: "report.pdf" without a type becomes application/pdf and gets "doc.richtext".
    if (const QString name = Quorvel::AttachmentMedia::normalizedMIMEType(attachment.mimeType); !name.isEmpty())
        type = types.mimeTypeForName(name);
    if (!type.isValid()) {
        // This lookup gives an empty list for an unknown extension, where mimeTypeForFile would
        // give a generic default type; that keeps "not known" distinguishable.
        const QList<QMimeType> byName = types.mimeTypesForFileName(attachment.name);
        if (!byName.isEmpty())
            type = byName.constFirst();
    }
    if (!type.isValid())
        return u"doc"_s;
    // Rules form the outer loop, so the table's order decides even when a later rule names a
    // closer type.
    for (const SymbolRule &rule : symbolRules) {
        for (const QLatin1StringView name : rule.types) {
            if (conforms(type, name))
                return rule.symbol;
        }
    }
    return u"doc"_s;
}

QString AttachmentCard::symbolGlyph(const QString &symbolName)
{
    static const QHash<QString, QString> glyphs{
        {u"doc"_s, u"📄"_s},
        {u"doc.richtext"_s, u"📕"_s},
        {u"doc.zipper"_s, u"🗜️"_s},
        {u"tablecells"_s, u"📊"_s},
        {u"rectangle.on.rectangle"_s, u"📽️"_s},
        {u"doc.text"_s, u"📝"_s},
        {u"paperclip"_s, u"📎"_s},
        {u"photo"_s, u"🖼️"_s},
        {u"photo.badge.exclamationmark"_s, u"⚠️"_s},
    };
    // An unlisted name is drawn like "doc", so the result is never empty.
    return glyphs.value(symbolName, u"📄"_s);
}

void AttachmentCard::allowExternal()
{
    // The agreement is kept by the consent object, not the card; bindings read canLoad() again
    // when allowedChanged arrives.
    if (m_address)
        m_consent.allow(*m_address);
}

QUrl AttachmentCard::loadableThumbnailAddress() const
{
    if (!m_context || !m_context->policy())
        return {};
    const Quorvel::AttachmentURLPolicy &policy = *m_context->policy();
    // The thumbnail has an address of its own, so it is resolved and judged apart from the video,
    // and anew at each call.
    const std::optional<QUrl> thumbnail
        = Quorvel::AttachmentLocation::resolvedThumbnailURL(m_attachment.attachment, policy.baseURL());
    if (!thumbnail)
        return {};
    // Agreeing to the video covers its thumbnail, but not the reverse: canLoad() asks about the
    // video's address alone. A video that is merely trusted doesn't admit an external thumbnail.
    const bool videoAllowed = m_address && m_consent.isAllowed(*m_address);
    return policy.isTrusted(*thumbnail) || m_consent.isAllowed(*thumbnail) || videoAllowed ? *thumbnail : QUrl();
}

void AttachmentCard::openInBrowser()
{
    if (m_address && m_context && m_context->policy())
        openAttachmentInBrowser(*m_address, *m_context->policy());
}

void AttachmentCard::openImage()
{
    if (m_context)
        m_context->openImage(m_attachment);
}

void AttachmentCard::handleTap()
{
    if (!m_address)
        return;
    const AttachmentDownloadCenter::State state = m_downloads.state(*m_address);
    switch (state.kind) {
    case AttachmentDownloadCenter::State::Kind::idle:
    case AttachmentDownloadCenter::State::Kind::failed:
        // A retry after a failure takes the same path as a first download. A missing context or an
        // empty conversation id is passed as no id, not as an empty string.
        m_downloads.start(m_attachment.attachment, *m_address,
                          m_context && !m_context->conversationId().isEmpty()
                              ? std::optional(m_context->conversationId())
                              : std::nullopt);
        break;
    case AttachmentDownloadCenter::State::Kind::ready:
        m_downloads.present(*m_address);
        break;
    case AttachmentDownloadCenter::State::Kind::downloading:
        break;
    }
}

void AttachmentCard::cancelDownload()
{
    if (m_address)
        m_downloads.cancel(*m_address);
}

void AttachmentCard::downloadStateChanged(const QUrl &url)
{
    // The centre reports every address through one signal; without this test each card would
    // reread its bindings for other cards' downloads.
    if (m_address && *m_address == url)
        emit downloadChanged();
}

} // namespace Kestrio
