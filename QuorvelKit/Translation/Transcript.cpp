/*
 * Reads a transcript from JSON, where the text is required and the language optional.
 */
#include "QuorvelKit/Translation/Transcript.h"

namespace Quorvel {

Transcript Transcript::fromJson(const JSONReader &reader)
{
    return {.text = reader.required<QString>(u"text"), .language = reader.optional<QString>(u"language")};
}

} // namespace Quorvel
