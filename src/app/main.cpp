#include <QApplication>

#include "render/shared_work.h"
#include "toolkit/desktop_platform.h"
#include "ui/kept_state.h"
#include "ui/program.h"

int main(int argc, char** argv) {
  miravel::SpinBrieflyBetweenDrawings(argv);
  QApplication app(argc, argv);
  // Lets the desktop match the windows to the installed desktop entry.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.miravel.Miravel"));
  // The program ends only through its own End: hiding or closing windows never ends it.
  QApplication::setQuitOnLastWindowClosed(false);
  miravel::DesktopPlatform platform;
  miravel::Program program(platform, miravel::Program::DefaultRenderer(), miravel::Program::DefaultColourRenderer(),
                           miravel::DefaultKeptStatePath());
  program.Main();
  return QApplication::exec();
}
