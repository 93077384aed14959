#include "VisitorProfile/VisitorFieldTexts.h"

#include "Controls/DisplayTexts.h"

namespace Kestrio::VisitorFieldTexts {

using Quorvel::VisitorProfileField;
using Kind = VisitorProfileField::Kind;

QString label(Kind kind)
{
    switch (kind) {
    case Kind::email:
        //: Visitor profile field
        //% "Email"
        return qtTrId("visitor.fact.email");
    case Kind::contactId:
        //: Visitor profile field: internal ID of the visitor record
        //% "Contact ID"
        return qtTrId("visitor.fact.contactId");
    case Kind::platform:
        //: Visitor profile field
        //% "Platform"
        return qtTrId("visitor.fact.platform");
    case Kind::appVersion:
        //: Visitor profile field: version of the customer's app
        //% "App version"
        return qtTrId("visitor.fact.appVersion");
    case Kind::deviceModel:
        //: Visitor profile field: device model
        //% "Model"
        return qtTrId("visitor.fact.model");
    case Kind::os:
        //: Visitor profile field: operating system
        //% "OS"
        return qtTrId("visitor.fact.os");
    case Kind::browser:
        //: Visitor profile field
        //% "Browser"
        return qtTrId("visitor.fact.browser");
    case Kind::source:
        //: Visitor profile field: where the visitor came from (a website, or embedded in an app)
        //% "Source domain"
        return qtTrId("visitor.fact.source");
    case Kind::ip:
        //: Visitor profile field: IP address
        //% "IP"
        return qtTrId("visitor.fact.ip");
    case Kind::countryCity:
        //: Visitor profile field, value like 'SG / Singapore'
        //% "Country / City"
        return qtTrId("visitor.fact.countryCity");
    case Kind::region:
        //: Visitor profile field: state or province
        //% "Region"
        return qtTrId("visitor.fact.region");
    case Kind::timezone:
        //: Visitor profile field
        //% "Time zone"
        return qtTrId("visitor.fact.timeZone");
    case Kind::firstSeen:
        //: Visitor profile field: first visit time
        //% "First seen"
        return qtTrId("visitor.fact.firstSeen");
    case Kind::lastSeen:
        //: Visitor profile field: last activity time
        //% "Last seen"
        return qtTrId("visitor.fact.lastSeen");
    }
    return {};
}

QString valueText(const VisitorProfileField::Value &value, const QTimeZone &timeZone)
{
    if (const auto *text = std::get_if<VisitorProfileField::Text>(&value))
        return text->text;
    if (const auto *date = std::get_if<VisitorProfileField::Date>(&value))
        return DisplayTexts::absoluteTimestampText(date->date, timeZone);
    if (const auto *webView = std::get_if<VisitorProfileField::WebView>(&value)) {
        //: Visitor browser when the chat runs inside an app. %1 = engine, e.g. Chrome 143.0
        //% "In-app WebView (%1)"
        return qtTrId("visitor.browser.webView").arg(webView->engine);
    }
    //: Visitor source: the chat is embedded in the customer's mobile/desktop app, not a website
    //% "In-app (embedded)"
    return qtTrId("visitor.source.appEmbed");
}

std::optional<QString> copyText(const VisitorProfileField::Value &value)
{
    if (const auto *text = std::get_if<VisitorProfileField::Text>(&value))
        return text->text;
    if (const auto *webView = std::get_if<VisitorProfileField::WebView>(&value))
        return webView->engine;
    return std::nullopt;
}

std::optional<QString> note(const std::optional<VisitorProfileField::Detail> &detail)
{
    if (!detail)
        return std::nullopt;
    if (const auto *code = std::get_if<VisitorProfileField::ModelCode>(&*detail))
        return code->code;
    if (const auto *via = std::get_if<VisitorProfileField::Via>(&*detail)) {
        //: Small note under 'In-app (embedded)'. %1 = domain the in-app web view loaded
        //% "via %1"
        return qtTrId("visitor.source.via").arg(via->host);
    }
    if (const auto *origin = std::get_if<VisitorProfileField::TimezoneOriginNote>(&*detail)) {
        switch (origin->origin) {
        case Quorvel::VisitorTimezoneOrigin::browser:
            //: Small note under the visitor's time zone: reported by the visitor's own browser/device
            //% "From browser"
            return qtTrId("visitor.timeZone.fromBrowser");
        case Quorvel::VisitorTimezoneOrigin::device:
            //: Small note under the visitor's time zone: reported by the device the customer's app runs on
            //% "From device"
            return qtTrId("visitor.timeZone.fromDevice");
        case Quorvel::VisitorTimezoneOrigin::ip:
            //: Small note under the visitor's time zone: calculated from the visitor's IP address
            //% "From IP"
            return qtTrId("visitor.timeZone.fromIP");
        }
    }
    //: Small note under the visitor's email: the address has been verified
    //% "Verified"
    return qtTrId("visitor.fact.emailVerified");
}

} // namespace Kestrio::VisitorFieldTexts
