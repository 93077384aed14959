#pragma once

#include "QuorvelKit/Models/Visitor.h"
#include "QuorvelKit/Visitor/VisitorProfileField.h"

#include <QList>
#include <QString>

#include <optional>

namespace Quorvel {

//! The two location hints of a visitor: the IP-based location is approximate, and the visitor's
//! own time zone contradicts the IP country.
struct VisitorLocationHints {
    std::optional<QString> timezone;
    //! Kept only with a usable time zone.
    std::optional<VisitorTimezoneSource> timezoneSource;
    bool showsIpApproximate = false;
    bool showsTimezoneConflict = false;

    bool operator==(const VisitorLocationHints &) const = default;

    [[nodiscard]] static VisitorLocationHints of(const Visitor &visitor);
    [[nodiscard]] static VisitorLocationHints
    of(const std::optional<QString> &country, const std::optional<QString> &city, const std::optional<QString> &region,
       const std::optional<QString> &timezone, std::optional<VisitorTimezoneSource> timezoneSource,
       std::optional<bool> timezoneCountryConflict);
};

//! What the visitor profile shows of a visitor, arranged in its fixed sections: every value trimmed,
//! blanks left out, display values preferred, with the small notes and the location hints. Pure.
struct VisitorProfileSections {
    QList<VisitorProfileField> identity;
    QList<VisitorProfileField> device;
    QList<VisitorProfileField> location;
    bool showsIpApproximate = false;
    //! Where the conflicting time zone came from; none without a conflict.
    std::optional<VisitorTimezoneOrigin> timezoneConflict;
    //! The visitor's rows, passed through unchanged.
    std::optional<QList<VisitorAttributeRow>> customAttributeRows;
    QList<VisitorProfileField> timestamps;

    bool operator==(const VisitorProfileSections &) const = default;

    //! `includeDomain` adds the web visitor's domain as the source, and the "via" note of an
    //! embedded one; the profile screen leaves both out.
    [[nodiscard]] static VisitorProfileSections build(const Visitor &visitor, bool includeDomain);
};

} // namespace Quorvel
