/*
 * Defines the logging category that composerLog in the header points to.
 */
#include "QuorvelKit/Composer/ComposerLog.h"

namespace Quorvel {

Q_LOGGING_CATEGORY(lcQuorvelComposer, "quorvel.composer")

} // namespace Quorvel
