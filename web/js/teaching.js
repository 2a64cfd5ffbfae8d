// The page's teaching half, started beside the figures: the Michel-Lévy
// chart linked to the colour figure, the exercise and saving the colour
// figure. The page tells it when its settings change.
import { ChartView } from './chart_view.js';
import { ExerciseView } from './exercise_view.js';
import { FigureViews } from './figure_views.js';
import { SaveView } from './save_view.js';
import { SectionView } from './section_view.js';
import { teachingCore } from './teaching_core.js';

// core: core.js's; page: { settings() the link of the settings drawn,
// setThickness(µm) writes the thickness field as a user would, and what the
// thin section asks of the page (section_view.js) }.
export function startTeaching(core, page) {
  const teach = teachingCore(core);
  const chart = new ChartView(teach, page.setThickness);
  const exercise = new ExerciseView(core, teach, {
    settings: page.settings,
    mark: (nm) => chart.mark(nm),
    changed: () => chart.draw(page.settings()),
  });
  new SaveView(core, page.settings);
  const section = new SectionView(core, page);
  // The marker follows the readout under the pointer on the page's colour figure.
  const figure = document.getElementById('colour-figure');
  figure.addEventListener('pointermove', (event) => {
    const settings = page.settings();
    if (!settings) return;
    const { x, y } = FigureViews.figurePoint(figure, event);
    const readout = core.readout(settings, x, y);
    chart.mark(readout.inside ? readout.retardationNm : null);
  });
  figure.addEventListener('pointerleave', () => chart.mark(null));
  // The exercise's first draw waits for the settings.
  exercise.show();
  // What each view draws from, so that a turn of the page's stage (a drag)
  // redraws neither: the settings' link without the rotation.
  const shown = { chart: null, exercise: null };
  return {
    // After each change of the settings.
    changed() {
      const settings = page.settings();
      if (!settings) return;
      const chartKey = settings.replace(/(^#|&)rotation=[^&]*/, '$1');
      const exerciseKey = chartKey;
      if (chartKey !== shown.chart) chart.draw(settings);
      if (exerciseKey !== shown.exercise) exercise.show();
      Object.assign(shown, { chart: chartKey, exercise: exerciseKey });
      section.changed();
    },
  };
}
