#include <QtGlobal>

// Decoders warn about what they drop; at thousands of inputs a second that output is only noise and
// slows the run. Qt still aborts after a fatal message, so those still count as crashes.
extern "C" int LLVMFuzzerInitialize(int * /*argc*/, char *** /*argv*/)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}
