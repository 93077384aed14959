#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QJSEngine;
class QQmlEngine;

namespace Kestrio {

//! What the program says about itself: its name, version and build, who provides it and where
//! support is reached. The version, build, provider and support address are fixed when the build
//! is configured.
class AppBuild : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString appName READ appName CONSTANT)
    Q_PROPERTY(QString versionText READ versionText CONSTANT)
    Q_PROPERTY(QString providerName READ providerName CONSTANT)
    Q_PROPERTY(QString supportEmail READ supportEmail CONSTANT)
    Q_PROPERTY(QUrl supportMailURL READ supportMailURL CONSTANT)

public:
    using QObject::QObject;

    //! The version of the project, which the program announces as the application's version.
    [[nodiscard]] static QString version();
    //! The build number; none when the build was configured without one.
    [[nodiscard]] static std::optional<QString> buildNumber();
    //! The application's display name; "Kestrio" when the program set none.
    [[nodiscard]] static QString appName();
    //! The application's version and the build number: "0.1.0 (45)", a dash for either one missing.
    [[nodiscard]] static QString versionText();
    [[nodiscard]] static QString versionText(const QString &version, const std::optional<QString> &build);
    [[nodiscard]] static QString providerName();
    [[nodiscard]] static QString supportEmail();
    //! "mailto:" and the support address.
    [[nodiscard]] static QUrl supportMailURL();
};

} // namespace Kestrio
