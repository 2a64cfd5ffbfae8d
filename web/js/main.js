// The page: its controls built from the core's option table, checked and
// gathered into the core's figure request, filled from the catalogue, aimed,
// drawn through a pool of workers, and kept in the address by the core's
// link writer.
import { Aim } from './aim.js';
import { loadCore } from './core.js';
import { FIELDS, INDEX_KEYS, problemMessage } from './fields.js';
import { FigureViews } from './figure_views.js';
import { AddressWriter } from './address_writer.js';
import { keepOffline } from './offline.js';
import { startTeaching } from './teaching.js';
import { listenToPresentation, placeReadout } from './presentation.js';
import { RequestSync } from './request_sync.js';
import { buildSettingsForm } from './settings_form.js';

const byId = (id) => document.getElementById(id);
const fieldOf = Object.fromEntries(FIELDS.map((info) => [info.key, info]));
const field = (key) => byId(key);
const mineralSelect = byId('mineral');
const slider = byId('rotation-slider');
let core = null;
let views = null;
let links = null;
let controls = null;
let request = null;
let teaching = null;
let aim = null;

// The page's own check of an operate-window field, before the core takes it.
function problemOf(key, text = field(key).value) {
  const info = fieldOf[key];
  if (!info) return 0;
  if (info.check === 'thickness') return core.checkThickness(text);
  if (info.check === 'quality') return core.checkQuality(text);
  return core.checkField(info.field, text);
}

const fromIndices = () => controls.get('indices')?.read() === '1';

// The page's message for a field's text ('' when usable). In the indices
// mode the 2V field only shows what the indices give: it is not sent.
function pageCheck(key, text) {
  if (key === 'two-v' && fromIndices()) return null;
  return fieldOf[key] ? problemMessage(fieldOf[key], problemOf(key, text)) : '';
}

// α, β, γ as the figure stores them (singles), or null while one is unusable.
function indices() {
  if (!INDEX_KEYS.every((key) => problemOf(key) === 0)) return null;
  return INDEX_KEYS.map((key) => Math.fround(core.strictNumber(field(key).value)));
}

// The 2V that the indices give, or "—" while one of them is unusable.
function fillTwoVFromIndices() {
  const values = indices();
  field('two-v').value = values ? core.twoVText(...values) : '—';
}

// Indices out of order have no optic angle, which the 2V field says where it
// is drawn from them, or where they left it without a number.
function checkIndexOrder() {
  const values = indices();
  if (!values || !(fromIndices() || byId('two-v-message').textContent !== '')) return;
  const [alpha, beta, gamma] = values;
  if (!(alpha <= beta && beta <= gamma)) controls.get('two-v').show('For an optic angle the indices must read α ≤ β ≤ γ.');
}

// The catalogue entry whose indices the fields hold as it writes them, as
// the caption names it: the start-up indices are quartz's.
function matchCatalogue() {
  const texts = INDEX_KEYS.map((key) => field(key).value);
  const entry = core.minerals.find((m) => texts.every((text, i) => core.mineralFieldText(m.index, i) === text));
  mineralSelect.value = entry ? String(entry.index) : '';
  byId('mineral-title').textContent = entry ? entry.title : '';
}

// What choosing a catalogue entry writes: α, β, γ and the 2V they give.
function loadMineral(index) {
  ['alpha', 'beta', 'gamma', 'two-v'].forEach((key, i) => {
    field(key).value = core.mineralFieldText(index, i);
  });
  matchCatalogue();
  byId('mineral-message').textContent = '';
}

function showMode() {
  field('two-v').readOnly = fromIndices();
}

// The rotation the field holds, rounded as the scroll bar takes it, whatever
// its range (400, −725.5): a drag or a key turns on from there. The slider's
// while the field is unusable.
function typedRotation() {
  if (problemOf('rotation') !== 0) return Number(slider.value);
  return core.cint(core.strictNumber(field('rotation').value));
}

// The stage slider follows a usable rotation text, held to its 0 to 360.
function followRotation() {
  if (problemOf('rotation') === 0) slider.value = String(Math.min(360, Math.max(0, typedRotation())));
}

// The request from the controls, and its link.
const requestLink = () => request.send();

// Sends the controls into the request, draws it and writes the address.
function changed({ write = true } = {}) {
  const link = requestLink();
  const refused = document.querySelector('.settings .message:not(:empty)') !== null;
  byId('figure-status').textContent = !refused ? ''
    : views.wanted ? 'The figures show the last usable value of each setting with a message.'
      : 'The figures show the start-up value of each setting with a message.';
  views.draw(link, field('labels')?.checked ?? false);
  aim.showButtons();
  teaching?.changed();
  if (write) links.write(link.length > 1 ? link : `${location.pathname}${location.search}`);
}

// The link's settings, as the core reads them, then drawn.
function applyLink(hash) {
  byId('aim-message').textContent = '';
  byId('mineral-message').textContent = '';
  const unplaced = request.load(hash);
  byId('colour-message').textContent = unplaced.join(' ');
  showMode();
  if (fromIndices()) fillTwoVFromIndices();
  matchCatalogue();
  if (aim.lookDown) aim.look(aim.lookDown);
  if (aim.diagonal) aim.turn();
  followRotation();
  changed({ write: false });
  document.body.dataset.applied = location.hash;
}

// What the thin section's Bertrand lens writes, [[field, text]…] in the
// order a catalogue entry loads: the grain's indices and 2V, its direction
// of view and the rotation.
function showGrain(fields) {
  for (const [number, text] of fields) field(FIELDS.find((info) => info.field === number).key).value = text;
  matchCatalogue();
  byId('mineral-message').textContent = '';
  aim.lookDown = null;
  aim.diagonal = false;
  followRotation();
  changed();
}

// The stage turned to a whole number of degrees by a drag, a key or the slider.
function turnStage(degrees) {
  field('rotation').value = String(degrees);
  slider.value = String(Math.min(360, Math.max(0, degrees)));
  aim.diagonal = false;
  changed();
}

// A view down the optic axis of the indices before stays down the optic
// axis of the new ones, as Look down aims it: calcite's lies along X.
function downOpticAxis() {
  const view = core.lookDown(requestLink(), 'optic-axis');
  return view !== null && view.phi === field('phi').value && view.theta === field('theta').value;
}

// The accessory slot holds a plate or the wedge: pushing the wedge in takes
// the plate out, choosing a plate pulls the wedge out.
function listenToAccessory() {
  const plate = controls.get('plate');
  const wedge = controls.get('wedge');
  if (!plate || !wedge) return;
  wedge.input.addEventListener('input', () => {
    if (wedge.read().trim() !== '') plate.write('none');
  }, true);
  plate.input.addEventListener('change', () => {
    if (plate.read() !== 'none') wedge.write('');
  }, true);
}

function listenToFields() {
  for (const key of INDEX_KEYS) {
    field(key).addEventListener('input', () => {
      matchCatalogue();
      fillTwoVFromIndices();
      aim.again();
      changed();
    });
  }
  for (const key of ['phi', 'theta']) {
    field(key).addEventListener('input', () => {
      aim.lookDown = null;
      changed();
    });
  }
  field('rotation').addEventListener('input', () => {
    aim.diagonal = false;
    followRotation();
    changed();
  });
  field('indices')?.addEventListener('change', () => {
    showMode();
    if (fromIndices()) fillTwoVFromIndices();
  }, true);
  const handled = new Set([...INDEX_KEYS, 'phi', 'theta', 'rotation']);
  for (const [key, control] of controls) {
    if (handled.has(key) || !control.events) continue;
    for (const type of control.events) control.input.addEventListener(type, () => changed());
  }
  listenToAccessory();
}

function listenToAim() {
  mineralSelect.addEventListener('change', () => {
    if (!aim.lookDown && downOpticAxis()) aim.lookDown = 'optic-axis';
    if (mineralSelect.value === '') matchCatalogue();
    else loadMineral(Number(mineralSelect.value));
    aim.again();
    changed();
  });
  for (const button of document.querySelectorAll('[data-look-down]')) {
    button.addEventListener('click', () => {
      if (aim.look(button.dataset.lookDown) && aim.diagonal) aim.turn();
      changed();
    });
  }
  byId('diagonal').addEventListener('click', () => {
    aim.turn();
    changed();
  });
}

function listen() {
  listenToFields();
  listenToAim();
  slider.addEventListener('input', () => turnStage(Number(slider.value)));
  views.onTurn = (degrees) => turnStage(degrees);
  views.rotation = typedRotation;
  listenToPresentation({
    turn: (step) => turnStage(typedRotation() + step),
    nextPlate: () => {
      const plate = controls.get('plate');
      const ids = [...plate.input.options].map((o) => o.value);
      plate.write(ids[(ids.indexOf(plate.read()) + 1) % ids.length]);
      plate.input.dispatchEvent(new Event('change'));
    },
  });
  window.addEventListener('hashchange', () => applyLink(location.hash));
}

// The first setting a link left unusable, brought into view beside its message.
function showFirstProblem() {
  const bad = document.querySelector('.settings .message:not(:empty)');
  bad?.scrollIntoView({ block: 'nearest' });
}

function failed(status, text) {
  status.textContent = text;
  status.classList.add('message');
}

async function start() {
  const status = byId('core-status');
  try {
    core = await loadCore();
  } catch (error) {
    failed(status, `The optics core could not be loaded (${error.message}). Serve the page over http, for example ` +
      'with python3 -m http.server.');
    return;
  }
  try {
    views = await FigureViews.start(core, byId('figure-status'));
  } catch (error) {
    failed(status, `The drawing workers could not be started (${error.message}).`);
    return;
  }
  links = new AddressWriter();
  const table = core.options();
  controls = buildSettingsForm(table, core.minerals);
  aim = new Aim({ core, link: requestLink, field, followRotation });
  for (const [key, control] of aim.controls()) controls.set(key, control);
  // The catalogue list is the page's: the request takes its entry's fields.
  // Its message leaves out the list of names, which the list itself shows.
  controls.set('mineral', { read: () => '', write: () => {}, show: (message) => {
    if (message) byId('mineral-message').textContent = `${message.split(';')[0]}: the catalogue lists the names.`;
  } });
  request = new RequestSync(core, table, controls, pageCheck, checkIndexOrder);
  for (const set of document.querySelectorAll('.settings fieldset')) set.disabled = false;
  mineralSelect.disabled = false;
  status.hidden = true;
  placeReadout();
  teaching = startTeaching(core, {
    settings: () => core.link(),
    setThickness: (um) => {
      field('thickness').value = String(um);
      changed();
    },
    rotation: typedRotation,
    turn: turnStage,
    showGrain,
    option: (key) => core.option(key),
    figure: byId('stage'),
    drawLens: (link, size, done) => views.pool.drawLens(link, size, done),
  });
  applyLink(location.hash);
  showFirstProblem();
  listen();
  document.body.dataset.ready = 'true';
  keepOffline(byId('offline-status'));
}

start();
