#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <variant>

namespace Quorvel {

//! Where a visitor's time zone came from, as the profile notes it.
enum class VisitorTimezoneOrigin { browser, device, ip };

//! One typed fact of a visitor's profile; a kind occurs at most once in a profile, so it
//! identifies the field.
struct VisitorProfileField {
    enum class Kind {
        email,
        contactId,
        platform,
        appVersion,
        deviceModel,
        os,
        browser,
        source,
        ip,
        countryCity,
        region,
        timezone,
        firstSeen,
        lastSeen,
    };

    struct Text {
        QString text;
        bool operator==(const Text &) const = default;
    };
    struct Date {
        QDateTime date;
        bool operator==(const Date &) const = default;
    };
    //! The browser engine reported from inside an app's embedded web view.
    struct WebView {
        QString engine;
        bool operator==(const WebView &) const = default;
    };
    //! The chat runs embedded in an app.
    struct AppEmbed {
        bool operator==(const AppEmbed &) const = default;
    };
    using Value = std::variant<Text, Date, WebView, AppEmbed>;

    //! The raw device model code under a friendly model name.
    struct ModelCode {
        QString code;
        bool operator==(const ModelCode &) const = default;
    };
    //! The domain through which an embedded chat was opened.
    struct Via {
        QString host;
        bool operator==(const Via &) const = default;
    };
    struct TimezoneOriginNote {
        VisitorTimezoneOrigin origin;
        bool operator==(const TimezoneOriginNote &) const = default;
    };
    struct EmailVerified {
        bool operator==(const EmailVerified &) const = default;
    };
    using Detail = std::variant<ModelCode, Via, TimezoneOriginNote, EmailVerified>;

    Kind kind;
    Value value;
    std::optional<Detail> detail;

    bool operator==(const VisitorProfileField &) const = default;

    //! The text of a text or web-view value; none for a date or an app embed.
    [[nodiscard]] std::optional<QString> textValue() const;
};

//! The kind's name ("email", "deviceModel"): the field's identity in the app.
[[nodiscard]] QString rawValue(VisitorProfileField::Kind kind);

} // namespace Quorvel
