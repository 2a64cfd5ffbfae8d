#pragma once
// A window without a control box cannot be closed: a window manager may still
// offer to close it (a key, its window menu), and the window refuses. It goes
// only when it is unloaded, that is destroyed.

class QWidget;

namespace miravel {

void RefuseUserClose(QWidget& window);

}  // namespace miravel
