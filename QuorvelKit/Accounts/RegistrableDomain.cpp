/*
 * Reduces a host to its site by text alone, without any network lookup. The port is cut off and
 * the rest lower-cased and split into labels; a fixed set of suffixes then decides whether two or
 * three labels are kept.
 */
#include "QuorvelKit/Accounts/RegistrableDomain.h"

#include <QSet>
#include <QStringList>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

// Built on the first call and shared afterwards. Entries must be lower case, because they are
// compared exactly with a lower-cased host.
const QSet<QString> &twoLabelPublicSuffixes()
{
    static const QSet<QString> suffixes{
        u"co.uk"_s,  u"org.uk"_s, u"ac.uk"_s,  u"gov.uk"_s, u"me.uk"_s,  u"ltd.uk"_s, u"plc.uk"_s,  u"com.au"_s,
        u"net.au"_s, u"org.au"_s, u"edu.au"_s, u"gov.au"_s, u"com.sg"_s, u"net.sg"_s, u"org.sg"_s,  u"edu.sg"_s,
        u"gov.sg"_s, u"com.hk"_s, u"net.hk"_s, u"org.hk"_s, u"edu.hk"_s, u"gov.hk"_s, u"idv.hk"_s,  u"com.tw"_s,
        u"net.tw"_s, u"org.tw"_s, u"edu.tw"_s, u"gov.tw"_s, u"idv.tw"_s, u"com.cn"_s, u"net.cn"_s,  u"org.cn"_s,
        u"edu.cn"_s, u"gov.cn"_s, u"com.mo"_s, u"co.jp"_s,  u"ne.jp"_s,  u"or.jp"_s,  u"ac.jp"_s,   u"go.jp"_s,
        u"co.kr"_s,  u"or.kr"_s,  u"ne.kr"_s,  u"ac.kr"_s,  u"com.my"_s, u"net.my"_s, u"org.my"_s,  u"edu.my"_s,
        u"gov.my"_s, u"co.th"_s,  u"in.th"_s,  u"or.th"_s,  u"ac.th"_s,  u"go.th"_s,  u"com.vn"_s,  u"net.vn"_s,
        u"org.vn"_s, u"edu.vn"_s, u"gov.vn"_s, u"co.in"_s,  u"net.in"_s, u"org.in"_s, u"firm.in"_s, u"gen.in"_s,
        u"ind.in"_s, u"com.pk"_s, u"net.pk"_s, u"org.pk"_s, u"co.id"_s,  u"or.id"_s,  u"web.id"_s,  u"com.ph"_s,
        u"net.ph"_s, u"org.ph"_s, u"co.nz"_s,  u"net.nz"_s, u"org.nz"_s, u"com.br"_s, u"com.mx"_s,  u"com.tr"_s,
        u"co.za"_s,  u"com.ar"_s,
    };
    return suffixes;
}

bool isNumeric(const QString &label)
{
    const QList<uint> scalars = label.toUcs4();
    return std::all_of(scalars.cbegin(), scalars.cend(), [](uint scalar) { return QChar::isNumber(scalar); });
}

} // namespace

QString registrableDomain(const QString &host)
{
    const QStringList pieces = host.split(u':', Qt::SkipEmptyParts);
    QString bareHost = (pieces.isEmpty() ? host : pieces.first()).toLower();
    const QStringList labels = bareHost.split(u'.', Qt::SkipEmptyParts);
    if (labels.size() < 3 || std::all_of(labels.cbegin(), labels.cend(), isNumeric))
        return bareHost;
    QString lastTwo = labels.sliced(labels.size() - 2).join(u'.');
    // "files.acme.co.uk" ends in the listed "co.uk" and gives "acme.co.uk"; "files.acme.com" gives
    // "acme.com". At least three labels are certain here, so the slice is valid.
    if (twoLabelPublicSuffixes().contains(lastTwo))
        return labels.sliced(labels.size() - 3).join(u'.');
    return lastTwo;
}

} // namespace Quorvel
