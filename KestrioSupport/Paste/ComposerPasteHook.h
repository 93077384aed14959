#pragma once

#include "Attachments/AttachmentTray.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("Attachments/AttachmentTray.h")

namespace Kestrio {

//! Makes a paste of images into the composer's text field attach them as files instead of pasting:
//! one event filter on the field takes the paste keys (Ctrl+V, Shift+Insert) when the clipboard
//! holds only images, and `paste` does the same for the field's menu. Any other paste, and every
//! other key, goes on to the field untouched. Follows the field it is given; main thread only.
class ComposerPasteHook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *field READ field WRITE setField NOTIFY fieldChanged)
    Q_PROPERTY(Kestrio::AttachmentTray *tray READ tray WRITE setTray NOTIFY trayChanged)

public:
    explicit ComposerPasteHook(QObject *parent = nullptr);
    ~ComposerPasteHook() override;

    [[nodiscard]] QQuickItem *field() const { return m_field; }
    void setField(QQuickItem *field);
    [[nodiscard]] AttachmentTray *tray() const { return m_tray; }
    void setTray(AttachmentTray *tray);
    //! How many images were pasted so far: each one's file name carries its number.
    [[nodiscard]] int sequence() const { return m_sequence; }

    //! The field's Paste: attaches the clipboard's images, or has the field paste its text.
    Q_INVOKABLE void paste();
    //! Whether the clipboard holds an image paste, for the menu's Paste.
    Q_INVOKABLE [[nodiscard]] bool hasImagePaste() const;

signals:
    void fieldChanged();
    void trayChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    //! Hands the clipboard's images to the tray; false when the paste is no image paste.
    bool attachClipboardImages();

    QPointer<QQuickItem> m_field;
    QPointer<AttachmentTray> m_tray;
    //! Never reset: numbers keep rising over the composer's life.
    int m_sequence = 0;
};

} // namespace Kestrio
