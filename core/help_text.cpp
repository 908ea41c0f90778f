#include "core/help_text.h"

#include "model/text/translate.h"

namespace mars {
namespace {

// A text put in an attribute between double quotes: a quote in it is
// written as its entity.
std::string Attribute(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '"') {
      out += "&quot;";
    } else if (c == '&') {
      out += "&amp;";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string HelpHtml() {
  std::string html;
  html +=
      "<html>\n"
      "<head><title>";
  //: the help window's document title (the window's own title is "Mars: help")
  html += Translate("Help", "Mars at opposition: what you see");
  html +=
      "</title></head>\n"
      "<body>\n"
      "<h1>";
  //: the help's main heading
  html += Translate("Help", "What you see");
  html +=
      "</h1>\n"
      "\n"
      "<p>";
  //: a paragraph of the help (HTML: keep the <b> tags around the words to remember); the window wraps the lines
  html += Translate("Help",
                    "Earth and Mars go round the Sun on circles, in the same plane and the same\n"
                    "direction. Earth, on the inner circle, goes round faster. The program shows\n"
                    "in which direction Mars is seen from Earth, day by day, over the weeks around\n"
                    "<b>opposition</b>: the day Earth passes between the Sun and Mars.");
  html +=
      "</p>\n"
      "\n"
      "<h2>";
  //: a heading of the help
  html += Translate("Help", "Why Mars turns back: the loop");
  html +=
      "</h2>\n"
      "\n"
      "<p><img src=\"help:orbit-sun\" alt=\"";
  //: a picture's caption in the help, read by screen readers in place of the picture (plain text, no quotes)
  html += Attribute(Translate(
      "Help",
      "The orbits seen from the north, the Sun in the middle: Earth on the inner orbit, Mars on the outer, the line of "
      "sight from Earth through Mars, and the orange trail of Mars among the stars turning back."));
  html +=
      "\"></p>\n"
      "\n"
      "<p>";
  //: a paragraph of the help (HTML: keep the <b> tags around the words to remember); the window wraps the lines
  html += Translate("Help",
                    "Most of the time Mars moves <b>east</b> among the stars (to the right on\n"
                    "the chart and at the bottom of the drawing): it goes round the Sun, and the\n"
                    "line of sight from Earth follows it. Around opposition Earth, on the inside\n"
                    "track, <b>overtakes</b> Mars, like a faster runner passing a slower one on an\n"
                    "inner lane. Seen from the overtaking Earth, Mars then falls behind: its line\n"
                    "of sight swings <b>west</b> against the stars for about ten weeks. This is the\n"
                    "<b>retrograde motion</b>. The two days on which Mars stands still before and\n"
                    "after it are the <b>stations</b>. Nothing about Mars itself changes: the loop\n"
                    "is the view from a moving Earth.");
  html +=
      "</p>\n"
      "\n"
      "<p>";
  //: a paragraph of the help (HTML: keep the <b> tags around the words to remember); the window wraps the lines
  html += Translate("Help",
                    "The stars are so far away that the line of sight and the same direction\n"
                    "taken from the Sun (dashed in the drawing) point at the same star: the red\n"
                    "mark on the ring of stars is Mars's place among them, and the orange trail\n"
                    "is its path since the last \"Animate\".");
  html +=
      "</p>\n"
      "\n"
      "<p><img src=\"help:orbit-earth\" alt=\"";
  //: a picture's caption in the help, read by screen readers in place of the picture (plain text, no quotes)
  html += Attribute(Translate(
      "Help",
      "The same moment seen from Earth kept at the centre: the Sun and Mars go round it, and Mars traces its loop."));
  html +=
      "\"></p>\n"
      "\n"
      "<p>";
  //: a paragraph of the help (HTML: keep the <b> tags around the words to remember); the window wraps the lines
  html += Translate("Help",
                    "Seen with Earth kept still at the centre, Mars traces a loop: this is the\n"
                    "same motion, drawn from the north with Earth held still. From Earth one sees\n"
                    "only the <b>direction</b> of Mars, the red mark on the ring of stars; the loop's\n"
                    "in and out is Mars's <b>distance</b> from Earth, which the sky does not show.");
  html +=
      "</p>\n"
      "\n"
      "<h2>";
  //: a heading of the help
  html += Translate("Help", "The numbers");
  html +=
      "</h2>\n"
      "\n"
      "<ul>\n"
      "<li>";
  //: an item of a list in the help (HTML: keep the <b> tags); the window wraps the lines
  html += Translate("Help",
                    "<b>time=</b>: the moment shown, in <b>days</b> from the start of the\n"
                    "span; opposition is in the middle.");
  html +=
      "</li>\n"
      "<li>";
  //: an item of a list in the help (HTML: keep the <b> tags); the window wraps the lines
  html += Translate("Help",
                    "<b>Angle=</b>: the direction in which Mars is seen from Earth, in\n"
                    "<b>degrees</b>, measured along the orbits' plane from its direction at\n"
                    "opposition; it grows eastwards (to the right). Three decimals.");
  html +=
      "</li>\n"
      "<li>";
  //: an item of a list in the help (HTML: keep the <b> tags); the window wraps the lines
  html += Translate("Help",
                    "<b>Angular diameter of Mars=</b>: how large Mars looks, in\n"
                    "<b>degrees</b> (0.00496 degrees is about 18 seconds of arc); it is largest at\n"
                    "opposition, when Mars is nearest. Five decimals.");
  html +=
      "</li>\n"
      "<li>";
  //: an item of a list in the help (HTML: keep the <b> tags); the window wraps the lines
  html += Translate("Help",
                    "On the chart the red bubble marks the <b>angle</b>; its size stays the\n"
                    "same: how large Mars looks is the number in the third field.");
  html +=
      "</li>\n"
      "</ul>\n"
      "\n"
      "<h2>";
  //: a heading of the help
  html += Translate("Help", "What the model leaves out");
  html +=
      "</h2>\n"
      "\n"
      "<p>";
  //: a paragraph of the help (HTML: keep the <b> tags around the words to remember); the window wraps the lines
  html += Translate("Help",
                    "The orbits are drawn as circles in one plane, each planet at a constant\n"
                    "speed. The real orbits are ellipses, slightly tilted to each other: the real\n"
                    "Mars also moves north and south, so its path on the sky is a loop or a\n"
                    "zigzag, not a line, and the real oppositions differ in size and date from\n"
                    "one to the next (every 15 or 17 years Mars comes much nearer). In the\n"
                    "drawing the orbits are to scale; the sizes of the Sun and the planets and the\n"
                    "distance of the stars are not.");
  html +=
      "</p>\n"
      "\n"
      "<h2>";
  //: a heading of the help
  html += Translate("Help", "Using the program");
  html +=
      "</h2>\n"
      "\n"
      "<ul>\n"
      "<li>";
  //: an item of a list in the help (HTML: keep the <b> tags); the window wraps the lines
  html += Translate("Help",
                    "<b>The slider</b> picks the day: drag it, or use the arrow keys (one\n"
                    "step), Page Up and Page Down, Home and End.");
  html +=
      "</li>\n"
      "<li>";
  //: an item of a list in the help (HTML: keep the <b> tags); the window wraps the lines
  html += Translate("Help", "<b>Animate</b> (or Enter) runs the slider from start to end.");
  html +=
      "</li>\n"
      "<li>";
  //: an item of a list in the help (HTML: keep the <b> tags); the window wraps the lines
  html += Translate("Help",
                    "<b>The chart</b>: drag a rectangle to the right with the left mouse\n"
                    "button to zoom in, to the left to go back; drag with the right button to\n"
                    "move the view.");
  html +=
      "</li>\n"
      "<li>";
  //: an item of a list in the help (HTML: keep the <b> tags); the window wraps the lines
  html += Translate("Help",
                    "<b>The orbit view</b> beside the chart: click it or press Ctrl+T to see\n"
                    "it from Earth; double-click it or press Ctrl+O for a large window of its own\n"
                    "with a legend.");
  html +=
      "</li>\n"
      "<li>";
  //: an item of a list in the help (HTML: keep the <b> tags); the window wraps the lines
  html += Translate("Help",
                    "<b>This help</b>: F1. Ctrl+Plus and Ctrl+Minus make the text larger and\n"
                    "smaller; Escape closes it.");
  html +=
      "</li>\n"
      "</ul>\n"
      "<p>";
  //: a paragraph of the help with links to the lessons that come with the program (HTML: keep each <a href>
  //: and its lesson: address as they are; translate the links' words); the window wraps the lines
  html += Translate("Help",
                    "Three lessons come with the program; a link opens one in the main window,\n"
                    "as a teacher's lesson file would:\n"
                    "<a href=\"lesson:default-opposition\">Mars at opposition</a> (the program's own\n"
                    "start), <a href=\"lesson:aphelic-and-perihelic\">two real oppositions, 2027 and\n"
                    "2035</a> (Mars far from the Sun and near it, beside the model), and\n"
                    "<a href=\"lesson:inner-planet\">an inner planet, Venus</a>.");
  html +=
      "</p>\n"
      "</body>\n"
      "</html>\n";
  return html;
}

std::string HelpActivitiesHtml() {
  std::string html;
  html += "<h2>";
  //: the activities' heading
  html += Translate("HelpActivities",
                    "Activities");
  html += "</h2>\n"
          "\n"
          "<p>";
  //: a paragraph of the activities (HTML: keep the tags, the <a href> lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines
  html += Translate("HelpActivities",
                    "Three short tasks for a lesson. The numbers below are the program's own,\n"
                    "worked out from the parameters applied, so they stay right when the\n"
                    "parameters change. Each task's link opens its lesson.");
  html += "</p>\n"
          "\n"
          "<h3>";
  //: an activity's heading (%N: numbers the program fills in)
  html += Translate("HelpActivities",
                    "1. Step to the first station: what is Earth doing now?");
  html += "</h3>\n"
          "\n"
          "<p>";
  //: a paragraph of the activities (HTML: keep the tags, the <a href> lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines
  html += Translate("HelpActivities",
                    "<b>What to do:</b> move the slider until <b>time=</b> shows about %1\n"
                    "(position %2 of the slider; the arrow keys move it one step). On the chart\n"
                    "the bubble stops there and turns back to the left. Now look at the orbit\n"
                    "view.");
  html += "</p>\n"
          "\n"
          "<p>";
  //: a paragraph of the activities (HTML: keep the tags, the <a href> lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines
  html += Translate("HelpActivities",
                    "<b>What to look for:</b> Earth is %3 days before opposition, catching up\n"
                    "with Mars on the inside track. The line of sight from Earth to Mars stops\n"
                    "turning east: Earth's own motion now turns it west as fast as Mars's motion\n"
                    "turns it east. Mars goes back for %4 days, to the second station at\n"
                    "time= %5, with opposition in the middle, at time= %6.");
  html += "</p>\n"
          "\n"
          "<p>";
  //: a paragraph of the activities (HTML: keep the tags, the <a href> lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines
  html += Translate("HelpActivities",
                    "<a href=\"lesson:default-opposition\">Open the lesson: the default opposition</a>");
  html += "</p>\n"
          "\n"
          "<h3>";
  //: an activity's heading (%N: numbers the program fills in)
  html += Translate("HelpActivities",
                    "2. Compare the retrograde arc of the model with the real sky of 2027 and 2035");
  html += "</h3>\n"
          "\n"
          "<p>";
  //: a paragraph of the activities (HTML: keep the tags, the <a href> lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines
  html += Translate("HelpActivities",
                    "<b>What to do:</b> in supervisor mode, pick the opposition of 2027 in\n"
                    "the \"Real sky\" list and press \"Show\": the orbit window shows the real path\n"
                    "of Mars on the sky below the model's. Then do the same for the opposition of\n"
                    "2035.");
  html += "</p>\n"
          "\n"
          "<p>";
  //: a paragraph of the activities (HTML: keep the tags, the <a href> lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines
  html += Translate("HelpActivities",
                    "<b>What to look for:</b> the model's Mars goes back %7 degrees in %8\n"
                    "days. The real Mars goes back %9 degrees in %10 days around its opposition\n"
                    "of %11, when it is far from the Sun (aphelic), and %12 degrees in %13 days\n"
                    "around %14, when it is near the Sun and Earth (perihelic) and looks larger:\n"
                    "%15 against %16 seconds of arc. The model's circles give the same loop at\n"
                    "every opposition. The real orbits are ellipses: near the Sun Mars goes round\n"
                    "faster, so Earth overtakes it in less time and the loop is shorter.");
  html += "</p>\n"
          "\n"
          "<p>";
  //: a paragraph of the activities (HTML: keep the tags, the <a href> lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines
  html += Translate("HelpActivities",
                    "<a href=\"lesson:aphelic-and-perihelic\">Open the lesson: an aphelic (2027) and a perihelic (2035) opposition</a>");
  html += "</p>\n"
          "\n"
          "<h3>";
  //: an activity's heading (%N: numbers the program fills in)
  html += Translate("HelpActivities",
                    "3. Find the synodic period from two loops");
  html += "</h3>\n"
          "\n"
          "<p>";
  //: a paragraph of the activities (HTML: keep the tags, the <a href> lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines
  html += Translate("HelpActivities",
                    "<b>What to do:</b> in supervisor mode, set t_Max to %17 and n_div to\n"
                    "the same number (one day a step), press \"Change\", then \"Animate\". The slider\n"
                    "now passes two loops. For each loop read <b>time=</b> at its middle, where\n"
                    "the bubble goes back fastest: that is the opposition. The difference of the\n"
                    "two times is the <b>synodic period</b>, the time from one opposition to the\n"
                    "next.");
  html += "</p>\n"
          "\n"
          "<p>";
  //: a paragraph of the activities (HTML: keep the tags, the <a href> lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines
  html += Translate("HelpActivities",
                    "<b>What to look for:</b> the oppositions fall at time= %6 and about\n"
                    "time= %18: %19 days apart. Earth gains a whole turn on Mars in that time:\n"
                    "each day it gains w1 - w2 radians (its angular speed less Mars's), and\n"
                    "2 pi / (w1 - w2) = %19 days.");
  html += "</p>\n"
          "\n"
          "<p>";
  //: a paragraph of the activities (HTML: keep the tags, the <a href> lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines
  html += Translate("HelpActivities",
                    "<a href=\"lesson:default-opposition\">Open the lesson: the default opposition</a>");
  html += "</p>\n";
  return html;
}

}  // namespace mars
