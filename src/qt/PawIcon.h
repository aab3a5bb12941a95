#pragma once

#include <QIcon>

namespace mewlark::qt {

// The tray icon: a filled paw print, drawn at the sizes trays ask for.
QIcon pawIcon();

} // namespace mewlark::qt
