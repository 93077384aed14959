#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace Kestrio {

//! The sign-in screen's legal sentence as styled text: five translated parts joined as they are,
//! the second and the fourth linking to the Terms of Service and the Privacy Policy.
class LoginLegalText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    //! The parts in order (prefix, terms, "and", privacy, suffix), each HTML-escaped; empty unless
    //! there are exactly five. The link with the keyboard focus (0 the terms, 1 the privacy policy)
    //! is bold.
    Q_INVOKABLE static QString styledText(const QStringList &parts, int focusedLink = -1);
};

} // namespace Kestrio
