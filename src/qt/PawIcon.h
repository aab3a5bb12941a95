#pragma once

#include <QIcon>
#include <QImage>

namespace mewlark::qt {

// The paw print at one size; the same shapes as the installed scalable icon.
QImage pawImage(int size);
// The tray icon, at the sizes trays ask for.
QIcon pawIcon();

} // namespace mewlark::qt
