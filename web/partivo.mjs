// Partivo's page: shows what the core decides and forwards the pupil's input.
// The core (WebAssembly, web/Bridge.cpp) lays the window out, runs the
// chapter switch and the experiments, and draws every picture; this module
// places the HTML controls where the layout says, copies the pictures onto
// canvases and keeps the experiments' clock.

const STEP_MS = 10;     // three 30 ms timers: about 100 steps a second
const MAX_STEPS = 6;    // a tick later than that delays the clock: no burst

const $ = (id) => document.getElementById(id);

// How far the data is unpacked, on the splash's bar (0 to 1).
function loaded(share) {
  Object.assign($('Nalaganje'), { max: 1, value: share });
}

// The core's wasm and the pictures, fonts and texts it reads, from the
// archive web/pack_data.py packs: name -> bytes.
async function unpack(base64) {
  const binary = atob(base64);
  const packed = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i += 1) packed[i] = binary.charCodeAt(i);
  loaded(0.2);
  // The browser's own gzip reader where it has one; web/inflate.js elsewhere.
  const archive = globalThis.DecompressionStream
    ? new Uint8Array(await new Response(new Blob([packed]).stream()
      .pipeThrough(new DecompressionStream('gzip'))).arrayBuffer())
    : globalThis.partivoGunzip(packed);
  loaded(0.5);
  const view = new DataView(archive.buffer);
  const utf8 = new TextDecoder();
  const files = new Map();
  for (let at = 0; at < archive.length;) {
    const nameLength = view.getUint32(at, true);
    const name = utf8.decode(archive.subarray(at + 4, at + 4 + nameLength));
    at += 4 + nameLength;
    const size = view.getUint32(at, true);
    at += 4;
    files.set(name, archive.subarray(at, at + size));
    at += size;
  }
  return files;
}

const files = await unpack(globalThis.partivoData);
delete globalThis.partivoData;
const core = await globalThis.createPartivo({ wasmBinary: files.get('partivo-core.wasm') });
files.delete('partivo-core.wasm');
loaded(0.75);
for (const [name, bytes] of files) {
  core.FS.mkdirTree(name.slice(0, name.lastIndexOf('/')));
  core.FS.writeFile(name, bytes);
}
const json = (name, ...args) =>
  JSON.parse(core.ccall(name, 'string', args.map((a) => typeof a === 'string' ? 'string' : 'number'), args));
// The handlers of pv_act (one per action of the core's control table), the
// pictures of pv_pixels and the About box's line of the keys that turn a
// model, numbered by the core.
const { actions: Act, pictures: Picture, turnKeysLine } = json('pv_numbers');
// The elements this module addresses, by their control's role in the core's
// table ("Display", "ChapterList"); an element's id is its control's name.
const role = {};

// --- the main window's elements, from the core's control table ---------------

// The element each kind of control is made as, where its row names none.
const KIND_ELEMENT = {
  panel: 'div.panel', pages: 'div', display: 'canvas', picture: 'canvas', button: 'button',
  toggle: 'button', choice: 'button', label: 'p', list: 'select', text: 'textarea',
  bevel: 'div.bevel', spin: 'div.spin', scrollBar: 'input', numberField: 'input', group: 'div',
};

// One element for a row; its caption, picture and sign inside it.
function makeElement(row, gravity) {
  const [tag, ...classes] = (row.element || (row.labels ? 'label' : KIND_ELEMENT[row.kind])).split('.');
  const e = document.createElement(tag);
  // The kind is the element's class too: the style sheet gives each kind its look.
  e.classList.add(...classes, row.kind);
  if (row.kind === 'group') {
    // The buttons of a group of choices lie in it; a screen reader names them together.
    e.setAttribute('role', 'radiogroup');
    e.dataset.texts = row.control;
  } else {
    e.id = row.control;
  }
  if (row.role) {
    e.dataset.role = row.role;
    role[row.role] = e;
  }
  switch (row.kind) {
    case 'button': case 'toggle': e.type = 'button'; break;
    case 'choice': e.type = 'button'; e.setAttribute('role', 'radio'); break;
    case 'display':
      e.tabIndex = 0;
      e.setAttribute('role', 'img');
      // What it shows, then the About box's line on the keys that turn a model.
      e.setAttribute('aria-describedby', `PrikazOpis LabelKeys${turnKeysLine} LabelKeysWhat${turnKeysLine}`);
      break;
    case 'picture': e.setAttribute('role', 'img'); break;
    case 'text': e.readOnly = true; break;
    case 'scrollBar': Object.assign(e, { type: 'range', step: '10' }); break;
    case 'numberField': {
      const [min, max, start] = gravity;
      Object.assign(e, { type: 'number', min: String(min), max: String(max), step: '1', value: String(start) });
      e.setAttribute('inputmode', 'numeric');
      break;
    }
    default: break;
  }
  if (row.labels) e.htmlFor = row.labels;
  // A title bar's caption, a live region for what the display shows.
  if (tag === 'header') e.append(Object.assign(document.createElement('h1'), { id: 'NaslovCaption' }));
  const parts = [];
  if (row.sign) parts.push(Object.assign(document.createElement('span'), { textContent: row.sign, ariaHidden: 'true' }));
  if (row.picture) parts.push(Object.assign(document.createElement('img'), { src: `assets/${row.picture}`, alt: '' }));
  if (row.captionApart) {
    const caption = Object.assign(document.createElement('span'), { className: 'caption' });
    if (row.pictureRight) parts.unshift(caption); else parts.push(caption);
  }
  parts.forEach((part, i) => e.append(...(i > 0 ? [' ', part] : [part])));
  return e;
}

// Every control of the main window, each in its parent, the instruction
// pages' controls on their pages; a section is named by its header.
function buildWindow() {
  const win = $('GlavnoOkno');
  const { gravity } = json('pv_layout');
  const pages = new Map();
  const groups = new Map();
  for (const row of json('pv_controls')) {
    const element = makeElement(row, gravity);
    let parent = row.parent ? $(row.parent) : win;
    // What lies on the display lies over its canvas, beside it.
    if (parent.tagName === 'CANVAS') parent = parent.parentElement;
    if (row.page >= 0) {
      if (!pages.has(row.page)) {
        const page = Object.assign(document.createElement('div'), { className: 'page' });
        page.dataset.page = String(row.page);
        parent.append(page);
        pages.set(row.page, page);
      }
      parent = pages.get(row.page);
      if (row.kind === 'group') groups.set(row.page, element);
      if (row.kind === 'choice' && groups.has(row.page)) parent = groups.get(row.page);
    }
    parent.append(element);
    if (row.kind === 'display') {
      const spoken = Object.assign(document.createElement('div'), { id: 'PrikazOpis', className: 'spoken' });
      spoken.setAttribute('aria-live', 'polite');
      // Why the experiment stands still under reduced motion: on the display, until Play.
      const reason = Object.assign(document.createElement('p'), { id: 'PavzaRazlog', hidden: true });
      reason.setAttribute('role', 'status');
      parent.append(spoken, reason);
    }
    if (row.element.startsWith('div.panel.header') && parent.tagName === 'SECTION') {
      parent.setAttribute('aria-labelledby', row.control);
    }
  }
  // The graph's picture, put where the core places it when shown.
  const graph = Object.assign(document.createElement('canvas'), { id: 'GrafImage', hidden: true });
  graph.setAttribute('role', 'img');
  win.append(graph);
  canvases = { display: role.Display, manometer: role.Manometer, graph };
}

// The element of the control that does `action`.
function controlOf(action) {
  const [control] = Object.entries(layout.controls).find(([, does]) => does.action === action);
  return $(control);
}

let layout = null;
let state = null;
let clockPaused = false;

function place(element, box) {
  const [left, top, width, height] = box;
  Object.assign(element.style, { left: `${left}px`, top: `${top}px`, width: `${width}px`, height: `${height}px` });
}

const FAMILY = '"Partivo Sans", "Liberation Sans", Arial, Helvetica, sans-serif';
function fontCss(font) {
  return `${font.italic ? 'italic ' : ''}${font.bold ? 'bold ' : ''}${font.px}px ${FAMILY}`;
}

// A control's own font from the core's table, on the desktop's terms.
function applyFont(element, font) {
  Object.assign(element.style, {
    font: fontCss(font), color: font.color, textDecoration: font.underline ? 'underline' : '',
  });
}

// The elements that show a control's texts: the one with its name, and any
// that say they show them (the temperature arrows of every page ...).
const shownBy = (control) => [$(control), ...document.querySelectorAll(`[data-texts="${control}"]`)]
  .filter((e) => e !== null);

// The shipped faces, so that the page measures its texts as the desktop does.
async function loadFonts() {
  const faces = [['normal', 'normal'], ['bold', 'normal'], ['bold', 'italic']];
  await Promise.all(faces.map(async ([weight, style], i) => {
    const pointer = core._pv_font(i);
    const size = core._pv_font_size();
    if (size === 0) return;
    const face = new FontFace('Partivo Sans', core.HEAPU8.slice(pointer, pointer + size), { weight, style });
    document.fonts.add(await face.load());
  }));
  performance.mark('partivo-fonts');
}

// Every text of the page in the core's current language.
let texts = null;
function applyTexts(next) {
  texts = next;
  // The catalogue had faults: the desktop's error box says so too; the page
  // goes on in what could be read.
  if (texts.error) alert(texts.error);
  document.documentElement.lang = texts.language;
  for (const [control, shown] of Object.entries(texts.controls)) {
    for (const element of shownBy(control)) {
      if (shown.caption !== undefined) (element.querySelector('.caption') ?? element).textContent = shown.caption;
      if (shown.name !== undefined) element.setAttribute('aria-label', shown.name);
      if (shown.description !== undefined) element.setAttribute('aria-description', shown.description);
      if (shown.tip !== undefined) element.title = shown.tip;
    }
  }
  showLatticePictures();
  const languages = $('LanguageCombo');
  if (languages.options.length === 0) {
    for (const [code, name] of texts.languages) languages.add(new Option(name, code));
  }
  languages.value = texts.language;
  sayVolume();
  // The stepper's buttons: the field's name and their sign.
  for (const button of document.querySelectorAll('#GlavnoOkno .stepper')) {
    button.setAttribute('aria-label', `${controlOf(Act.gravity).getAttribute('aria-label') ?? ''} ${button.dataset.sign}`.trim());
  }
}

// ?lang=xx first, else the browser's languages; the core picks the first it speaks.
function askedLanguages() {
  const asked = new URLSearchParams(location.search).get('lang');
  if (asked !== null) return [asked];
  return navigator.languages?.length ? [...navigator.languages] : [navigator.language ?? ''];
}

// A narrow column's title on its lines: a long one (a long word, a long
// translation) written smaller rather than cut.
function fitTitle() {
  const caption = $('NaslovCaption');
  caption.style.fontSize = '';
  if (!layout?.narrow) return;
  for (let size = parseFloat(getComputedStyle(caption).fontSize); size > 12 && caption.scrollHeight > caption.clientHeight; size -= 1) {
    caption.style.fontSize = `${size - 1}px`;
  }
}

// The pictures with words on them, in the language; chapter 8's at the size
// of their buttons, from the artwork of that scale (name@2x.png ...).
function showLatticePictures() {
  if (!texts || !layout) return;
  const [zoom, scale] = layout.latticePicture;
  for (const [control, file] of Object.entries(texts.pictures)) {
    const img = $(control).querySelector('img');
    const src = `assets/${scale > 1 ? file.replace(/\.png$/, `@${scale}x.png`) : file}`;
    // At the fitted size of the plain picture, once the file says how large that is.
    const size = () => {
      img.style.width = `${Math.round(img.naturalWidth / scale * zoom)}px`;
      img.style.height = `${Math.round(img.naturalHeight / scale * zoom)}px`;
    };
    if (img.getAttribute('src') !== src) {
      img.onload = size;
      img.src = src;
    } else if (img.complete && img.naturalWidth > 0) {
      size();
    }
  }
}

function applyLayout() {
  layout = json('pv_layout');
  const win = $('GlavnoOkno');
  win.style.font = fontCss(layout.windowFont);
  win.classList.toggle('narrow', layout.narrow);
  win.classList.toggle('finger', layout.target > 0);
  for (const [name, box] of Object.entries(layout.boxes)) {
    const element = $(name);
    if (element) place(element, box);
  }
  role.DescriptionButton.hidden = !layout.narrow;
  // For a finger: the least target and the room between targets (the
  // temperature arrows', the dialogs' buttons'); none for a mouse.
  document.documentElement.style.setProperty('--finger-target', `${layout.target}px`);
  document.documentElement.style.setProperty('--finger-gap', `${layout.targetGap}px`);
  document.documentElement.style.setProperty('--header-row', `${layout.headerRow}px`);
  // The title ends before the title bar's larger buttons.
  const [lookLeft] = layout.boxes[role.LookButton.id];
  $('NaslovCaption').style.right = layout.target ? `${layout.client[0] - lookLeft + 4}px` : '';
  fitTitle();
  placeStepper();
  foldDescription(descriptionFolded);
  for (const [control, font] of Object.entries(layout.layoutFonts)) $(control).style.font = fontCss(font);
  const chapters = role.ChapterList;
  chapters.replaceChildren(...layout.chapters.map((title, i) => new Option(title, String(i))));
  // The substance dialog as the desktop's, narrower on a narrow screen.
  const dialog = layout.dialogBoxes;
  $('SnoviDialog').style.width = `min(${dialog.SnoviDialog[2]}px, 96vw)`;
  $('SnoviPanel').style.height = `${dialog.SnoviPanel[3]}px`;
  const [, closeTop, closeWidth, closeHeight] = dialog.SnoviOKGumb;
  Object.assign($('SnoviOKGumb').style, { top: `${closeTop}px`, width: `${closeWidth}px`, height: `${closeHeight}px` });
  // The text's room, less the padding and the frames the page draws round it.
  $('SnoviMemo').style.minHeight = `${dialog.SnoviMemo[3] - 26}px`;
  // Canvases get their pictures' sizes when first drawn; their boxes set how big they look.
  const volume = controlOf(Act.volume);
  volume.min = layout.volume[0];
  volume.max = layout.volume[1];
  showLatticePictures();
  // The About box's keys, as the core words them.
  const keys = $('KeysList');
  keys.replaceChildren();
  layout.keys.forEach(([which, what, column, row], i) => {
    const dt = document.createElement('dt');
    dt.id = `LabelKeys${i + 1}`;
    dt.textContent = which;
    const dd = document.createElement('dd');
    dd.id = `LabelKeysWhat${i + 1}`;
    dd.textContent = what;
    // Two columns, each of keys and what they do.
    dt.style.gridArea = `${row + 1} / ${2 * column + 1}`;
    dd.style.gridArea = `${row + 1} / ${2 * column + 2}`;
    keys.append(dt, dd);
  });
  for (const [control, font] of Object.entries(layout.controlFonts)) {
    const elements = control.endsWith('#')
      ? document.querySelectorAll(`[id^="${control.slice(0, -1)}"]`) : [$(control)];
    for (const element of elements) {
      if (element && (!control.endsWith('#') || /^\d+$/.test(element.id.slice(control.length - 1)))) {
        applyFont(element, font);
      }
    }
  }
  // The About box, as the core words it; an address the build did not set gives no link.
  const about = layout.about;
  $('Label2').textContent = about.version;
  $('LabelSupport').textContent = about.supportCaption;
  for (const [id, link] of [['Label12', about.mail], ['Label13', about.web]]) {
    const a = $(id);
    a.hidden = !link;
    if (link) {
      a.href = link.target;
      a.textContent = link.text;
    }
  }
}

// The clock's controls as the view and the clock say: shown with an
// experiment (Restart also with a model), Pause or Play.
let reducedMotion = false;  // paused at the start for it, and not played since
function applyClock() {
  const experiment = state.timersView;
  for (const action of [Act.pause, Act.step, Act.speed]) controlOf(action).hidden = !experiment;
  controlOf(Act.restart).hidden = !(experiment || state.model);
  const pause = controlOf(Act.pause);
  pause.setAttribute('aria-pressed', String(state.paused));
  const shown = state.paused ? texts.play : texts.controls[pause.id];
  if (shown?.name) pause.setAttribute('aria-label', shown.name);
  if (shown?.tip) pause.title = shown.tip;
  pause.querySelector('span').textContent = state.paused ? '\u25b6' : '||';
  const speeds = controlOf(Act.speed);
  if (speeds.options.length !== texts.speeds.length || speeds.options[0].text !== texts.speeds[0]) {
    speeds.replaceChildren(...texts.speeds.map((label) => new Option(label)));
  }
  speeds.selectedIndex = state.speed;
  if (!state.paused) reducedMotion = false;
  const reason = $('PavzaRazlog');
  reason.hidden = !(reducedMotion && state.paused && experiment);
  reason.textContent = texts.reducedMotion;
  const full = controlOf(Act.fullScreen);
  full.hidden = !document.fullscreenEnabled;
  full.setAttribute('aria-pressed', String(document.fullscreenElement !== null));
  // In full screen the display stays large: the choice is the window's.
  controlOf(Act.largeDisplay).disabled = document.fullscreenElement !== null;
}

// --- the address: where the page opens, kept current as the pupil moves -----
// ?chapter=N&molecule=M&lattice=L&lang=xx, and for an exact state seed=S&do=LIST
// (the renderer's). Other parameters (a learning platform's own) are kept.
const address = new URLSearchParams(location.search);
let languageChosen = address.has('lang');
const readable = (value) => encodeURIComponent(value).replace(/%3A/gi, ':').replace(/%2C/gi, ',');
function keepAddress() {
  const params = new URLSearchParams(location.search);
  const set = (name, value) => (value === null ? params.delete(name) : params.set(name, String(value)));
  set('chapter', state.chapter);
  set('molecule', state.chapter === 2 ? state.molecule : null);
  set('lattice', state.chapter === 8 ? state.lattice : null);
  set('lang', languageChosen ? texts.language : null);
  if (!state.exact) {
    set('seed', null);
    set('do', null);
  }
  const search = [...params].map(([k, v]) => `${readable(k)}=${readable(v)}`).join('&');
  if (`?${search}` === location.search || (search === '' && location.search === '')) return;
  try {
    // Replaced, not pushed: Back leaves the page as before. Inside a
    // learning platform's frame this is the frame's own address.
    history.replaceState(history.state, '', `${location.pathname}${search ? `?${search}` : ''}${location.hash}`);
  } catch {
    // A browser that keeps a file:// page's address as it is: the page works on.
  }
}

function applyState(next) {
  state = next;
  const focused = document.activeElement;
  if (state.error) {
    // The desktop's error box; the chapter change stopped at the description.
    alert(state.error);
  }
  $('NaslovCaption').textContent = state.title;
  fitTitle();
  document.title = state.title.trim();
  for (const page of role.InstructionPages.querySelectorAll('.page')) {
    page.hidden = Number(page.dataset.page) !== state.page;
  }
  applyControls();
  rovingFocus();
  role.ChapterList.selectedIndex = state.comboIndex;
  const text = role.DescriptionText;
  if (text.value !== state.description) {
    text.value = state.description;
    // The caret at the start: focused, the text is read from its beginning.
    text.setSelectionRange(0, 0);
    text.scrollTop = 0;
  }
  applyClock();
  applyGraph();
  keepFocus(focused);
  drawPictures();
  // Another view is named at once; a burst of clicks on one view merges.
  const view = JSON.stringify([state.chapter, state.molecule, state.lattice, state.page, texts?.language]);
  spokenSoon(view !== shownView);
  shownView = view;
  runClock();
  keepAddress();
}

const shown = (e) => e.checkVisibility() && !e.disabled;
// A control that disappeared or was disabled under the focus hands it on to
// the nearest control still there around it: the one before it in its
// panel, else the first after it, else the same further out.
function keepFocus(focused) {
  if (!focused || focused === document.body || !focused.closest('#GlavnoOkno') || shown(focused)) return;
  const focusable = 'button, select, input, textarea, canvas[tabindex]';
  for (let around = focused.parentElement; around; around = around.parentElement) {
    const near = [...around.querySelectorAll(focusable)].filter(shown);
    const before = near.filter((e) => e.compareDocumentPosition(focused) & Node.DOCUMENT_POSITION_FOLLOWING);
    const next = before.at(-1) ?? near[0];
    if (next) {
      next.focus();
      return;
    }
    if (around.id === 'GlavnoOkno') return;
  }
}

// What the pupil did is said at once, and a burst of clicks once more when
// it ends, not once a click.
const BURST_MS = 600;
let spokenAt = -Infinity;
let spokenLater = null;
let shownView = null;
function spokenSoon(atOnce) {
  const now = performance.now();
  clearTimeout(spokenLater);
  if (atOnce || now - spokenAt >= BURST_MS) {
    spokenAt = now;
    describe(true, now);
  } else {
    spokenLater = setTimeout(() => {
      spokenAt = performance.now();
      describe(true, spokenAt);
    }, BURST_MS);
  }
}

// A narrow column ends with the description, folded away until the pupil
// asks for it: the page then ends below the navigation bar.
let descriptionFolded = true;
function foldDescription(folded) {
  descriptionFolded = folded;
  const [width, height] = layout.client;
  const hidden = layout.narrow && folded;
  role.DescriptionPanel.hidden = hidden;
  role.DescriptionButton.setAttribute('aria-pressed', String(!folded));
  role.DescriptionButton.setAttribute('aria-expanded', String(!folded));
  const [, navigatorTop, , navigatorHeight] = layout.boxes[role.NavigationBar.id];
  Object.assign($('GlavnoOkno').style, { width: `${width}px`, height: `${hidden ? navigatorTop + navigatorHeight : height}px` });
}

// What the core says of each control now: shown or hidden, enabled, pressed
// (a radio button checked), its caption.
function applyControls() {
  for (const [control, shown] of Object.entries(state.controls)) {
    const element = $(control);
    if (shown.hidden !== undefined) element.hidden = shown.hidden;
    if (shown.disabled !== undefined) element.disabled = shown.disabled;
    if (shown.pressed !== undefined) {
      element.setAttribute(element.getAttribute('role') === 'radio' ? 'aria-checked' : 'aria-pressed', String(shown.pressed));
    }
    if (shown.caption !== undefined) (element.querySelector('.caption') ?? element).textContent = shown.caption;
  }
}

// The display's name and what it shows, for a screen reader: at once after
// the pupil acted, at most once a second while it animates (the core decides).
function describe(pupilActed, now = performance.now()) {
  const reply = core._pv_describe(pupilActed ? 1 : 0, now / 1000);
  if (reply === 0) return;
  const spoken = JSON.parse(core.UTF8ToString(reply));
  const display = role.Display;
  if (display.getAttribute('aria-label') !== spoken.name) display.setAttribute('aria-label', spoken.name);
  const live = $('PrikazOpis');
  if (live.textContent !== spoken.text) live.textContent = spoken.text;
}

// The graph where the core puts it: on the instruction page or over the
// description's text, which keeps the rest.
function applyGraph() {
  const graph = state.graph;
  const canvas = $('GrafImage');
  const memo = role.DescriptionText;
  place(memo, graph.memo);
  memo.hidden = graph.memo[3] === 0;
  canvas.hidden = !graph.shown;
  if (!graph.shown) return;
  if (graph.host === 'description' && layout.narrow && descriptionFolded) foldDescription(false);
  const host = graph.host === 'description'
    ? role.DescriptionPanel : role.InstructionPages.querySelector(`.page[data-page="${graph.page}"]`);
  if (canvas.parentElement !== host) host.append(canvas);
  place(canvas, graph.box);
  canvas.setAttribute('aria-label', graph.description);
}

function act(action, arg = 0) {
  applyState(json('pv_act', action, arg));
}

// The large display: the pupil's choice, and full screen, which has it too.
let largeChosen = false;
function showLarge() {
  const large = largeChosen || document.fullscreenElement !== null;
  json('pv_act', Act.largeDisplay, large ? 1 : 0);
  applyLayout();
  applyState(json('pv_state'));
}

// Where the page's time goes (milliseconds), for the benchmark.
const timing = { steps: 0, pixels: 0, put: 0 };

// Each canvas's context and an ImageData over its picture in the core's
// memory, made again only when the picture moves, changes size, or the
// memory grew (which replaces its buffer).
const views = new Map();
function viewOf(canvas, pointer, width, height) {
  let view = views.get(canvas);
  const buffer = core.HEAPU8.buffer;
  const ratio = window.devicePixelRatio || 1;
  const { width: cssWidth, height: cssHeight } = canvas.style;
  if (view && view.buffer === buffer && view.pointer === pointer &&
      view.image.width === width && view.image.height === height && view.ratio === ratio &&
      view.cssWidth === cssWidth && view.cssHeight === cssHeight) return view;
  // The canvas has the screen's pixels. The artwork's pictures come at whole
  // scales: at a fractional ratio (1.5) the picture is the next whole
  // scale's, put on a copy of its own size and drawn onto the canvas scaled
  // down, never up.
  let [canvasWidth, canvasHeight] = [cssWidth, cssHeight].map((css) => Math.round(parseFloat(css) * ratio));
  if (!(canvasWidth > 0 && canvasHeight > 0 && canvasWidth <= width && canvasHeight <= height)) {
    [canvasWidth, canvasHeight] = [width, height];
  }
  if (canvas.width !== canvasWidth || canvas.height !== canvasHeight) {
    canvas.width = canvasWidth;
    canvas.height = canvasHeight;
  }
  const pixels = new Uint8ClampedArray(buffer, pointer, width * height * 4);
  // Opaque pictures: the compositor need not blend them. Desynchronized:
  // the canvas hands its pixels to the compositor without the whole-bitmap
  // copy each frame otherwise costs (a quarter of the main thread's time
  // at 1920 x 1080); only the changed rectangles are written, and all of
  // them in one task.
  const context = canvas.getContext('2d', { alpha: false, desynchronized: true });
  let copy = null;
  if (canvasWidth !== width || canvasHeight !== height) {
    copy = new OffscreenCanvas(width, height).getContext('2d', { alpha: false });
    context.imageSmoothingEnabled = true;
    context.imageSmoothingQuality = 'high';
  }
  view = { buffer, pointer, ratio, cssWidth, cssHeight, context, copy, image: new ImageData(pixels, width, height) };
  views.set(canvas, view);
  return view;
}

// The core's pixels straight from its memory onto a canvas: only the
// rectangles the core changed since it last handed this picture over.
function draw(picture, canvas) {
  const t0 = performance.now();
  const pointer = core._pv_pixels(picture);
  const width = core._pv_width();
  const height = core._pv_height();
  if (width === 0 || height === 0) return;
  const view = viewOf(canvas, pointer, width, height);
  const count = core._pv_changed_count();
  const rects = core._pv_changed() >> 2;
  const t1 = performance.now();
  const heap = core.HEAP32;
  for (let i = rects; i < rects + 4 * count; i += 4) {
    const left = heap[i], top = heap[i + 1], right = heap[i + 2], bottom = heap[i + 3];
    if (!view.copy) {
      view.context.putImageData(view.image, 0, 0, left, top, right - left, bottom - top);
      continue;
    }
    view.copy.putImageData(view.image, 0, 0, left, top, right - left, bottom - top);
    // The canvas's pixels the rectangle touches, and one more on each side,
    // which the scaling filter mixes with it.
    const kx = view.context.canvas.width / width, ky = view.context.canvas.height / height;
    const x0 = Math.max(0, Math.floor(left * kx) - 1), y0 = Math.max(0, Math.floor(top * ky) - 1);
    const x1 = Math.min(view.context.canvas.width, Math.ceil(right * kx) + 1);
    const y1 = Math.min(view.context.canvas.height, Math.ceil(bottom * ky) + 1);
    view.context.drawImage(view.copy.canvas, x0 / kx, y0 / ky, (x1 - x0) / kx, (y1 - y0) / ky,
      x0, y0, x1 - x0, y1 - y0);
  }
  timing.pixels += t1 - t0;
  timing.put += performance.now() - t1;
}

// The canvases the clock draws on, every tick.
let canvases = null;  // made with the window (buildWindow)
let framesDrawn = 0;
function drawDisplay() {
  draw(Picture.display, canvases.display);
  if (framesDrawn === 0) performance.mark('partivo-first-frame');
  framesDrawn += 1;
  if (state.pictures.manometer) draw(Picture.manometer, canvases.manometer);
}

function drawGraph() {
  if (!state.graph.shown || !core._pv_graph_dirty()) return;
  draw(Picture.graph, canvases.graph);
}

function drawPictures() {
  drawDisplay();
  drawGraph();
  if (state.pictures.legendMol) draw(Picture.legendMol, role.MoleculeLegend);
  if (state.pictures.legendNaCl) draw(Picture.legendNaCl, role.NaClLegend);
}

// --- the clock: fixed-rate steps on a 30 ms timer, one drawing a tick -------
// The desktop's three 30 ms timers fire in one pass and it draws once for
// the three; here one timer does the same. Asking the browser for animation
// frames would cost the main thread as much as all else the page does,
// even asked for only every other frame; a canvas's new pixels are shown at
// the browser's next frame anyway, so there is never more than one drawing
// per displayed frame, at any refresh rate. The steps owed are reckoned
// from the time that passed, so a late timer does not change the rate.
const TICK_MS = 30;
let ticking = null;
let lastTime = 0;
let owed = 0;
function tick() {
  const now = performance.now();
  owed += now - lastTime;
  lastTime = now;
  let steps = Math.floor(owed / STEP_MS);
  owed -= steps * STEP_MS;
  if (steps > MAX_STEPS) {
    steps = MAX_STEPS;
    owed = 0;
  }
  if (steps === 0) return;
  const made = core._pv_tick(steps);
  timing.steps += performance.now() - now;
  if (made > 0) {
    drawDisplay();
    drawGraph();
    describe(false, now);
  }
}
// The clock runs while the chapter has an experiment, the page is shown and
// no question is asked; started again, it owes nothing, so a hidden tab
// makes no steps and does not catch up when it comes back.
function runClock() {
  const run = state.timers && !clockPaused && !document.hidden;
  if (run === (ticking !== null)) return;
  if (run) {
    lastTime = performance.now();
    owed = 0;
    ticking = setInterval(tick, TICK_MS);
  } else {
    clearInterval(ticking);
    ticking = null;
  }
}
document.addEventListener('visibilitychange', runClock);

// --- input -------------------------------------------------------------------

// The ids of the focused element and of those it lies in, nearest first:
// the core knows which control that is and what it does with a key.
function focusNames(element) {
  const names = [];
  for (let e = element; e && e !== document.body; e = e.parentElement) {
    if (e.id) names.push(e.id);
    else if (e.dataset?.texts) names.push(e.dataset.texts);
  }
  return names.join('\n');
}

// A key the core gives a meaning is done as the click on its control would.
function keyDown(e) {
  if (document.querySelector('dialog[open]') || e.defaultPrevented) return;
  const modifiers = (e.shiftKey ? 1 : 0) | (e.altKey ? 2 : 0) | (e.ctrlKey || e.metaKey ? 4 : 0);
  const command = json('pv_key', e.key, modifiers, focusNames(document.activeElement));
  if (command.speed) {
    const speed = state.speed + command.speed;
    if (speed >= 0 && speed < texts.speeds.length) act(Act.speed, speed);
  } else if (command.turn) {
    if (core._pv_turn(command.dragX, command.dragY)) {
      drawDisplay();
      describe(true);
    }
  } else if (command.control) {
    const control = $(command.control);
    (command.arrow ? control.querySelector(`[data-texts="${command.arrow}"]`) : control).click();
  } else {
    return;
  }
  e.preventDefault();
}

// The gravity field shows the value the model uses: a whole number in its
// range (3.7 is 4, 1e9 the maximum). A field that does not hold a number yet
// ("3." on the way to 3.7, "-") waits until the pupil leaves it.
function setGravity(field, committed) {
  if (field.value === '' && !committed) return;
  const number = Number(field.value || 0);
  const wanted = Number.isFinite(number)
    ? Math.min(Math.max(Math.round(number), Number(field.min)), Number(field.max)) : Number(field.min);
  const used = core.ccall('pv_gravity', 'number', ['string'], [String(wanted)]);
  if (used >= 0 && field.value !== String(used)) field.value = String(used);
}

// The gravity field's stepper: a finger cannot easily type on a tablet.
function addStepper(field) {
  for (const [sign, by] of [['\u2212', -1], ['+', 1]]) {
    const button = Object.assign(document.createElement('button'), { type: 'button', textContent: sign, hidden: true });
    button.className = `stepper ${by < 0 ? 'less' : 'more'}`;
    button.setAttribute('aria-controls', field.id);
    button.dataset.sign = sign;
    button.addEventListener('click', () => {
      field.value = String(Number(field.value || 0) + by);
      setGravity(field, true);
    });
    field.parentElement.append(button);
  }
}

// For a finger the stepper lies where the core's layout puts it, under the
// field; a mouse has the field's own arrows.
const coarse = matchMedia('(pointer: coarse)');
function placeStepper() {
  const buttons = [...controlOf(Act.gravity).parentElement.querySelectorAll('.stepper')];
  buttons.forEach((button, i) => {
    const box = layout.stepper[i];
    button.hidden = box === undefined;
    if (box) place(button, box);
  });
}

// A radio group as the desktop's: one stop of Tab, the arrows choose
// (the choice follows the focus), the chosen one takes the focus back.
function rovingFocus() {
  for (const group of document.querySelectorAll('#GlavnoOkno [role="radiogroup"]')) {
    const radios = [...group.querySelectorAll('[role="radio"]')];
    const stop = radios.find((r) => r.getAttribute('aria-checked') === 'true' && shown(r)) ?? radios.find(shown);
    for (const radio of radios) radio.tabIndex = radio === stop ? 0 : -1;
  }
}
const RADIO_STEPS = { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 };
function radioKey(e) {
  const from = e.target.closest('[role="radio"]');
  const by = RADIO_STEPS[e.key];
  if (!from || !by || e.altKey || e.ctrlKey || e.metaKey) return;
  const radios = [...e.currentTarget.querySelectorAll('[role="radio"]')].filter(shown);
  const next = radios[(radios.indexOf(from) + by + radios.length) % radios.length];
  e.preventDefault();
  if (!next || next === from) return;
  next.focus();
  next.click();
}

// The volume in words: its share of the vessel, after the slider's name.
function sayVolume() {
  const volume = controlOf(Act.volume);
  const share = Math.round(100 * Number(volume.value) / Number(volume.max));
  volume.setAttribute('aria-valuetext', `${volume.getAttribute('aria-label') ?? ''} ${share} %`.trim());
}

// Chapter 1's classes open the substance dialog.
function showSubstance(k) {
  const content = json('pv_substance', k);
  if (content === null) return;
  $('SnoviPanel').textContent = content.header;
  if (content.error) {
    alert(content.error);
    return;
  }
  $('SnoviMemo').textContent = content.text;
  $('SnoviDialog').showModal();
}

// "Save data...": the recorded readings as a CSV download, named after the chapter.
function saveData() {
  const reply = core._pv_csv();
  const csv = reply === 0 ? '' : core.UTF8ToString(reply);
  if (!csv) return;
  // The byte-order mark first, so that a spreadsheet reads the file as UTF-8.
  const url = URL.createObjectURL(new Blob(['\uFEFF', csv], { type: 'text/csv;charset=utf-8' }));
  const a = document.createElement('a');
  a.href = url;
  a.download = `partivo-chapter${state.chapter}.csv`;
  a.hidden = true;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 0);
}

// The exit question stops the clock while it is asked.
function askExit() {
  clockPaused = true;
  runClock();
  $('ExitDialog').showModal();
}

// Every control does what its row in the core's table says.
function wireControl(element, { action, arg }) {
  const on = (type, handler) => element.addEventListener(type, handler);
  switch (action) {
    case Act.chapterItem: on('change', () => act(action, element.selectedIndex)); break;
    case Act.look: on('click', () => act(action, state.look3d ? 0 : 1)); break;
    case Act.volume:
      on('input', () => {
        act(action, Number(element.value));
        sayVolume();
      });
      break;
    case Act.gravity:
      on('input', () => setGravity(element, false));
      on('change', () => setGravity(element, true));
      break;
    case Act.substance: on('click', () => showSubstance(arg)); break;
    case Act.about: on('click', () => $('OProgramuDialog').showModal()); break;
    case Act.description:
      on('click', () => {
        foldDescription(!descriptionFolded);
        if (!descriptionFolded) role.DescriptionPanel.scrollIntoView({ block: 'nearest' });
      });
      break;
    case Act.saveData: on('click', saveData); break;
    case Act.exit: on('click', askExit); break;
    case Act.pause: on('click', () => act(action, state.paused ? 0 : 1)); break;
    case Act.speed: on('change', () => act(action, element.selectedIndex)); break;
    // The page fills the screen; the layout follows the new size (resize).
    case Act.fullScreen:
      on('click', () => {
        if (document.fullscreenElement) document.exitFullscreen();
        else document.documentElement.requestFullscreen?.().catch(() => {});
      });
      break;
    // The large display in the page, and always in full screen.
    case Act.largeDisplay:
      on('click', () => {
        largeChosen = !largeChosen;
        showLarge();
      });
      break;
    // The guide is a page beside this one; inside a learning platform's
    // frame it opens in a tab of its own.
    case Act.help: on('click', () => window.open(texts.guide, '_blank', 'noopener')); break;
    case Act.exitConfirmed:
      on('click', () => {
        $('ExitDialog').close();
        act(action);
      });
      break;
    default: on('click', () => act(action, arg));
  }
}

function wire() {
  // The temperature arrows of every page, named and wired as the table's "Up" and "Down".
  for (const spin of document.querySelectorAll('.spin')) {
    for (const [arrow, glyph] of [['Up', '\u25B2'], ['Down', '\u25BC']]) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = glyph;
      button.dataset.texts = arrow;
      button.className = arrow.toLowerCase();
      wireControl(button, layout.controls[arrow]);
      spin.append(button);
    }
  }
  for (const [control, does] of Object.entries(layout.controls)) {
    const element = $(control);
    if (element) wireControl(element, does);
  }
  const volume = controlOf(Act.volume);
  volume.value = volume.max;  // the set-up's jump to the maximum moves no piston
  for (const group of document.querySelectorAll('#GlavnoOkno [role="radiogroup"]')) {
    group.addEventListener('keydown', radioKey);
  }
  addStepper(controlOf(Act.gravity));
  placeStepper();

  // A finger or the mouse turns a model; the page does not scroll or zoom under it.
  const display = role.Display;
  // The core takes the display's points in layout pixels, whatever the pixel ratio.
  const toPixels = (e) => {
    const r = display.getBoundingClientRect();
    const [, , width, height] = layout.boxes[display.id];
    return [Math.floor((e.clientX - r.left) * width / r.width),
            Math.floor((e.clientY - r.top) * height / r.height)];
  };
  display.addEventListener('pointerdown', (e) => {
    display.setPointerCapture(e.pointerId);
    display.focus({ preventScroll: true });
    core._pv_mouse(0, ...toPixels(e));
    e.preventDefault();
  });
  display.addEventListener('pointermove', (e) => {
    if (core._pv_mouse(1, ...toPixels(e))) drawDisplay();
  });
  for (const type of ['pointerup', 'pointercancel']) {
    display.addEventListener(type, (e) => core._pv_mouse(2, ...toPixels(e)));
  }

  $('SnoviOKGumb').addEventListener('click', () => $('SnoviDialog').close());
  $('OKButton').addEventListener('click', () => $('OProgramuDialog').close());
  // Another language at once: every text, the pictures with words, the
  // chapter's title, description and legends.
  $('LanguageCombo').addEventListener('change', (e) => {
    languageChosen = true;
    applyTexts(json('pv_language', e.target.value));
    applyLayout();
    applyState(json('pv_state'));
  });
  $('ExitDialog').addEventListener('close', () => {
    clockPaused = false;
    runClock();
  });
  $('ExitNo').addEventListener('click', () => $('ExitDialog').close());

  document.addEventListener('keydown', keyDown);

  window.addEventListener('resize', relayout);
  // A mouse plugged into a tablet, or a laptop's screen folded over: the
  // targets follow the pointer.
  coarse.addEventListener('change', relayout);
  watchPixelRatio();
}

// Laid out again for the page's size and the screen's pixels.
function relayout() {
  core._pv_resize(window.innerWidth, window.innerHeight, window.devicePixelRatio || 1, coarse.matches ? 1 : 0);
  applyLayout();
  applyState(json('pv_state'));
}
// A window moved to a screen of another pixel ratio (or zoomed) is drawn
// at its pixels; a media query on the current ratio tells when it changes.
function watchPixelRatio() {
  matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`).addEventListener('change', () => {
    relayout();
    watchPixelRatio();
  }, { once: true });
}

loaded(0.85);
await loadFonts();
loaded(0.95);
const firstTexts = json('pv_language', askedLanguages().join('\n'));
const addressProblem = json('pv_address', ...['chapter', 'molecule', 'lattice', 'seed', 'do']
  .map((name) => address.get(name) ?? ''));
const startProblem = json('pv_start', window.innerWidth, window.innerHeight, window.devicePixelRatio || 1,
  coarse.matches ? 1 : 0);
buildWindow();
applyLayout();
wire();
applyTexts(firstTexts);
$('GlavnoOkno').hidden = false;
// Whoever asked the system for less motion gets a still experiment, and the
// reason beside it, until Play.
if (matchMedia('(prefers-reduced-motion: reduce)').matches) {
  reducedMotion = true;
  json('pv_act', Act.pause, 1);
}
document.addEventListener('fullscreenchange', () => {
  applyClock();
  showLarge();
});
applyState(json('pv_state'));
$('PrvaStran').hidden = true;
// A wrong address is said plainly, as the renderer says it; the page opens
// at what could be read.
for (const problem of [addressProblem, startProblem]) if (problem) alert(problem);

// Over http the page installs as an app and keeps its folder for offline
// use; from the folder itself (file://) it needs neither.
if (location.protocol.startsWith('http')) {
  document.head.append(Object.assign(document.createElement('link'), { rel: 'manifest', href: 'manifest.webmanifest' }));
  navigator.serviceWorker?.register('sw.js').catch(() => {});
}

// For tests and the curious: the state the page shows.
globalThis.partivo = {
  state: () => json('pv_state'),
  language: () => texts.language,
  frames: () => framesDrawn,
  timing: () => ({ ...timing }),
  scale: () => layout.scale,
  numbers: () => ({ actions: { ...Act }, pictures: { ...Picture } }),
  // The core's handlers as the page calls them, with any number.
  act: (action, arg) => json('pv_act', Act[action], arg),
  substance: (k) => json('pv_substance', k),
  // Ticks of the clock, as the timer makes them; returns the steps made.
  tick: (ticks) => {
    const made = core._pv_tick(ticks);
    if (made > 0) drawDisplay();
    return made;
  },
};
