#pragma once

#include <QString>

//! What tests against the stand-in sign in with and look for, from its seed (standin/seed/demo.json).
namespace Kestrio::Testing::StandInSeed {

//! How long a wait on the stand-in may take on a slow, busy machine (sanitizers, two cores), in ms.
inline constexpr int patience = 20000;
//! Every demo agent's password.
inline const QString password = QStringLiteral("harbor-demo-2026");
inline const QString harbor = QStringLiteral("ws-harbor");
inline const QString mira = QStringLiteral("agent-mira");
//! The harbor workspace's first conversation, which has a little of everything.
inline const QString showcase = QStringLiteral("c-harbor-0001");

} // namespace Kestrio::Testing::StandInSeed
