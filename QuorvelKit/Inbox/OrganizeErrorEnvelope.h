#pragma once

#include "QuorvelKit/Networking/JSONReader.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace Quorvel {

//! The error body of the pin and title endpoints: {"error": {"code", "message", "details":
//! {"limit", "max"}}}. Read only; every member is optional and one of the wrong type reads as absent.
struct OrganizeErrorEnvelope {
    struct Details {
        //! The most pins an agent may hold.
        std::optional<qint64> limit{};
        //! The longest title the server accepts.
        std::optional<qint64> max{};

        bool operator==(const Details &) const = default;
        [[nodiscard]] static Details fromJson(const JSONReader &reader);
    };

    struct Body {
        std::optional<QString> code{};
        std::optional<QString> message{};
        std::optional<Details> details{};

        bool operator==(const Body &) const = default;
        [[nodiscard]] static Body fromJson(const JSONReader &reader);
    };

    Body error{};

    bool operator==(const OrganizeErrorEnvelope &) const = default;
    [[nodiscard]] static OrganizeErrorEnvelope fromJson(const JSONReader &reader);

    //! The envelope of a body that is a JSON object with an "error" object; none for anything else.
    [[nodiscard]] static std::optional<OrganizeErrorEnvelope> fromBody(const QByteArray &body);
};

} // namespace Quorvel
