#pragma once

#include <QIcon>
#include <string>

namespace mewlark::qt {

// Our drawings of the few named symbols the core asks for; an empty icon for any other name.
QIcon symbolIcon(const std::string& name, QColor colour);

// An emoji in colour, as an icon that the style greys when its entry is disabled.
QIcon emojiIcon(const QString& emoji);

} // namespace mewlark::qt
