#pragma once

#include <QStringView>
#include <array>

namespace pindor {

// Every help context of the program: the number a control carries, and the section of the help
// document that F1 shows for it (the anchor "H" followed by the number).
enum class HelpTopic : int {
    Contents = 1,
    HelpOnHelp = 2,
    Start = 100,
    Preview = 1000,
    Tree = 1010,
    Calendar = 1020,
    Navigation = 1030,
    SunAndMoon = 1040,
    Close = 1050,
    StatusBar = 1060,
    EntryKind = 2010,
    Variable = 2020,
    Date = 2030,
    Offset = 2040,
    Time = 2050,
    Week = 2060,
    Weekday = 2070,
    Interval = 2080,
    Text = 2090,
    AddButton = 2100,
    TargetFile = 2110,
    LoadFile = 2900,
    NewFile = 2910,
    Configuration = 3000,
    PreviewSettings = 3010,
    SunSettings = 3020,
    Colours = 3030,
    WindowSettings = 3040,
    AppointmentSettings = 3050,
    HolidaySettings = 3060,
    SaveSettings = 3070,
    ReminderSettings = 3080,
    ProgramLinks = 3900,
};

struct HelpTopicRow {
    HelpTopic topic;
    QStringView what;  // for the reader of the table and of a failing test
};

// Walked by the help test: each of them must lead to a section of the document.
inline constexpr std::array HelpTopics = {
    HelpTopicRow{HelpTopic::Contents, u"the contents"},
    HelpTopicRow{HelpTopic::HelpOnHelp, u"the help itself"},
    HelpTopicRow{HelpTopic::Start, u"the program"},
    HelpTopicRow{HelpTopic::Preview, u"the tab Vorschau"},
    HelpTopicRow{HelpTopic::Tree, u"the preview tree"},
    HelpTopicRow{HelpTopic::Calendar, u"the month calendar"},
    HelpTopicRow{HelpTopic::Navigation, u"month navigation"},
    HelpTopicRow{HelpTopic::SunAndMoon, u"sun and moon"},
    HelpTopicRow{HelpTopic::Close, u"closing"},
    HelpTopicRow{HelpTopic::StatusBar, u"the status bar"},
    HelpTopicRow{HelpTopic::EntryKind, u"the kind of a new entry"},
    HelpTopicRow{HelpTopic::Variable, u"variables"},
    HelpTopicRow{HelpTopic::Date, u"the date field"},
    HelpTopicRow{HelpTopic::Offset, u"offsets"},
    HelpTopicRow{HelpTopic::Time, u"the time field"},
    HelpTopicRow{HelpTopic::Week, u"the week of the month"},
    HelpTopicRow{HelpTopic::Weekday, u"the weekday"},
    HelpTopicRow{HelpTopic::Interval, u"the month interval"},
    HelpTopicRow{HelpTopic::Text, u"the text"},
    HelpTopicRow{HelpTopic::AddButton, u"adding the entry"},
    HelpTopicRow{HelpTopic::TargetFile, u"the target file"},
    HelpTopicRow{HelpTopic::LoadFile, u"loading another file"},
    HelpTopicRow{HelpTopic::NewFile, u"a new file"},
    HelpTopicRow{HelpTopic::Configuration, u"the configuration"},
    HelpTopicRow{HelpTopic::PreviewSettings, u"preview settings"},
    HelpTopicRow{HelpTopic::SunSettings, u"sun and moon settings"},
    HelpTopicRow{HelpTopic::Colours, u"colours"},
    HelpTopicRow{HelpTopic::WindowSettings, u"window settings"},
    HelpTopicRow{HelpTopic::AppointmentSettings, u"appointment settings"},
    HelpTopicRow{HelpTopic::HolidaySettings, u"holiday settings"},
    HelpTopicRow{HelpTopic::SaveSettings, u"saving the settings"},
    HelpTopicRow{HelpTopic::ReminderSettings, u"the reminders"},
    HelpTopicRow{HelpTopic::ProgramLinks, u"autostart and launchers"},
};

}  // namespace pindor
