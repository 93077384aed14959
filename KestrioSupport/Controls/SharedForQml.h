#pragma once

#include <QJSEngine>

namespace Kestrio {

//! A process-wide object handed to QML as a singleton: the engine must never delete it.
template<typename T>
[[nodiscard]] T *sharedForQml(T &object)
{
    QJSEngine::setObjectOwnership(&object, QJSEngine::CppOwnership);
    return &object;
}

} // namespace Kestrio
