/*
 * Checks what a LogArea writes through its logging category: tag, space and text, or the bare text
 * when the tag is empty.
 */
#include "TestRegistry.h"

#include "QuorvelKit/Async/LogArea.h"

#include <QRegularExpression>
#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcTestArea, "quorvel.test.area")

constexpr LogArea tagged{&lcTestArea, "[Kestrio][push]"};
constexpr LogArea untagged{&lcTestArea, ""};

} // namespace

class TstLogArea : public QObject {
    Q_OBJECT

private slots:
    void writesTheTagThenTheText()
    {
        QTest::ignoreMessage(QtWarningMsg, "[Kestrio][push] token registered");
        tagged.warning(u"token registered"_s);
        // The "%s" has to come out as it stands; used as a printf-style format, the text would ask
        // for an argument nobody passed.
        QTest::ignoreMessage(QtInfoMsg, "[Kestrio][push] 無法讀取：%s");
        tagged.info(u"無法讀取：%s"_s);
        QTest::ignoreMessage(QtWarningMsg, "A detached task failed: boom");
        untagged.warning(u"A detached task failed: boom"_s);
    }

    void isSilencedWithItsCategory()
    {
        QTest::failOnWarning(QRegularExpression(u"not shown"_s));
        QLoggingCategory::setFilterRules(u"quorvel.test.area.warning=false"_s);
        tagged.warning(u"not shown"_s);
        // Filter rules hold for the whole process, so they are cleared for the tests that run
        // later.
        QLoggingCategory::setFilterRules(QString());
    }
};

static const Kestrio::Testing::Registration<TstLogArea> registeredLogArea{"LogArea"};
#include "tst_LogArea.moc"
