/*
 * Keeps the window's size in QSettings: a stored flag makes the first request return the default,
 * and later ones return the remembered size, raised to the minimum.
 */
#include "Shell/WindowSetup.h"

namespace Kestrio {

namespace {

const QString appliedDefaultKey = QStringLiteral("KestrioMacDidApplyDefaultWindowSize");
const QString sizeKey = QStringLiteral("window/size");

} // namespace

WindowSetup::WindowSetup(QObject *parent)
    : QObject(parent), m_ownSettings(std::make_unique<QSettings>()), m_settings(m_ownSettings.get())
{
}

WindowSetup::WindowSetup(QSettings &settings, QObject *parent) : QObject(parent), m_settings(&settings)
{
}

QSize WindowSetup::initialSize()
{
    if (!m_settings->value(appliedDefaultKey).toBool()) {
        // Marked before use, so the default is applied once per installation.
        m_settings->setValue(appliedDefaultKey, true);
        return defaultSize;
    }
    const QSize stored = m_settings->value(sizeKey).toSize();
    // A missing entry converts to an invalid QSize.
    if (!stored.isValid())
        return defaultSize;
    // Width and height are raised separately: a stored 800 × 1000 opens at 900 × 1000.
    return stored.expandedTo(smallestSize);
}

void WindowSetup::remember(const QSize &size)
{
    // An invalid size leaves the last stored one in place.
    if (size.isValid())
        m_settings->setValue(sizeKey, size.expandedTo(smallestSize));
}

} // namespace Kestrio
