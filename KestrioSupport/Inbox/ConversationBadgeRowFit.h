#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace Kestrio {

//! Which origin chips an inbox row's badge line keeps on one line: all of them, the country alone
//! (the platform gives way first), or none; the AI, status and rating badges always stay. When
//! even the line without origin chips is too wide, that line is shown anyway.
class ConversationBadgeRowFit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Variant { AllTags, CountryOnly, NoTags };
    Q_ENUM(Variant)

    //! The widths of a badge line's pieces; a chip that is absent has width 0.
    struct Widths {
        double platform = 0;
        double country = 0;
        //! The AI, status and rating badges together, with the spacing between them.
        double others = 0;
        double spacing = 0;
    };

    explicit ConversationBadgeRowFit(QObject *parent = nullptr);
    [[nodiscard]] static ConversationBadgeRowFit *create(QQmlEngine *, QJSEngine *);

    //! The first variant whose line fits `available`.
    [[nodiscard]] static Variant choose(const Widths &widths, double available);
    Q_INVOKABLE [[nodiscard]] static Kestrio::ConversationBadgeRowFit::Variant
    variantFor(double available, double platform, double country, double others, double spacing);
};

} // namespace Kestrio
