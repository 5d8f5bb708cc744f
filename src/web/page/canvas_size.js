// The canvas's size: it fills its pane, and its backing store follows its
// size on the screen in device pixels, so the picture is sharp at any pixel
// ratio and zoom, in full screen too. A link may pin it to W x H CSS pixels
// with a backing store of exactly W x H, whatever the pixel ratio: 300 x 300
// is the desktop program's window. The viewer's first frame is drawn at the
// size the canvas is shown at; each new size after it comes as a key would:
// in turn.

import * as pageState from './page_state.js';
import * as serving from './serving.js';
import * as viewer from './viewer_door.js';

const canvas = document.getElementById('canvas');
const pinned = () => pageState.state.size;  // [W, H] from the link, or null

// How large the viewer's context may draw, read when first asked: the
// page's head has made that context by then, unless there is no WebGL.
let largestViewport = null;
function withinViewport([width, height]) {
  if (!largestViewport) {
    const gl = canvas.getContext('webgl');
    largestViewport = gl ? Array.from(gl.getParameter(gl.MAX_VIEWPORT_DIMS)) : [Infinity, Infinity];
  }
  return [Math.min(width, largestViewport[0]), Math.min(height, largestViewport[1])];
}

// The backing store the canvas's place on the screen asks for; 0 x 0 while hidden.
export function shownSize() {
  if (pinned() && !document.fullscreenElement)
    return withinViewport(pinned());
  const box = canvas.getBoundingClientRect();
  return withinViewport([Math.round(box.width * devicePixelRatio), Math.round(box.height * devicePixelRatio)]);
}

export function measure() {
  const [width, height] = shownSize();
  if (width < 1 || height < 1)
    return;  // hidden
  if (!serving.waiting('size') && width === canvas.width && height === canvas.height)
    return;
  serving.enqueueLatest('size', () => resize(width, height));
}

function resize(width, height) {
  if (width === canvas.width && height === canvas.height)
    return;
  canvas.width = width;
  canvas.height = height;
  viewer.reshape(width, height);
}

// The page's state has the link's size: the canvas takes it. Full screen
// (a y answer) overrides it while it lasts.
export function pin() {
  const size = pinned();
  const root = document.documentElement;
  root.classList.toggle('pinned', size !== null);
  if (size) {
    root.style.setProperty('--pinned-width', `${size[0]}px`);
    root.style.setProperty('--pinned-height', `${size[1]}px`);
  }
  measure();
}
