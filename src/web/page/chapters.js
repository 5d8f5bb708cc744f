// The chapters on show: the chooser, a chapter's words beside the hand with
// its calls numbered as the frame numbers them, and its pose, step and
// selection set. What the chapters say is lesson_words.js's.

import * as jointTree from './joint_tree.js';
import * as lessonWords from './lesson_words.js';
import * as listing from './listing.js';
import * as pageState from './page_state.js';
import * as serving from './serving.js';
import * as viewer from './viewer_door.js';

const chooser = document.getElementById('chapter');
const text = document.getElementById('chapter-text');
const all = lessonWords.chapters;

let opened = 0;  // the chapter on show, from 1; 0 before any

// The chapter's words, and its pose, step and selection set.
export function show(number) {
  const { idea, toTry, pose, step, joint } = all[number - 1];
  const numbered = words => lessonWords.fill(pageState.state.calls, words);
  opened = number;
  chooser.value = String(number);
  text.replaceChildren(...[idea, `Try: ${toTry}`].map(words => {
    const paragraph = document.createElement('p');
    paragraph.textContent = numbered(words);
    return paragraph;
  }));
  viewer.setPose(pose);
  jointTree.select(joint);
  listing.stepTo(step && Number(numbered(step)));
}

// The chooser's options, made once the first frame is on show.
export function makeChooser() {
  chooser.append(new Option('choose one', '0'), ...all.map(({ title }, i) => new Option(`${i + 1}. ${title}`, String(i + 1))));
}

export const open = () => opened;
export const linkPart = () => (opened ? `&chapter=${opened}` : '');

// A link's chapter=N: its number, or 0 with a note on what was left out.
export function fromLink(value) {
  const number = Number(value);
  if (value === null || (Number.isInteger(number) && number >= 1 && number <= all.length))
    return { number: value === null ? 0 : number, note: '' };
  return { number: 0, note: `The link's chapter was left out: chapters go from 1 to ${all.length}.` };
}

// `openChapter(number)` opens the chapter the chooser chose.
export const listen = openChapter => chooser.addEventListener('change', () =>
  serving.enqueue({ kind: 'chapter', run: () => chooser.value > 0 && openChapter(Number(chooser.value)) }));
