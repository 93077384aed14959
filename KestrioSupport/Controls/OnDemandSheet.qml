import QtQuick

// Holds a sheet that is read from its file and made only when it is first presented: a sheet the
// first screen does not show costs that screen nothing, and one never asked for is never compiled.
// `present(…)` hands its arguments to the sheet's own `present`; `sheet` is the sheet once made,
// for the signals it sends.
Item {
    id: holder

    // The sheet's file, resolved by the declaring file (Qt.resolvedUrl), where its path is known.
    required property url source
    property var sheet: null
    // While the file is read: what the latest present asked, handed over once the sheet is made.
    property Component reading: null
    property var pendingDetails: []

    // Takes whatever the sheet's own present takes.
    function present() {
        const details = Array.from(arguments);
        if (sheet) {
            sheet.present.apply(sheet, details);
            return;
        }
        pendingDetails = details;
        if (reading)
            return;
        // Read at once where it can be; a file the engine is still reading for another view comes
        // a moment later.
        reading = Qt.createComponent(source);
        if (reading.status === Component.Loading)
            reading.statusChanged.connect(make);
        else
            make();
    }

    function make() {
        if (reading.status === Component.Loading)
            return;
        const component = reading;
        reading = null;
        // Made inside the holder, which covers what a sheet declared in its place would.
        sheet = component.status === Component.Ready ? component.createObject(holder) : null;
        if (!sheet) {
            console.warn(component.errorString());
            return;
        }
        sheet.present.apply(sheet, pendingDetails);
        pendingDetails = [];
    }

    anchors.fill: parent
}
