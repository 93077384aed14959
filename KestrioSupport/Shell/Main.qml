import QtQuick
import QtQuick.Controls
import Kestrio.SignIn
import Kestrio.Shell

ApplicationWindow {
    id: window

    minimumWidth: windowSetup.minimumWidth
    minimumHeight: windowSetup.minimumHeight
    title: "Kestrio"
    // A right-to-left app language mirrors the whole window. The language switch sets the direction
    // before the language, so the screens the root view rebuilds for the language are born mirrored.
    // The linter of Qt 6.4 knows Qt.application only as the non-graphical application.
    // qmllint disable
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    // qmllint enable
    LayoutMirroring.childrenInherit: true
    Component.onCompleted: {
        const size = windowSetup.initialSize();
        width = size.width;
        height = size.height;
        visible = true;
    }
    onClosing: windowSetup.remember(Qt.size(width, height))

    WindowSetup {
        id: windowSetup
    }

    menuBar: AppMenuBar {
    }

    RootView {
        anchors.fill: parent
    }
    // The connect-domain sheet that an add-server link opens, over whatever is shown.
    ConnectDomainHost {
    }
}
