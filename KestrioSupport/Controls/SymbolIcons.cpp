/*
 * Translates symbol names into icon names through one constant table, and separately prepares Qt's
 * icon lookup so that those names can be found. The C++ lookup answers an unknown symbol with an
 * empty string; the QML entry point builds on it and also raises a script error. The theme setup
 * changes QIcon's process-wide state and does not touch the table, so the two halves depend on
 * each other only when an icon is drawn.
 */
#include "Controls/SymbolIcons.h"

#include <QDir>
#include <QIcon>
#include <QJSEngine>
#include <QStandardPaths>

#include <algorithm>
#include <array>

namespace Kestrio {

namespace {

using Entry = SymbolIcons::Entry;
using namespace Qt::StringLiterals;

// Where the theme has no icon of the symbol's meaning, the nearest one by look (the filter's
// decreasing lines, the sparkles of the AI); a symbol and its filled or crossed-out variant may
// share an icon, the control's text telling them apart.
constexpr std::array entries{
    // Toolbars and menus.
    Entry{"person.crop.circle"_L1, "avatar-default-symbolic"_L1},
    Entry{"line.3.horizontal.decrease"_L1, "view-sort-descending-symbolic"_L1},
    Entry{"line.3.horizontal.decrease.circle"_L1, "view-sort-descending-symbolic"_L1},
    Entry{"line.3.horizontal.decrease.circle.fill"_L1, "view-sort-descending-symbolic"_L1},
    Entry{"ellipsis.circle"_L1, "view-more-horizontal-symbolic"_L1},
    Entry{"flag"_L1, "emoji-flags-symbolic"_L1},
    Entry{"person.crop.circle.badge.plus"_L1, "contact-new-symbolic"_L1},
    Entry{"checkmark"_L1, "object-select-symbolic"_L1},
    Entry{"checkmark.circle"_L1, "emblem-ok-symbolic"_L1},
    Entry{"xmark"_L1, "window-close-symbolic"_L1},
    Entry{"xmark.circle"_L1, "edit-clear-symbolic"_L1},
    Entry{"xmark.circle.fill"_L1, "window-close-symbolic"_L1},
    Entry{"pin"_L1, "view-pin-symbolic"_L1},
    Entry{"pin.fill"_L1, "view-pin-symbolic"_L1},
    Entry{"pin.slash"_L1, "view-pin-symbolic"_L1},
    Entry{"pencil"_L1, "document-edit-symbolic"_L1},
    Entry{"square.and.pencil"_L1, "text-editor-symbolic"_L1},
    Entry{"trash"_L1, "user-trash-symbolic"_L1},
    Entry{"doc.on.doc"_L1, "edit-copy-symbolic"_L1},
    Entry{"square.and.arrow.down"_L1, "document-save-as-symbolic"_L1},
    Entry{"arrowshape.turn.up.left"_L1, "mail-reply-sender-symbolic"_L1},
    Entry{"star"_L1, "starred-symbolic"_L1},
    Entry{"star.fill"_L1, "starred-symbolic"_L1},
    Entry{"star.slash"_L1, "non-starred-symbolic"_L1},
    Entry{"star.bubble"_L1, "starred-symbolic"_L1},
    Entry{"sparkles"_L1, "star-new-symbolic"_L1},
    // The AI trace: how a reply was found out, and each tool call's outcome.
    Entry{"sparkle.magnifyingglass"_L1, "system-search-symbolic"_L1},
    Entry{"checkmark.circle.fill"_L1, "emblem-ok-symbolic"_L1},
    Entry{"lock"_L1, "changes-allow-symbolic"_L1},
    Entry{"lock.fill"_L1, "changes-prevent-symbolic"_L1},
    Entry{"person.text.rectangle"_L1, "user-info-symbolic"_L1},
    Entry{"hand.raised"_L1, "preferences-system-privacy-symbolic"_L1},
    Entry{"hand.raised.slash"_L1, "preferences-system-privacy-symbolic"_L1},
    // The AI features: the consent and message translation.
    Entry{"mic"_L1, "audio-input-microphone-symbolic"_L1},
    Entry{"translate"_L1, "preferences-desktop-locale-symbolic"_L1},
    Entry{"network"_L1, "network-workgroup-symbolic"_L1},
    Entry{"text.alignleft"_L1, "format-justify-left-symbolic"_L1},
    // The composer.
    Entry{"paperclip"_L1, "mail-attachment-symbolic"_L1},
    Entry{"photo.on.rectangle"_L1, "image-x-generic-symbolic"_L1},
    Entry{"folder"_L1, "folder-symbolic"_L1},
    Entry{"face.smiling"_L1, "face-smile-symbolic"_L1},
    Entry{"arrow.up.circle.fill"_L1, "go-up-symbolic"_L1},
    Entry{"text.bubble"_L1, "insert-text-symbolic"_L1},
    Entry{"stop.fill"_L1, "media-playback-stop-symbolic"_L1},
    Entry{"chevron.down"_L1, "pan-down-symbolic"_L1},
    // Empty states and notices.
    Entry{"tray"_L1, "mail-unread-symbolic"_L1},
    Entry{"bubble.left.and.bubble.right"_L1, "user-available-symbolic"_L1},
    Entry{"exclamationmark.triangle.fill"_L1, "dialog-warning-symbolic"_L1},
    Entry{"exclamationmark.circle.fill"_L1, "emblem-important-symbolic"_L1},
    Entry{"info.circle"_L1, "help-about-symbolic"_L1},
    Entry{"info.circle.fill"_L1, "help-about-symbolic"_L1},
    // Settings.
    Entry{"bell.badge"_L1, "preferences-system-notifications-symbolic"_L1},
    Entry{"circle.lefthalf.filled"_L1, "night-light-symbolic"_L1},
    Entry{"globe"_L1, "web-browser-symbolic"_L1},
    Entry{"envelope"_L1, "mail-unread-symbolic"_L1},
    Entry{"arrow.up.right.square"_L1, "send-to-symbolic"_L1},
    Entry{"chevron.right"_L1, "go-next-symbolic"_L1},
    Entry{"chart.bar"_L1, "x-office-spreadsheet-symbolic"_L1},
    Entry{"arrow.uturn.backward"_L1, "edit-undo-symbolic"_L1},
    Entry{"doc.text"_L1, "x-office-document-symbolic"_L1},
    Entry{"iphone"_L1, "computer-symbolic"_L1},
    Entry{"plus.circle"_L1, "list-add-symbolic"_L1},
    // Account deletion.
    Entry{"person.crop.circle.badge.xmark"_L1, "user-trash-symbolic"_L1},
};

} // namespace

// The span views the constant array above, which lives as long as the process, so callers may keep
// it without copying.
std::span<const Entry> SymbolIcons::table()
{
    return entries;
}

// Compares the symbol with one entry after another, case included, and takes the first match; a
// second entry for the same symbol would never be reached. "pin.fill" gives "view-pin-symbolic",
// while "Pin.fill" gives an empty string.
QString SymbolIcons::iconNameFor(QStringView symbol)
{
    const auto *found
        = std::find_if(entries.begin(), entries.end(), [symbol](const Entry &entry) { return entry.symbol == symbol; });
    return found == entries.end() ? QString() : QString(found->iconName);
}

// Throwing on the engine does not unwind C++: the function runs on and returns the empty name, and
// the error surfaces once control is back in the script.
QString SymbolIcons::iconName(const QString &symbol) const
{
    QString name = iconNameFor(symbol);
    // An empty symbol gives an empty name without an error, so a binding may pass one where it
    // wants no icon.
    if (name.isEmpty() && !symbol.isEmpty()) {
        // There is no engine for an object that QML does not know, such as one built in plain C++;
        // the empty name is then the only sign of the missing entry.
        if (QJSEngine *engine = qjsEngine(this))
            engine->throwError(QJSValue::ReferenceError, u"No icon for the symbol \""_s + symbol + u'"');
    }
    return name;
}

// May be called again without harm: a folder already listed is not added twice, and a theme name
// once set is kept.
void SymbolIcons::useFallbackTheme()
{
    QIcon::setFallbackThemeName(fallbackTheme);
    // Qt looks in the fallback theme only from a named theme, and only in the folders the platform
    // gave: the offscreen platform gives neither.
    QStringList folders = QIcon::themeSearchPaths();
    // New folders go to the end, so those the platform gave are searched first, and the rest
    // follow in the order of the data locations.
    for (const QString &data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString icons = QDir(data).filePath(u"icons"_s);
        // A data location of /usr/share adds /usr/share/icons, but only if that folder exists and
        // is not yet in the list.
        if (!folders.contains(icons) && QDir(icons).exists())
            folders.append(icons);
    }
    // This call replaces the whole list, which is why the list was started from the current paths
    // and not from an empty one.
    QIcon::setThemeSearchPaths(folders);
    // A theme named by the desktop stays in charge, with the fallback behind it; only an empty
    // name is filled in.
    if (QIcon::themeName().isEmpty())
        QIcon::setThemeName(fallbackTheme);
}

} // namespace Kestrio
