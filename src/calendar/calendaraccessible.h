#pragma once

#include <functional>

class QAccessibleEvent;

namespace pindor {

// Makes the month calendar readable for assistive technology: the grid is a table whose cells
// are the day cells (named with their number, described with their date and marks, the
// selected day reported as selected), the headings and the week numbers. Installing twice does
// no harm.
void installCalendarAccessibility();

class TMarkCalendar;

// Tells assistive technology that the selected day is the calendar's current cell now: a
// selection event for that cell, and a focus event as well while the grid has the focus.
void announceSelectedDay(TMarkCalendar& calendar);
// A focus event for the current cell alone, when the grid takes the focus.
void announceFocusedDay(TMarkCalendar& calendar);

// Where the announcements go: to Qt, which hands them to the desktop's accessibility bridge
// while one listens. A test records them here instead, since Qt drops every event (its own
// update handler included) while no bridge is active, as under the offscreen platform. An empty
// function gives them to Qt again.
using AccessibilityAnnouncer = std::function<void(QAccessibleEvent&)>;
void setAccessibilityAnnouncer(AccessibilityAnnouncer announcer);

}  // namespace pindor
