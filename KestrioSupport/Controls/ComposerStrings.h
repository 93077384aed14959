#pragma once

#include "QuorvelKit/Models/MessageSenderType.h"

#include <QString>

#include <optional>

namespace Kestrio {

//! The composer's texts that several views share: the attachment tray and its file checks, the
//! quick-reply lists, the draft translator, the reply bar and the quote block. Looked up at each
//! call, in the language in force.
namespace ComposerStrings {

[[nodiscard]] QString attachTooMany(int maximum);
[[nodiscard]] QString attachPartiallyAdded(int added, int selected, int maximum);
//! Ends with the sentence listing the kinds of file that can be sent.
[[nodiscard]] QString attachUnsupported(const QString &fileName);
[[nodiscard]] QString attachEmpty(const QString &fileName);
//! Both byte counts as the app writes sizes ("30 MB").
[[nodiscard]] QString attachTooLarge(const QString &fileName, qint64 size, qint64 limit);
[[nodiscard]] QString attachMoreSkipped(int count);
[[nodiscard]] QString attachUnreadable(const QString &fileName);

//! The empty-result line; the search text as given, not trimmed (an empty one has its own text).
[[nodiscard]] QString quickRepliesNoMatch(const QString &searchText);
//! Names the reply by its title, or by its shortcut (without "/") when the title is empty.
[[nodiscard]] QString quickReplyInsertA11y(const QString &title, const QString &shortcut);

//! A language's name in the app's language: the two Chinese scripts by our own texts, any other
//! identifier by the locale data, or the identifier itself when that has no name for it.
[[nodiscard]] QString languageName(const QString &identifier);
[[nodiscard]] QString translateSameLanguage(const QString &languageName);
//! The limit written with the app locale's digit grouping.
[[nodiscard]] QString translateTooLong(int characterLimit);
[[nodiscard]] QString translatedTo(const QString &languageName);
[[nodiscard]] QString translateLanguageA11y(const QString &languageName);
[[nodiscard]] QString customerLanguageItem(const QString &languageName);
//! With no language the generic label; an empty name still counts as one.
[[nodiscard]] QString translateButtonA11y(const std::optional<QString> &languageName);

[[nodiscard]] QString replyingTo(const QString &senderName);
//! The four known senders by name; a sender type this app does not know as the server wrote it.
[[nodiscard]] QString senderName(const Quorvel::MessageSenderType &senderType);
[[nodiscard]] QString quotingA11y(const QString &senderName, const QString &quotedText);

} // namespace ComposerStrings

} // namespace Kestrio
