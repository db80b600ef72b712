#pragma once

#include "platform/core/Input.h"

#include <QKeyEvent>
#include <string>

// Qt's key press or release as the core's portable key, named as the
// browser names it; `name` holds the name the event points into.
[[nodiscard]] TKeyEvent PortableKey(const QKeyEvent& event, std::string& name);
