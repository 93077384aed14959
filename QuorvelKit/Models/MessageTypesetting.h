#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace Quorvel {

//! Which language a message bubble's text is typeset as, for agents whose app speaks a language that
//! needs shaping (Thai, Hindi, Urdu) while the message itself is in a script that does not.
namespace MessageTypesetting {

//! Whether any scalar of the text lies in a block of a script that needs complex shaping.
[[nodiscard]] bool containsComplexScript(QStringView text);

//! "en" when one of the preferred languages needs shaping and the text has no complex-script
//! scalar, so Latin, Han or Hebrew text is not set with the shaping language's fonts; none otherwise.
[[nodiscard]] std::optional<QString> typesettingLanguage(QStringView text, const QStringList &preferredLanguages);

} // namespace MessageTypesetting

} // namespace Quorvel
