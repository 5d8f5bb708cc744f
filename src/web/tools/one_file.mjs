// Puts the whole page in one file, which opens from disk with no server:
// node one_file.mjs PARTS OUT...
// PARTS is the folder the build writes the page's files to (index.html,
// page.css, the page's modules, the viewer's hand-viewer.js and .wasm,
// hand-viewer.png); every OUT gets the same page. esbuild (Debian's esbuild)
// bundles and minifies the modules, page.js and all it imports, the
// viewer's runtime among them, and minifies the style sheet; this tool
// carries into the page what no bundler does:
// - the style sheet and the icon, in their places;
// - the WebAssembly as hex, compiled by the head (carried_wasm.js): a
//   browser will not fetch a file:// wasm;
// - the bundle, in the element of the page's module.

import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';

const [parts, ...outs] = process.argv.slice(2);
const read = (name, encoding) => readFileSync(path.join(parts, name), encoding);

// The runtime would find its own folder from import.meta.url; the page
// hands it the WebAssembly, so it never looks.
function esbuild(...args) {
  return execFileSync('esbuild', ['--minify', '--legal-comments=none', '--log-level=warning', ...args],
                      { cwd: parts, encoding: 'utf8', stdio: ['ignore', 'pipe', 'inherit'] });
}

function scriptElement(text) {
  if (/<\/script/i.test(text))
    throw new Error('one_file: a script holds "</script", which would end its element');
  return `<script>${text.trim()}</script>`;
}

// viewer_door.js hands the compiled module to the runtime (instantiateWasm).
const wasmLoader = wasm => scriptElement(`${esbuild('carried_wasm.js')}` +
  `window.handViewerWasm=carriedWasm('${wasm.toString('hex')}');`);

// Each of the page's own files is put in its place, or the build stops:
// a page that still names a file would not open from disk.
function inline(html, pattern, replacement) {
  if (!pattern.test(html))
    throw new Error(`one_file: index.html has nothing like ${pattern}`);
  return html.replace(new RegExp(pattern, 'g'), replacement);
}

let page = read('index.html', 'utf8').replace(/<!--[\s\S]*?-->\n?/g, '');
page = inline(page, /<link rel="icon" href="([^"]+)">/,
              (_, png) => `<link rel="icon" href="data:image/png;base64,${read(png).toString('base64')}">`);
page = inline(page, /<link rel="stylesheet" href="([^"]+)">/, (_, css) => `<style>${esbuild(css).trim()}</style>`);
page = inline(page, /<link rel="preload" href="([^"]+\.wasm)"[^>]*>/, (_, wasm) => wasmLoader(read(wasm)));
page = inline(page, /<script type="module" src="([^"]+)"><\/script>/, (_, js) =>
  scriptElement(esbuild(js, '--bundle', '--format=iife', '--define:import.meta.url=document.baseURI')));

for (const out of outs)
  writeFileSync(out, page);
