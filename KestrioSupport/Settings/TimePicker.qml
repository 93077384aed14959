import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A time of day as hours and minutes: the label, then the two fields. `minutes` counts from
// midnight; each change the agent makes is reported through `moved`.
Control {
    id: picker

    required property string label
    required property int minutes

    signal moved(int picked)

    Layout.fillWidth: true
    leftPadding: 16
    rightPadding: 16
    topPadding: 6
    bottomPadding: 6

    contentItem: RowLayout {
        spacing: 6

        Label {
            Layout.fillWidth: true
            text: picker.label
        }
        SpinBox {
            objectName: picker.objectName + ".hours"
            from: 0
            to: 23
            wrap: true
            editable: true
            value: Math.floor(picker.minutes / 60)
            textFromValue: value => String(value).padStart(2, "0")
            //: Screen reader: the hour field of a time of day; %1 = the time's label, such as "From"
            //% "%1, hours"
            Accessible.name: qsTrId("settings.timePicker.hours").arg(picker.label)
            onValueModified: picker.moved(value * 60 + picker.minutes % 60)
        }
        Label {
            text: ":"
            Accessible.ignored: true
        }
        SpinBox {
            objectName: picker.objectName + ".minutes"
            from: 0
            to: 59
            wrap: true
            editable: true
            value: picker.minutes % 60
            textFromValue: value => String(value).padStart(2, "0")
            //: Screen reader: the minute field of a time of day; %1 = the time's label, such as "From"
            //% "%1, minutes"
            Accessible.name: qsTrId("settings.timePicker.minutes").arg(picker.label)
            onValueModified: picker.moved(Math.floor(picker.minutes / 60) * 60 + value)
        }
    }
}
