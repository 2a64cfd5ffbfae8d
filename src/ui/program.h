#pragma once
// The program: owns the three windows and ImageQuality for the whole run,
// starts up (Main), arranges the windows on the screen, hides and shows the
// view and data windows from the File menu, and ends. It also owns the colour
// window, which the view window's right-click menu opens and closes and which
// follows every drawing of the figure and every move of the stage. The
// windows reach one another only through it.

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
#include "ui/form4.h"

namespace miravel {

class MenuItem;
class Platform;

class Program {
 public:
  // Draws a figure from the settings onto the surface: DrawFigure, unless a
  // test watches the drawings.
  using Renderer = std::function<void(const FigureSettings&, ViewSurface&)>;
  // Draws the colour figure: DrawColourFigure, unless a test watches.
  using ColourRenderer = std::function<QImage(const FigureSettings&, const ColourSettings&)>;

  explicit Program(Platform& platform, Renderer renderer = DefaultRenderer(),
                   ColourRenderer colourRenderer = DefaultColourRenderer());

  // Start-up: ImageQuality 5, the windows arranged and shown, "Use 2V" ticked.
  void Main();
  // Loads whichever window is not loaded, places all three and shows them.
  void ArrangeWindows();
  // Hides the window when the item is ticked, shows it otherwise, and flips the tick.
  static void ToggleWindow(MenuItem& item, QWidget& window);

  Loadable<Form1>& form1() { return form1_; }
  Loadable<Form2>& form2() { return form2_; }
  Loadable<Form3>& form3() { return form3_; }
  Loadable<Form4>& form4() { return form4_; }
  std::int16_t ImageQuality() const { return imageQuality_; }

  static Renderer DefaultRenderer();
  static ColourRenderer DefaultColourRenderer();

 private:
  std::unique_ptr<Form1> CreateForm1();
  std::unique_ptr<Form2> CreateForm2();
  std::unique_ptr<Form3> CreateForm3();
  std::unique_ptr<Form4> CreateForm4();
  void WatchFraming(QWidget& window);

  void Form1_Load(Form1& form1);
  void Form2_Load(Form2& form2);
  void Form4_Load(Form4& form4);
  void PlaceBesideView(Form4& form4);
  void Form1_Unload();
  void PlaceLoadedWindows();
  void PlaceAgainOnceFramed();
  void DrawFigure();
  void ToggleColourWindow();
  void PlaceColourWindowAgainOnceFramed();
  void DrawColour();
  void End();

  Platform& platform_;
  Renderer renderer_;
  ColourRenderer colourRenderer_;
  std::int16_t imageQuality_ = 0;
  bool ended_ = false;
  // Where the last arrangement put the frames, in pixels.
  std::optional<std::array<QPoint, 3>> arranged_;
  // Where the colour window's frame was put beside the view window, in pixels.
  std::optional<QPoint> colourPlaced_;
  Loadable<Form4> form4_;
  Loadable<Form3> form3_;
  Loadable<Form2> form2_;
  Loadable<Form1> form1_;
};

}  // namespace miravel
