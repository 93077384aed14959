import QtQuick
import QtQuick.Controls
import Kestrio.Controls

// A sheet or an alert: while it is shown the command center counts it as presented, so the inbox
// and composer commands stay off. The center releases it on close or when it is destroyed open.
Dialog {
    id: dialog

    onAboutToShow: CommandCenter.sheetOpened(dialog)
    onClosed: CommandCenter.sheetClosed(dialog)
}
