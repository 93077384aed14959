#pragma once

#include "QuorvelKit/Networking/HTTPTransport.h"

#include <chrono>
#include <memory>

namespace Kestrio::SignInNetwork {

//! A transport over the sign-in screens' own network session, which carries no account's token
//! (password reset, domain probes, contact-page probes); a load idle for `timeout` fails as timed out.
[[nodiscard]] std::shared_ptr<Quorvel::HTTPTransport> transport(std::chrono::milliseconds timeout);

} // namespace Kestrio::SignInNetwork
