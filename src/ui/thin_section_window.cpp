#include "ui/thin_section_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "minerals/catalogue.h"
#include "minerals/mineral_names.h"
#include "render/colour_figure.h"
#include "render/readout_text.h"
#include "section/grain_optics.h"
#include "section/rocks.h"
#include "section/section_readout.h"
#include "section/unknown_section.h"
#include "toolkit/menu_item.h"
#include "ui/colour_host.h"
#include "ui/figure_view.h"
#include "ui/pixel_image.h"

namespace miravel {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

ThinSectionWindow::ThinSectionWindow(Platform& platform, ColourHost& host, LightSource light)
    : platform_(platform), host_(host), lightSource_(std::move(light)) {
  setObjectName(QStringLiteral("ThinSectionWindow"));
  setWindowTitle(QStringLiteral("Thin Section Window - Miravel"));
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  figure_ = new FigureView(central);
  figure_->setObjectName(QStringLiteral("SectionFigure"));
  caption_ = new QLabel(central);
  caption_->setObjectName(QStringLiteral("SectionCaption"));
  caption_->setWordWrap(true);
  layout->addWidget(figure_, 1);
  layout->addWidget(caption_);
  setCentralWidget(central);
  readout_ = new QLabel(this);
  readout_->setObjectName(QStringLiteral("SectionReadout"));
  // Two lines, so that a grain's readout wraps instead of running off the
  // window's edge, and the figure keeps its place as the text changes.
  readout_->setTextFormat(Qt::PlainText);
  readout_->setWordWrap(true);
  readout_->setFixedHeight(readout_->fontMetrics().lineSpacing() * 2 + 2 * readout_->margin());
  statusBar()->addWidget(readout_, 1);
  resize(560, 660);
  setFocusPolicy(Qt::StrongFocus);

  BuildMenus();
  connect(figure_, &FigureView::SideChanged, this, [this] { Redraw(); });
  connect(figure_, &FigureView::Hovered, this, &ThinSectionWindow::Hovered);
  connect(figure_, &FigureView::DragStarted, this, [this](QPointF p) {
    drag_.emplace(view_.stageDegrees, p.x(), p.y());
    dragged_ = false;
  });
  connect(figure_, &FigureView::Dragged, this, [this](QPointF p) {
    if (!drag_) return;
    const int s = drag_->MoveTo(p.x(), p.y());
    if (s == view_.stageDegrees) return;
    dragged_ = true;
    view_.stageDegrees = s;
    Redraw();
  });
  connect(figure_, &FigureView::DragEnded, this, [this](QPointF p) {
    if (!drag_) return;
    drag_.reset();
    if (dragged_)
      TurnStage(view_.stageDegrees);
    else
      CentreAt(p);
  });

  light_.colour = lightSource_();
  view_.stageDegrees = HostStage();
  Cut(SectionSourceOf("granite"), 1, grains_);
}

void ThinSectionWindow::BuildMenus() {
  QMenu* section = menuBar()->addMenu(QStringLiteral("&Section"));
  section->setObjectName(QStringLiteral("MenuSection"));
  for (const Rock& rock : Rocks()) {
    const std::string name = rock.name;
    const std::string caption = std::string("&") + rock.title;
    MenuItem* item = AddMenuItem(*section, ("MenuSectionRock_" + name).c_str(), caption.c_str());
    connect(item, &MenuItem::Click, this, [this, name] { CutChosen(SectionSourceOf(name)); });
  }
  QMenu* minerals = section->addMenu(QStringLiteral("One &mineral"));
  minerals->setObjectName(QStringLiteral("MenuSectionMineral"));
  for (const MineralEntry& e : MineralEntries()) {
    const std::string name(TitleName(e.title));
    MenuItem* item = AddMenuItem(*minerals, (std::string("MenuSection") + e.menuName).c_str(), e.caption);
    connect(item, &MenuItem::Click, this, [this, name] { CutChosen(SectionSourceOf(name)); });
  }
  section->addSeparator();
  connect(AddMenuItem(*section, "MenuSectionSeed", "S&eed..."), &MenuItem::Click, this, &ThinSectionWindow::AskSeed);
  connect(AddMenuItem(*section, "MenuSectionGrains", "&Grains..."), &MenuItem::Click, this,
          &ThinSectionWindow::AskGrains);
  section->addSeparator();
  connect(AddMenuItem(*section, "MenuSectionClose", "&Close"), &MenuItem::Click, this, [this] { hide(); });

  QMenu* microscope = menuBar()->addMenu(QStringLiteral("&Microscope"));
  microscope->setObjectName(QStringLiteral("MenuSectionMicroscope"));
  menuAnalyser_ = AddMenuItem(*microscope, "MenuSectionAnalyser", "&Analyser in\tA", true);
  connect(menuAnalyser_, &MenuItem::Click, this, [this] { SetAnalyserIn(!light_.analyserIn); });
  menuLens_ = AddMenuItem(*microscope, "MenuSectionLens", "&Bertrand lens\tB", false);
  connect(menuLens_, &MenuItem::Click, this, [this] { SetLens(!LensIn()); });

  QMenu* exercise = menuBar()->addMenu(QStringLiteral("&Exercise"));
  exercise->setObjectName(QStringLiteral("MenuSectionExercise"));
  menuNewUnknown_ = AddMenuItem(*exercise, "MenuSectionNewUnknown", "&New unknown section");
  connect(menuNewUnknown_, &MenuItem::Click, this, &ThinSectionWindow::NewUnknown);
  menuAnswer_ = AddMenuItem(*exercise, "MenuSectionAnswer", "&Answer for the centred grain...");
  connect(menuAnswer_, &MenuItem::Click, this, &ThinSectionWindow::Answer);
  menuReveal_ = AddMenuItem(*exercise, "MenuSectionReveal", "&Reveal");
  connect(menuReveal_, &MenuItem::Click, this, &ThinSectionWindow::Reveal);
  menuAnswer_->setEnabled(false);
  menuReveal_->setEnabled(false);
}

int ThinSectionWindow::HostStage() const {
  const int rotation = host_.StageRotation();
  if (!lensGrain_) return rotation;
  const Grain& g = section_.grains[static_cast<std::size_t>(*lensGrain_)];
  return ((rotation - g.orientation.turnDegrees) % 360 + 360) % 360;
}

void ThinSectionWindow::Cut(const SectionSource& source, std::uint64_t seed, int grains) {
  if (lensGrain_) SetLens(false);
  grains_ = std::clamp(grains, kMinGrains, kMaxGrains);
  section_ = CutSection(source, seed, grains_);
  colours_ = std::make_unique<StageColours>(section_, light_);
  view_.centre = {};
  Redraw();
  ShowCaption();
}

void ThinSectionWindow::CutChosen(const SectionSource& source) {
  // A section chosen by name ends the exercise.
  unknownNumber_ = 0;
  revealed_ = false;
  menuAnswer_->setEnabled(false);
  menuReveal_->setEnabled(false);
  Cut(source, section_.seed, grains_);
}

void ThinSectionWindow::Follow() {
  const ColourSettings colour = lightSource_();
  if (!(colour == light_.colour)) {
    light_.colour = colour;
    colours_ = std::make_unique<StageColours>(section_, light_);
  }
  // The unknown's figure under the lens turns with this window's stage alone.
  if (!(lensGrain_ && ExerciseRunning())) view_.stageDegrees = HostStage();
  Redraw();
  ShowCaption();
}

FigureInputs ThinSectionWindow::LensInputs() const {
  const Grain& g = section_.grains[static_cast<std::size_t>(*lensGrain_)];
  FigureInputs in = ReadFigureInputs(GrainFields(g, GrainRotation(g, view_.stageDegrees)));
  // The field of view of the operate window, as the colour window draws it.
  in.R = host_.Inputs().R;
  return in;
}

void ThinSectionWindow::Redraw() {
  if (!colours_) return;
  const int side = std::max(figure_->DeviceSide(), 64);
  if (lensGrain_) {
    // The Bertrand lens in: the eyepiece shows the centred grain's
    // interference figure in convergent light, as the colour window draws
    // it; with the analyser out no figure forms, only the light.
    PixelBuffer figure = light_.analyserIn
                             ? DrawColourFigure(LensInputs(), light_.colour, side)
                             : DrawSection(section_, std::vector<Pixel>(section_.grains.size(), colours_->Mount()),
                                           colours_->Mount(), view_, side);
    figure_->SetImage(ImageOf(std::move(figure)));
    return;
  }
  PixelBuffer picture = DrawSection(section_, colours_->At(view_.stageDegrees), colours_->Mount(), view_, side);
  QImage image = ImageOf(std::move(picture));
  // The scale bar's label above the bar, white on the field's colours with a
  // dark edge so that it reads on any grain.
  const ScaleBar bar = ScaleBarOf(side);
  QPainter painter(&image);
  QFont font = painter.font();
  font.setPixelSize(std::max(11, side / 32));
  painter.setFont(font);
  const QRectF box(bar.x0 - side * 0.1, bar.y - font.pixelSize() * 1.9, (bar.x1 - bar.x0) + side * 0.2,
                   font.pixelSize() * 1.4);
  painter.setPen(Qt::black);
  for (const QPointF d : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
    painter.drawText(box.translated(d), Qt::AlignCenter, Q(bar.label));
  painter.setPen(Qt::white);
  painter.drawText(box, Qt::AlignCenter, Q(bar.label));
  painter.end();
  figure_->SetImage(std::move(image));
}

void ThinSectionWindow::ShowCaption() {
  QString text;
  if (ExerciseRunning()) {
    text = QStringLiteral("Unknown section %1 \u00B7 seed %2").arg(unknownNumber_).arg(exerciseSeed_);
  } else {
    text = Q(section_.source.title);
    if (!section_.source.source.empty()) text += QStringLiteral(" (") + Q(section_.source.source) + QStringLiteral(")");
    text += QStringLiteral(" \u00B7 seed %1").arg(section_.seed);
  }
  text += QStringLiteral(" \u00B7 %1 %2 \u00B7 t = %3 \u00B5m \u00B7 stage %4\u00B0")
              .arg(section_.grains.size())
              .arg(section_.grains.size() == 1 ? QStringLiteral("grain") : QStringLiteral("grains"))
              .arg(light_.colour.thicknessUm)
              .arg(view_.stageDegrees);
  if (!light_.analyserIn)
    text += QStringLiteral(" \u00B7 ") + QString::fromUtf8(kNoAbsorptionData);
  else if (light_.colour.circular)
    text += QStringLiteral(" \u00B7 circular polars");
  else if (ParallelPolars(light_.colour))
    text += QStringLiteral(" \u00B7 parallel polars");
  else if (light_.colour.analyserDegrees == 90.0)
    text += QStringLiteral(" \u00B7 crossed polars");
  else
    text += QStringLiteral(" \u00B7 analyser %1\u00B0").arg(light_.colour.analyserDegrees);
  if (AccessoryRetardationNm(light_.colour) > 0.0)
    text += QStringLiteral(" \u00B7 plate %1 nm").arg(AccessoryRetardationNm(light_.colour));
  if (lensGrain_)
    text += ExerciseRunning() ? QStringLiteral(" \u00B7 Bertrand lens in: the centred grain's figure")
                              : QStringLiteral(
                                    " \u00B7 Bertrand lens in: the centred grain's figure, also in the "
                                    "colour window and the view window");
  // Reveal names every grain: the section's minerals with their counts.
  if (revealed_ && unknownNumber_ > 0) text += QStringLiteral("\nRevealed: ") + Q(RevealedSection(section_));
  caption_->setText(text);
}

double ThinSectionWindow::DevicePoint(double figureCoordinate) const {
  return (figureCoordinate + 0.5) * figure_->DeviceSide() / 300.0;
}

void ThinSectionWindow::Hovered(QPointF p, bool inside) {
  if (!inside) {
    readout_->clear();
    return;
  }
  if (lensGrain_) {
    // The figure's readout, without what names the crystal while an
    // exercise runs.
    const ColourReadout r = ReadColourAt(LensInputs(), light_.colour, p.x(), p.y());
    QString text = Q(ExerciseRunning() ? UnknownReadoutText(r) : ReadoutText(r));
    readout_->setText(text.replace(QLatin1Char('\n'), QStringLiteral(" \u00B7 ")));
    return;
  }
  const SectionReadout r = ReadSectionAt(section_, view_, figure_->DeviceSide(), DevicePoint(p.x()), DevicePoint(p.y()),
                                         light_.colour, ExerciseRunning());
  readout_->setText(r.inside ? Q(SectionReadoutText(r)) : QString());
}

int ThinSectionWindow::CentreGrain() const {
  const int side = 300;
  return GrainUnder(section_, view_, side, side / 2.0, side / 2.0);
}

void ThinSectionWindow::TurnStage(int degrees) {
  const int s = ((degrees % 360) + 360) % 360;
  view_.stageDegrees = s;
  if (lensGrain_ && !ExerciseRunning())
    host_.SetStageRotation(GrainRotation(section_.grains[static_cast<std::size_t>(*lensGrain_)], s));
  else if (!lensGrain_)
    host_.SetStageRotation(s);
  Redraw();
  ShowCaption();
}

void ThinSectionWindow::CentreAt(QPointF p) {
  // With the lens in the eyepiece shows a figure, not grains to click.
  if (lensGrain_) return;
  const int side = figure_->DeviceSide();
  const int g = GrainUnder(section_, view_, side, DevicePoint(p.x()), DevicePoint(p.y()));
  if (g < 0) return;
  view_.centre = section_.grains[static_cast<std::size_t>(g)].seed;
  Redraw();
}

void ThinSectionWindow::SetLens(bool in) {
  const int g = CentreGrain();
  if (in && g >= 0) {
    lensGrain_ = g;
    const Grain& grain = section_.grains[static_cast<std::size_t>(g)];
    menuLens_->SetChecked(true);
    ShowCaption();
    Redraw();
    // While an exercise runs the figure stays in this window: the operate
    // window's fields would name the unknown by its indices.
    if (ExerciseRunning()) return;
    const SettingsValues fields = GrainFields(grain, GrainRotation(grain, view_.stageDegrees));
    // As a catalogue entry loads: the 2V field, the indices; then the
    // direction of view and, last, the rotation, which always draws.
    std::vector<FieldEntry> entries;
    for (const Field f : {kTwoVField, kAlphaField, kBetaField, kGammaField, kPhiField, kThetaField, kRotationField})
      entries.push_back({f, fields.text[static_cast<std::size_t>(f)]});
    host_.EnterFields(entries);
  } else {
    // Swung out: the stage's own angle back on the scroll bar.
    const bool was = lensGrain_.has_value();
    lensGrain_.reset();
    if (was && !ExerciseRunning()) host_.SetStageRotation(view_.stageDegrees);
  }
  menuLens_->SetChecked(LensIn());
  ShowCaption();
  Redraw();
}

void ThinSectionWindow::SetAnalyserIn(bool in) {
  light_.analyserIn = in;
  menuAnalyser_->SetChecked(in);
  colours_ = std::make_unique<StageColours>(section_, light_);
  Redraw();
  ShowCaption();
}

void ThinSectionWindow::hideEvent(QHideEvent* event) {
  QMainWindow::hideEvent(event);
  if (hidden_) hidden_();
}

void ThinSectionWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
      TurnStage(view_.stageDegrees + 1);
      return;
    case Qt::Key_Left:
    case Qt::Key_Down:
      TurnStage(view_.stageDegrees - 1);
      return;
    case Qt::Key_PageUp:
      TurnStage(view_.stageDegrees + 10);
      return;
    case Qt::Key_PageDown:
      TurnStage(view_.stageDegrees - 10);
      return;
    case Qt::Key_B:
      SetLens(!LensIn());
      return;
    case Qt::Key_A:
      SetAnalyserIn(!light_.analyserIn);
      return;
    default:
      QMainWindow::keyPressEvent(event);
  }
}

}  // namespace miravel
