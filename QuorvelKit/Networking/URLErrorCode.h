#pragma once

namespace Quorvel {

//! Why no HTTP response arrived. The numbers are the conventional URL-loading error codes, so
//! logs and stored diagnostics stay comparable with other clients of the same server.
enum class URLErrorCode {
    unknown = -1,
    cancelled = -999,
    badURL = -1000,
    timedOut = -1001,
    unsupportedURL = -1002,
    cannotFindHost = -1003,
    cannotConnectToHost = -1004,
    networkConnectionLost = -1005,
    notConnectedToInternet = -1009,
    badServerResponse = -1011,
    secureConnectionFailed = -1200,
    cannotCreateFile = -3000,
};

} // namespace Quorvel
