#pragma once
// The program: owns the three windows and ImageQuality for the whole run,
// starts up (Main), arranges the windows on the screen, hides and shows the
// view and data windows from the File menu, and ends. The windows reach one
// another only through it.

#include <QPoint>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "minerals/form3.h"
#include "render/figure_settings.h"
#include "render/view_surface.h"
#include "toolkit/loadable.h"
#include "ui/form1.h"
#include "ui/form2.h"

namespace miravel {

class MenuItem;
class Platform;

class Program {
 public:
  // Draws a figure from the settings onto the surface: DrawFigure, unless a
  // test watches the drawings.
  using Renderer = std::function<void(const FigureSettings&, ViewSurface&)>;

  explicit Program(Platform& platform, Renderer renderer = DefaultRenderer());

  // Start-up: ImageQuality 5, the windows arranged and shown, "Use 2V" ticked.
  void Main();
  // Loads whichever window is not loaded, places all three and shows them.
  void ArrangeWindows();
  // Hides the window when the item is ticked, shows it otherwise, and flips the tick.
  static void ToggleWindow(MenuItem& item, QWidget& window);

  Loadable<Form1>& form1() { return form1_; }
  Loadable<Form2>& form2() { return form2_; }
  Loadable<Form3>& form3() { return form3_; }
  std::int16_t ImageQuality() const { return imageQuality_; }

  static Renderer DefaultRenderer();

 private:
  std::unique_ptr<Form1> CreateForm1();
  std::unique_ptr<Form2> CreateForm2();
  std::unique_ptr<Form3> CreateForm3();
  void WatchFraming(QWidget& window);

  void Form1_Load(Form1& form1);
  void Form2_Load(Form2& form2);
  void Form1_Unload();
  void PlaceLoadedWindows();
  void PlaceAgainOnceFramed();
  void DrawFigure();
  void End();

  Platform& platform_;
  Renderer renderer_;
  std::int16_t imageQuality_ = 0;
  bool ended_ = false;
  // Where the last arrangement put the frames, in pixels.
  std::optional<std::array<QPoint, 3>> arranged_;
  Loadable<Form3> form3_;
  Loadable<Form2> form2_;
  Loadable<Form1> form1_;
};

}  // namespace miravel
