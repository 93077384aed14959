import QtQuick
import QtQuick.Controls
import Kestrio.SignIn
import Kestrio.Shell

ApplicationWindow {
    id: window

    minimumWidth: windowSetup.minimumWidth
    minimumHeight: windowSetup.minimumHeight
    title: "Kestrio"
    // A right-to-left app language (Qt.uiLanguage is the language in force) mirrors the whole window.
    LayoutMirroring.enabled: Qt.locale(Qt.uiLanguage).textDirection === Qt.RightToLeft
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
