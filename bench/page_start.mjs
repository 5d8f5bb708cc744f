// How the page starts, at a desktop's 1280 x 800: the drawing buffer's size
// at every draw before the first frame is marked, against the size the
// canvas ends at; and, at a 4x CPU throttle, the longest task the page's
// main thread runs before the page is ready, read from Chromium's trace.

const desktop = { width: 1280, height: 800 };
const throttle = 4;
const taskNames = new Set(['RunTask', 'ThreadControllerImpl::RunTask']);

// Runs in the page before its own scripts: every draw's buffer size, until
// the first frame is marked.
function recordDrawSizes() {
  window.drawSizes = [];
  const marked = () => performance.getEntriesByName('first-frame').length > 0;
  for (const name of ['clear', 'drawArrays', 'drawElements']) {
    const draw = WebGLRenderingContext.prototype[name];
    WebGLRenderingContext.prototype[name] = function (...args) {
      if (!marked())
        window.drawSizes.push(`${this.drawingBufferWidth}x${this.drawingBufferHeight}`);
      return draw.apply(this, args);
    };
  }
}

export async function drawSizesBeforeFirstFrame(browser, address) {
  const page = await browser.newPage({ viewport: desktop });
  await page.addInitScript(recordDrawSizes);
  await page.goto(address);
  await page.waitForFunction(() => window.handViewer?.ready && !window.handViewer.busy());
  const { sizes, final } = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    return { sizes: window.drawSizes, final: `${canvas.width}x${canvas.height}` };
  });
  await page.close();
  return { draws: sizes.length, other: sizes.filter(size => size !== final).length, sizes: [...new Set(sizes)], final };
}

// The longest main-thread task of the page's own document, from the first
// task after it began loading (the navigation's commit, which creates it,
// is the browser's, and a bare page's as much) to the page's 'page-ready'
// mark, in ms, at the throttle.
export async function longestTaskBeforeReady(browser, address) {
  const context = await browser.newContext({ viewport: desktop });
  const page = await context.newPage();
  const devtools = await context.newCDPSession(page);
  await devtools.send('Emulation.setCPUThrottlingRate', { rate: throttle });
  await browser.startTracing(page, { categories: ['toplevel', 'disabled-by-default-devtools.timeline', 'blink.user_timing'] });
  await page.goto(address);
  await page.waitForFunction(() => window.handViewer?.ready);
  const { traceEvents } = JSON.parse(await browser.stopTracing());
  await context.close();
  const ready = traceEvents.find(event => event.name === 'page-ready');
  if (!ready)
    return null;  // a build that marks no ready moment
  const mainThread = traceEvents.find(event => event.name === 'thread_name' && event.pid === ready.pid &&
                                      event.args.name === 'CrRendererMain');
  const loading = traceEvents.find(event => event.name === 'domLoading' && event.pid === ready.pid);
  const tasks = traceEvents.filter(event => event.pid === ready.pid && event.tid === mainThread.tid &&
                                   event.ph === 'X' && taskNames.has(event.name) &&
                                   event.ts > loading.ts && event.ts < ready.ts);
  return Math.max(...tasks.map(task => task.dur / 1000));
}

export const startSettings = { desktop, throttle };
