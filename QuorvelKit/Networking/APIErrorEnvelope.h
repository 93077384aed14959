#pragma once

#include "QuorvelKit/Networking/JSONReader.h"

#include <QString>

#include <optional>

namespace Quorvel {

//! The help-desk server's error body: {"error": {"code", "message", "field", "details": {"reason"}}}.
//! Read only; a missing required member or any wrong type makes the whole body unreadable.
struct APIErrorEnvelope {
    struct Details {
        std::optional<QString> reason{};

        bool operator==(const Details &) const = default;
        [[nodiscard]] static Details fromJson(const JSONReader &reader);
    };

    struct Body {
        QString code{};
        QString message{};
        std::optional<QString> field{};
        std::optional<Details> details{};

        bool operator==(const Body &) const = default;
        [[nodiscard]] static Body fromJson(const JSONReader &reader);
    };

    Body error{};

    bool operator==(const APIErrorEnvelope &) const = default;
    [[nodiscard]] static APIErrorEnvelope fromJson(const JSONReader &reader);

    //! The "details"."reason" of an error body; none when the body is no error envelope or has none.
    [[nodiscard]] static std::optional<QString> reasonOf(const QByteArray &body);
};

} // namespace Quorvel
