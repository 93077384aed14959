/*
 * Defines the logging categories that the header's log areas point to.
 */
#include "Session/AppLog.h"

namespace Kestrio {

Q_LOGGING_CATEGORY(lcKestrio, "kestrio")
Q_LOGGING_CATEGORY(lcKestrioPush, "kestrio.push")
Q_LOGGING_CATEGORY(lcKestrioAccount, "kestrio.account")

} // namespace Kestrio
