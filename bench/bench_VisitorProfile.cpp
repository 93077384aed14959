// Visitor profile benchmark: a visitor whose custom attributes hold 2,000 leaves (objects of
// objects, arrays, numbers, texts, booleans), generated here. Prints the time to build the profile's
// sections and list rows from the decoded visitor (the target: under 10 ms), as the median of 50
// builds. Run it from a Release build.

#include "QuorvelKit/Networking/QuorvelJSON.h"
#include "VisitorProfile/VisitorProfileRows.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int leaves = 2000;

//! 2,000 leaves: 40 groups of 10 objects, each with two text, one number, one boolean and one
//! one-element array, so rows stand at every depth.
QJsonObject attributes()
{
    QJsonObject root;
    int made = 0;
    for (int group = 0; made < leaves; ++group) {
        QJsonObject inner;
        for (int item = 0; item < 10 && made < leaves; ++item) {
            inner.insert(u"item%1"_s.arg(item),
                         QJsonObject{{u"name"_s, u"Name %1"_s.arg(made)},
                                     {u"plan"_s, u"Plan %1"_s.arg(made % 7)},
                                     {u"seats"_s, made % 50},
                                     {u"active"_s, made % 2 == 0},
                                     {u"tags"_s, QJsonArray{u"tag"_s}}});
            made += 5;
        }
        root.insert(u"group%1"_s.arg(group), inner);
    }
    return root;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QJsonObject body{
        {u"visitor"_s,
         QJsonObject{{u"id"_s, u"v-1"_s},
                     {u"online"_s, false},
                     {u"name"_s, u"Ana"_s},
                     {u"country"_s, u"SG"_s},
                     {u"timezone"_s, u"Europe/Paris"_s},
                     {u"timezoneSource"_s, u"browser"_s},
                     {u"timezoneCountryConflict"_s, true},
                     {u"customAttributes"_s, attributes()}}},
        {u"history"_s, QJsonArray()},
    };
    const auto profile = Quorvel::QuorvelJSON::decode<Quorvel::VisitorProfileResponse>(
        QJsonDocument(body).toJson(QJsonDocument::Compact));
    const QDateTime now = QDateTime::currentDateTimeUtc();

    std::vector<double> milliseconds;
    qsizetype rows = 0;
    for (int run = 0; run < 50; ++run) {
        QElapsedTimer timer;
        timer.start();
        // The rows are built from the sections, as the screen builds them.
        rows = Kestrio::VisitorProfileRows::build(profile, u"c-1"_s, now).size();
        milliseconds.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    std::printf("visitor profile, %d attribute leaves: %lld rows built in %.2f ms (median of 50; target < 10 ms)\n",
                leaves, static_cast<long long>(rows), milliseconds.at(milliseconds.size() / 2));
    return 0;
}
