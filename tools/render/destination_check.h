#pragma once
// The file -o names, looked at before anything is drawn: a worksheet or a
// rotation can take minutes to draw, and a folder that does not exist should
// not be found only at the end.

#include <QString>

namespace miravel {

// Empty when the path can be written as far as can be told beforehand: an
// existing file or device that may be written, or a new name in an existing
// folder that may be written. Otherwise one line, "cannot write 'PATH':
// REASON", as SaveFile would give it. What only the writing can tell (a full
// disk, a folder that refuses the temporary beside a file) SaveFile reports.
QString DestinationProblem(const QString& path);

}  // namespace miravel
