#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace Kestrio {

//! The product's web pages the screens link to, and the one rule by which any link is opened:
//! web links go to the browser, mail and telephone links to the desktop, every other scheme is ignored.
class AppLinks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QUrl termsOfService READ termsOfService CONSTANT)
    Q_PROPERTY(QUrl privacyPolicy READ privacyPolicy CONSTANT)
    Q_PROPERTY(QUrl appPrivacy READ appPrivacy CONSTANT)
    Q_PROPERTY(QUrl contactSupport READ contactSupport CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static QUrl termsOfService();
    [[nodiscard]] static QUrl privacyPolicy();
    [[nodiscard]] static QUrl appPrivacy();
    [[nodiscard]] static QUrl contactSupport();

    //! Opens the link when its scheme is http, https, mailto or tel (in any letter case); returns
    //! whether it was handed on.
    Q_INVOKABLE static bool openExternalLink(const QUrl &url);
};

} // namespace Kestrio
