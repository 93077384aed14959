import QtQuick
import QtQuick.Controls
import Kestrio.Controls
import Kestrio.SignIn

// Shows the connect-domain sheet for the add-server links handed to ConnectDomainPresenter, over
// whatever screen is on display, and the notice once the domain is connected. One per window.
Item {
    id: host

    property string connectedServerId

    function presentPending() {
        if (ConnectDomainPresenter.pendingHost === "")
            return;
        connectedServerId = "";
        sheet.present(ConnectDomainPresenter.pendingHost, ConnectDomainPresenter.pendingName);
        ConnectDomainPresenter.clearPendingLink();
    }

    anchors.fill: parent
    Component.onCompleted: presentPending()

    Connections {
        function onLinkPending() {
            host.presentPending();
        }

        target: ConnectDomainPresenter
    }
    // Made when the first link comes: most windows never show it.
    OnDemandSheet {
        id: sheet

        source: Qt.resolvedUrl("ConnectDomainView.qml")
    }
    Connections {
        function onConnected(serverId: string) {
            host.connectedServerId = serverId;
        }
        // The notice follows the sheet, once it is gone; Cancel shows none.
        function onClosed() {
            if (host.connectedServerId !== "")
                toast.show(ConnectDomainPresenter.connectedMessage(host.connectedServerId));
            host.connectedServerId = "";
        }

        target: sheet.sheet
    }
    DomainConnectedToast {
        id: toast

        parent: Overlay.overlay
    }
}
