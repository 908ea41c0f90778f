#pragma once
// The help (F1) as HTML, in the language of the moment: its title,
// headings, paragraphs, list items and the pictures' captions are catalog
// entries of their own (context "Help"), put together into the same page
// for the desktop's help window and the web page's. In English it is
// window/help/help.html byte for byte. The pictures are named
// "help:orbit-sun" and "help:orbit-earth"; each front end supplies them.

#include <string>

namespace mars {

std::string HelpHtml();

// The guided activities shown after the help's text, in the language of the
// moment (context "HelpActivities"), their numbers still to be filled: %1,
// %2, ... in the order of the activities' numbers (sky/activity_numbers.h).
// In English it is window/help/activities.html byte for byte.
std::string HelpActivitiesHtml();

}  // namespace mars
