// The page's own texts (its chrome around the window's form, which the
// desktop program does not write): the English source of each, where
// lupdate finds them for the program's catalogs (context "Page"; this file
// is a plain module for that reason), and the page shows each through
// text() in i18n.ts. A new text: one more line here, with a comment for the
// translators (//: where it stands, how much room it has).
const QT_TRANSLATE_NOOP = (_context, text) => text;

export const pageTexts = {
  //: The label of the page's choice of language, beside the form (a few words).
  language: QT_TRANSLATE_NOOP("Page", "Language"),
  //: The error box's button.
  ok: QT_TRANSLATE_NOOP("Page", "OK"),
  //: The box shown while the series is exported (one line).
  exporting: QT_TRANSLATE_NOOP("Page", "Exporting the series…"),
  //: The export box's button that stops it.
  cancel: QT_TRANSLATE_NOOP("Page", "Cancel"),
  //: The button that closes the orbits' window and the help.
  close: QT_TRANSLATE_NOOP("Page", "Close"),
  //: What a screen reader says of the orbits' window.
  orbitWindow: QT_TRANSLATE_NOOP("Page", "Mars: the orbits"),
  //: What a screen reader says of the orbits' drawing in its window.
  orbitView: QT_TRANSLATE_NOOP("Page", "orbit view"),
  //: What a screen reader says of the list of what the drawing shows.
  legend: QT_TRANSLATE_NOOP("Page", "legend"),
  //: What a screen reader says of the help window.
  helpWindow: QT_TRANSLATE_NOOP("Page", "Mars: help"),
  //: What a screen reader says of the help's text.
  helpText: QT_TRANSLATE_NOOP("Page", "Help text"),
  //: The page's description for search engines and the installed app (one sentence).
  description: QT_TRANSLATE_NOOP("Page", "How Mars is seen from Earth around opposition: its retrograde loop, to the last digit."),
  //: The installed app's name.
  appName: QT_TRANSLATE_NOOP("Page", "Mars at opposition"),
};
