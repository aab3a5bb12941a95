#pragma once

#include <QIcon>
#include <string>

namespace mewlark::qt {

// Our drawings of the few named symbols the core asks for; an empty icon for any other name.
QIcon symbolIcon(const std::string& name, QColor colour);

} // namespace mewlark::qt
