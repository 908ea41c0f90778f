// What the page remembers between visits, in the browser's localStorage, as
// the desktop keeps its settings file: a value is written only when the user
// changes it, so a first visit gets the designed page; a storage the browser
// refuses (private windows, blocked storage) or a value that makes no sense
// is left out. (The zoom is the page's own: screens.ts fits the window.)
const PREFIX = "mars.";

// The orbit window's frame; in supervisor mode, the lesson opened or saved
// last (its text: a page keeps no file's path), which supervisor mode opens
// again as it starts.
export type SettingKey = "orbitFrame" | "lastLesson";

export function remembered(key: SettingKey): string | null {
  try {
    return localStorage.getItem(PREFIX + key);
  } catch {
    return null;
  }
}

export function remember(key: SettingKey, value: string): void {
  try {
    localStorage.setItem(PREFIX + key, value);
  } catch {
    // Not remembered: the page works on without it.
  }
}
