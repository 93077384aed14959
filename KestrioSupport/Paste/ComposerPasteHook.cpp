/*
 * Turns a paste of images into pending attachments by two routes, the key filter on the field and
 * the invokable paste, which both go through attachClipboardImages. Its result decides who handles
 * the paste: true means the tray has the images, false leaves the paste to the field. Field and
 * tray are held by guarded pointers, so either may be destroyed before the hook.
 */
#include "Paste/ComposerPasteHook.h"

#include "Paste/PastedImage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>

namespace Kestrio {

ComposerPasteHook::ComposerPasteHook(QObject *parent) : QObject(parent)
{
}

ComposerPasteHook::~ComposerPasteHook()
{
    if (m_field)
        m_field->removeEventFilter(this);
}

void ComposerPasteHook::setField(QQuickItem *field)
{
    if (field == m_field)
        return;
    if (m_field)
        m_field->removeEventFilter(this);
    m_field = field;
    if (field)
        field->installEventFilter(this);
    emit fieldChanged();
}

void ComposerPasteHook::setTray(AttachmentTray *tray)
{
    if (tray == m_tray)
        return;
    m_tray = tray;
    emit trayChanged();
}

bool ComposerPasteHook::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true here consumes the key, so the field does not paste as well.
    if (watched == m_field && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste))
        return attachClipboardImages();
    return QObject::eventFilter(watched, event);
}

void ComposerPasteHook::paste()
{
    if (!attachClipboardImages() && m_field)
        QMetaObject::invokeMethod(m_field, "paste");
}

bool ComposerPasteHook::hasImagePaste() const
{
    const QMimeData *clipboard = QGuiApplication::clipboard()->mimeData();
    return clipboard && PastedImage::imageTypes(*clipboard).has_value();
}

bool ComposerPasteHook::attachClipboardImages()
{
    const QMimeData *clipboard = QGuiApplication::clipboard()->mimeData();
    // Without a tray nothing is taken and the field gets the paste.
    if (!m_tray || !clipboard)
        return false;
    std::optional<QList<PastedImage::Clip>> clips = PastedImage::take(*clipboard);
    if (!clips)
        return false;
    QList<PendingSource> sources;
    // Incremented before use, so numbering starts at 1; after 3 pasted images the next gets 4.
    for (PastedImage::Clip &clip : *clips)
        sources.append(PastedImage::source(std::move(clip), ++m_sequence));
    m_tray->addPending(std::move(sources));
    return true;
}

} // namespace Kestrio
