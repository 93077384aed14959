#pragma once

#include <QString>

#include <array>
#include <optional>

//! What content goes to the outside AI service, and which requests carry it.
namespace Quorvel::AIDataSharing {

enum class Purpose {
    dictation, //!< recorded speech, transcribed
    translation, //!< visitor messages and the agent's drafts, translated
};
inline constexpr std::array allPurposes{Purpose::dictation, Purpose::translation};

[[nodiscard]] QString rawValue(Purpose purpose);
[[nodiscard]] std::optional<Purpose> purposeFromRawValue(QStringView rawValue);

//! The purpose a request serves, judged by its method and the last segment of its path:
//! "transcribe" is dictation, "translate" and "translate-draft" translation. Reads (GET, HEAD)
//! never send content and serve none.
[[nodiscard]] std::optional<Purpose> purpose(const QString &method, const QString &path);

} // namespace Quorvel::AIDataSharing
