#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace Kestrio {

//! One link found in a message's text: where it stands (in UTF-16 units) and where it leads.
struct MessageLink {
    qsizetype start = 0;
    qsizetype length = 0;
    QUrl url;

    bool operator==(const MessageLink &) const = default;
};

//! Finds the links of a message's text and turns the text into the one kind of markup the app ever
//! shows: the text HTML-escaped, with anchors only around the links found here. Only http, https,
//! mailto and bare "www." (read as https) make links; every other scheme stays text.
namespace MessageLinkDetector {

//! The links in text order. A link starts the text or follows white space or an opening bracket or
//! quote, so a scheme buried inside another address never becomes one; closing punctuation that
//! ends a sentence is left out of it.
[[nodiscard]] QList<MessageLink> links(const QString &text);
//! The same, remembered for the last few hundred texts; safe from any thread.
[[nodiscard]] QList<MessageLink> cachedLinks(const QString &text);
//! Rich text that shows exactly the text (white space and line breaks kept), its links coloured.
[[nodiscard]] QString markup(const QString &text, const QColor &linkColor);
//! An http or https link with a host, or a mailto link: the only ones a message may open.
[[nodiscard]] bool isOpenable(const QUrl &url);
//! The link as it may be handed to the desktop, none when it may not be opened. A mail link keeps
//! its address and subject only: other fields (attach, body, cc…) from someone else's text could
//! have the mail client attach a local file or write in the agent's name.
[[nodiscard]] std::optional<QUrl> openableUrl(const QUrl &url);

} // namespace MessageLinkDetector

} // namespace Kestrio
