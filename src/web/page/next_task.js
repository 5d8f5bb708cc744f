// The page starts in short tasks: each step waits for a task of its own,
// so that the browser can paint and take input in between.
export const nextTask = () => new Promise(resolve => setTimeout(resolve));
