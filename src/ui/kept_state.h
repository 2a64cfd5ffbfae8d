#pragma once
// What the colour window keeps between runs: its microscope settings, its
// labels, its size, and whether it and the Michel-Lévy chart were open, with
// the chart's size. The operate, view and data windows keep nothing: they
// start as they always have. The state lives in one INI file whose path the
// program is given (the user's configuration folder; a test's own folder).

#include <QSize>
#include <QString>

#include "render/colour_figure.h"

namespace miravel {

struct KeptState {
  ColourSettings colour;
  bool labels = true;
  bool colourOpen = false;
  QSize colourSize;  // client area; invalid: as it starts
  bool chartOpen = false;
  QSize chartSize;
};

// The state in the file; each value missing, unreadable or out of its range
// is the one the window starts with, so that a damaged file never gives a
// setting the menus could not.
KeptState ReadKeptState(const QString& path);

// Writes the state over the file's; false when it could not be written.
bool WriteKeptState(const QString& path, const KeptState& state);

// The file in the user's configuration folder ($XDG_CONFIG_HOME/miravel).
QString DefaultKeptStatePath();

}  // namespace miravel
