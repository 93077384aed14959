/*
 * Checks which profile fields a visitor's JSON leads to, in which section and order, and with
 * which note. Each table row goes from JSON through decoding and VisitorProfileSections::build to
 * a one-line text made by the describe overloads, which is compared with the expected line as a
 * whole. A field too many, missing or out of place therefore fails the row. Custom attribute rows
 * are not part of that line and have a test of their own.
 */
#include "ModelTestSupport.h"
#include "TestRegistry.h"

#include "QuorvelKit/Visitor/VisitorProfileSections.h"

#include <QTest>

using namespace Quorvel;
using namespace Kestrio::Testing;
using namespace Qt::Literals::StringLiterals;

namespace {

using Field = VisitorProfileField;

// The switch has no default, so compilers that warn about unhandled enumerators point here when an
// origin is added. The empty return covers values outside the enumeration.
QString originName(VisitorTimezoneOrigin origin)
{
    switch (origin) {
    case VisitorTimezoneOrigin::browser:
        return u"browser"_s;
    case VisitorTimezoneOrigin::device:
        return u"device"_s;
    case VisitorTimezoneOrigin::ip:
        return u"ip"_s;
    }
    return {};
}

//! One field as "kind=value(+note)": a text as itself, a date as its ISO text, a web view as
//! "webView:engine", an app embed as "appEmbed".
QString describe(const Field &field)
{
    // Dates and app embeds are taken out first because they print without textValue(). The web
    // view and the remaining texts dereference its result unchecked, so a new kind of value
    // without a text needs a branch of its own before the last one.
    QString text = rawValue(field.kind) + u'=';
    if (const auto *date = std::get_if<Field::Date>(&field.value))
        text += date->date.toString(Qt::ISODate);
    else if (std::holds_alternative<Field::AppEmbed>(field.value))
        text += u"appEmbed"_s;
    else if (std::holds_alternative<Field::WebView>(field.value))
        text += u"webView:"_s + *field.textValue();
    else
        text += *field.textValue();
    // The verified note is found by elimination: whatever is not a model code, a host or a time
    // zone origin prints as "+verified". A further kind of note needs its own branch ahead of it.
    if (field.detail) {
        if (const auto *code = std::get_if<Field::ModelCode>(&*field.detail))
            text += u"+code:"_s + code->code;
        else if (const auto *via = std::get_if<Field::Via>(&*field.detail))
            text += u"+via:"_s + via->host;
        else if (const auto *origin = std::get_if<Field::TimezoneOriginNote>(&*field.detail))
            text += u"+from:"_s + originName(origin->origin);
        else
            text += u"+verified"_s;
    }
    return text;
}

QString describe(const QList<Field> &fields)
{
    QStringList parts;
    for (const Field &field : fields)
        parts.append(describe(field));
    return u'[' + parts.join(u", ") + u']';
}

//! The sections in one line, in their order, so a table row reads as what the profile shows.
QString describe(const VisitorProfileSections &sections)
{
    // An empty section still prints its name and [], so a row also states what must not appear. A
    // missing conflict prints as "-", which keeps it apart from an origin name.
    return u"identity"_s + describe(sections.identity) + u" device"_s + describe(sections.device) + u" location"_s
        + describe(sections.location) + u" approximate="_s + (sections.showsIpApproximate ? u"yes"_s : u"no"_s)
        + u" conflict="_s + (sections.timezoneConflict ? originName(*sections.timezoneConflict) : u"-"_s)
        + u" timestamps"_s + describe(sections.timestamps);
}

} // namespace

class TstVisitorProfileSections : public QObject {
    Q_OBJECT

private slots:
    void sections_data()
    {
        QTest::addColumn<QByteArray>("visitor");
        QTest::addColumn<bool>("includeDomain");
        QTest::addColumn<QString>("expected");

        // The tail shared by rows in which nothing but the identity section is filled.
        const auto none = u"device[] location[] approximate=no conflict=- timestamps[]"_s;
        QTest::newRow("only an id") << QByteArray(R"({"id": " v1 "})") << false << u"identity[contactId=v1] "_s + none;
        // A blank address counts as none, and its verified flag goes with it instead of leaving a
        // note behind.
        QTest::newRow("blank e-mail") << QByteArray(R"({"id": "v1", "email": "  ", "emailVerified": true})") << false
                                      << u"identity[contactId=v1] "_s + none;
        QTest::newRow("verified e-mail trimmed")
            << QByteArray(R"({"id": "v1", "email": " a@x.test ", "emailVerified": true})") << false
            << u"identity[email=a@x.test+verified, contactId=v1] "_s + none;
        QTest::newRow("unverified e-mail") << QByteArray(R"({"id": "v1", "email": "a@x.test", "emailVerified": false})")
                                           << false << u"identity[email=a@x.test, contactId=v1] "_s + none;
        // The blank platformLabel gives way to platform, which is trimmed to "ios". The readable
        // model name becomes the value and the code its note. Being an app embed turns the browser
        // into a web view and adds the source field, here without a host.
        QTest::newRow("device: label falls back, model name over code, web view")
            << QByteArray(R"({"id": "v1", "platformLabel": " ", "platform": " ios ", "appVersion": "2.1",
                "deviceModel": "iPhone15,2", "deviceModelName": "iPhone 14 Pro", "os": "iOS 17",
                "browser": "Chrome 143.0", "isAppEmbed": true})")
            << false
            << u"identity[contactId=v1] device[platform=ios, appVersion=2.1, deviceModel=iPhone 14 "
               u"Pro+code:iPhone15,2, "
               u"os=iOS 17, browser=webView:Chrome 143.0] location[source=appEmbed] approximate=no conflict=- "
               u"timestamps[]"_s;
        // When name and code are equal the code would say nothing new, so no note is added.
        // Without the embed flag the browser stays a plain text.
        QTest::newRow("same model name and code; a name alone")
            << QByteArray(R"({"id": "v1", "deviceModel": "Pixel", "deviceModelName": "Pixel", "browser": "Safari"})")
            << false
            << u"identity[contactId=v1] device[deviceModel=Pixel, browser=Safari] location[] approximate=no "
               u"conflict=- timestamps[]"_s;
        // The name only dresses up a code: without deviceModel there is no model field at all.
        QTest::newRow("model name without a code") << QByteArray(R"({"id": "v1", "deviceModelName": "Pixel"})") << false
                                                   << u"identity[contactId=v1] "_s + none;
        QTest::newRow("web visitor with its domain")
            << QByteArray(R"({"id": "v1", "domain": " shop.test "})") << true
            << u"identity[contactId=v1] device[] location[source=shop.test] approximate=no conflict=- timestamps[]"_s;
        // includeDomain decides alone here: the row above has the same kind of visitor and shows
        // the domain as its source.
        QTest::newRow("web visitor, domain left out")
            << QByteArray(R"({"id": "v1", "domain": "shop.test"})") << false << u"identity[contactId=v1] "_s + none;
        QTest::newRow("embedded with its domain")
            << QByteArray(R"({"id": "v1", "domain": "shop.test", "isAppEmbed": true})") << true
            << u"identity[contactId=v1] device[] location[source=appEmbed+via:shop.test] approximate=no conflict=- "
               u"timestamps[]"_s;
        // The country code is raised to upper case and joined with the city, giving "SG /
        // Singapore".
        QTest::newRow("browser conflict")
            << QByteArray(R"({"id": "v1", "ip": "203.0.113.9", "country": "sg", "city": "Singapore",
                "timezone": " Europe/Paris ", "timezoneSource": "browser", "timezoneCountryConflict": true})")
            << false
            << u"identity[contactId=v1] device[] location[ip=203.0.113.9, countryCity=SG / Singapore, "
               u"timezone=Europe/Paris+from:browser] approximate=yes conflict=browser timestamps[]"_s;
        // The source still says browser, but inside an app embed the origin is reported as the
        // device, both in the field's note and in the conflict. The blank country drops out
        // together with its separator.
        QTest::newRow("device conflict")
            << QByteArray(R"({"id": "v1", "country": " ", "city": "Singapore", "timezone": "Europe/Paris",
                "timezoneSource": "browser", "timezoneCountryConflict": true, "isAppEmbed": true})")
            << false
            << u"identity[contactId=v1] device[] location[source=appEmbed, countryCity=Singapore, "
               u"timezone=Europe/Paris+from:device] approximate=yes conflict=device timestamps[]"_s;
        // A zone derived from the IP raises no conflict, even with the conflict flag set to true.
        QTest::newRow("time zone from the IP: no conflict")
            << QByteArray(R"({"id": "v1", "timezone": "Asia/Tokyo", "timezoneSource": "ip",
                "timezoneCountryConflict": true})")
            << false
            << u"identity[contactId=v1] device[] location[timezone=Asia/Tokyo+from:ip] approximate=no conflict=- "
               u"timestamps[]"_s;
        QTest::newRow("blank time zone drops its source and the conflict")
            << QByteArray(
                   R"({"id": "v1", "timezone": " ", "timezoneSource": "browser", "timezoneCountryConflict": true})")
            << false << u"identity[contactId=v1] "_s + none;
        // The approximate mark depends on the conflict flag being present, not on its value: false
        // gives yes here, and leaving the flag out in the next row gives no. It needs a place as
        // well, since the time zone row above has the flag but stays at no.
        QTest::newRow("region alone, conflict false")
            << QByteArray(R"({"id": "v1", "region": "Ontario", "timezoneCountryConflict": false})") << false
            << u"identity[contactId=v1] device[] location[region=Ontario] approximate=yes conflict=- timestamps[]"_s;
        QTest::newRow("region alone, conflict absent")
            << QByteArray(R"({"id": "v1", "region": "Ontario"})") << false
            << u"identity[contactId=v1] device[] location[region=Ontario] approximate=no conflict=- timestamps[]"_s;
        // The first date lies before 2015 and is left out; the second is exactly the floor and is
        // kept.
        QTest::newRow("timestamps at and before the floor")
            << QByteArray(
                   R"({"id": "v1", "firstSeenAt": "2014-06-01T00:00:00Z", "lastSeenAt": "2015-01-01T00:00:00Z"})")
            << false
            << u"identity[contactId=v1] device[] location[] approximate=no conflict=- "
               u"timestamps[lastSeen=2015-01-01T00:00:00Z]"_s;
    }

    void sections()
    {
        QFETCH(QByteArray, visitor);
        QFETCH(bool, includeDomain);
        QFETCH(QString, expected);
        // Presence is the one field every visitor carries; it plays no part here.
        QJsonObject object = QJsonDocument::fromJson(visitor).object();
        // Added here so that the rows need not repeat it.
        object.insert(u"online"_s, false);
        // The bytes behind constData() belong to a temporary that lasts until the end of this
        // statement, so decoding has to happen within it.
        const auto decodedVisitor = decoded<Visitor>(QJsonDocument(object).toJson().constData());
        QCOMPARE(describe(VisitorProfileSections::build(decodedVisitor, includeDomain)), expected);
    }

    void attributeRowsPassThrough()
    {
        const auto withRows = decoded<Visitor>(
            R"({"id": "v1", "online": false, "customAttributeRows": [{"key": "a.b", "value": "1"}]})");
        // The key "a.b" comes through whole, not split at its dot.
        QCOMPARE(VisitorProfileSections::build(withRows, false).customAttributeRows,
                 std::optional(QList<VisitorAttributeRow>{{u"a.b"_s, u"1"_s}}));
        // Absent rows stay an empty optional and do not become an empty list.
        QCOMPARE(VisitorProfileSections::build(decoded<Visitor>(R"({"id": "v1", "online": false})"), false)
                     .customAttributeRows,
                 std::nullopt);
    }
};

static const Kestrio::Testing::Registration<TstVisitorProfileSections> registeredVisitorProfileSections{
    "VisitorProfileSections"};
#include "tst_VisitorProfileSections.moc"
