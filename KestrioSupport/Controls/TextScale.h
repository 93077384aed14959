#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace Kestrio {

//! The app-wide text size: every screen multiplies its font sizes by `factor`. From
//! `accessibilityThreshold` on, layouts stack and wrap what otherwise stands side by side.
class TextScale : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double factor READ factor WRITE setFactor NOTIFY factorChanged)
    Q_PROPERTY(bool isAccessibilitySize READ isAccessibilitySize NOTIFY factorChanged)

public:
    static constexpr double minimumFactor = 0.75;
    static constexpr double maximumFactor = 3.0;
    static constexpr double accessibilityThreshold = 1.5;

    //! The process's text scale, made on first use at 1.
    [[nodiscard]] static TextScale &shared();
    //! The shared scale for QML; the engine does not own it.
    [[nodiscard]] static TextScale *create(QQmlEngine *, QJSEngine *);

    explicit TextScale(QObject *parent = nullptr);

    [[nodiscard]] double factor() const { return m_factor; }
    //! Kept between the minimum and the maximum factor.
    void setFactor(double factor);
    [[nodiscard]] bool isAccessibilitySize() const { return m_factor >= accessibilityThreshold; }

signals:
    void factorChanged();

private:
    double m_factor = 1.0;
};

} // namespace Kestrio
