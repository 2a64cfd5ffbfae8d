#pragma once
// Whether a path the user named can take a saved file without hanging the
// window: a path that exists must be a regular file (or a link to one). A
// FIFO would block the save until something reads it, and a device or socket
// is no place for a figure.

#include <QString>

namespace miravel {

// The reason the path cannot be saved to, or an empty text when it can.
QString SaveTargetRefusal(const QString& path);

}  // namespace miravel
