import QtQuick
import QtQuick.Controls

// One page of Settings: its title for the sheet's bar, and whether it is saving.
ScrollView {
    property string title
    property bool busy

    contentWidth: availableWidth
}
