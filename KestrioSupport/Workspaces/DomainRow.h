#pragma once

#include <QString>

namespace Kestrio {

//! One connected domain as the domain list shows it.
struct DomainRow {
    //! The absolute text of its API base.
    QString id;
    QString name;
    QString hostLabel;

    bool operator==(const DomainRow &) const = default;
};

} // namespace Kestrio
