#pragma once

// The eight kinds of the new-appointment form and what each shows and needs.

#include <QStringView>
#include <array>

namespace pindor {

enum class EntryKind {
    Yearly = 0,   // "Jährlicher Termin"
    Once,         // "Einmaliger Termin"
    Holiday,      // "Feiertag"
    Project,      // "Projekttermin"
    Period,       // "Zeitraum"
    Cycle,        // "Wiederholen"
    Monthly,      // "Monatlich"
    VariableDef,  // "Variable anlegen"
};

constexpr int EntryKindCount = 8;

// One row of the form's kind table. Texts are the item text of the kind list and identifiers of
// the message catalogue.
struct EntryKindInfo {
    QStringView name;           // item text of the kind list
    QStringView dateLabel;      // caption of the date label
    QStringView offsetLabel;    // caption of the offset label; empty: the offset field is hidden
    QStringView offsetDefault;  // what the offset field gets when the kind is chosen
    bool monthlyPanel = false;
    bool variableList = true;
    QStringView tip;
    // Leaving the date field refuses a date without a year.
    bool formNeedsYear = false;
    // The file format reads the kind's line only with a year: a line without one is a comment.
    bool lineNeedsYear = false;
};

inline constexpr std::array<EntryKindInfo, EntryKindCount> EntryKinds = {{
    {u"Jährlicher Termin", u"Datum", u"", u"", false, true, u"NTipp1", false, false},
    {u"Einmaliger Termin", u"Datum", u"", u"", false, true, u"NTipp2", true, true},
    {u"Feiertag", u"Datum", u"", u"", false, true, u"NTipp3", false, false},
    {u"Projekttermin", u"Datum", u"Offset", u"+0", false, true, u"NTipp4", true, true},
    {u"Zeitraum", u"Datum", u"Dauer", u"+0", false, true, u"NTipp5", true, false},
    {u"Wiederholen", u"Datum", u"Alle", u"7", false, true, u"NTipp6", true, true},
    {u"Monatlich", u"Ab", u"", u"", true, true, u"NTipp7", true, true},
    {u"Variable anlegen", u"Datum", u"", u"", false, false, u"NTipp8", false, true},
}};

// The row of a kind index; nullptr for no kind (-1) or an index out of range.
inline const EntryKindInfo* entryKindInfo(int kind)
{
    return kind >= 0 && kind < EntryKindCount ? &EntryKinds[std::size_t(kind)] : nullptr;
}

// Items of the monthly rule's week and interval lists; the weekday list names Monday to Sunday.
inline constexpr std::array<QStringView, 5> MonthlyWeeks = {u"ersten", u"zweiten", u"dritten",
                                                            u"vierten", u"letzten"};
inline constexpr std::array<QStringView, 12> MonthlyIntervals = {
    u"Monat",   u"2. Mon.", u"3. Mon.", u"4. Mon.",  u"5. Mon.",  u"6. Mon.",
    u"7. Mon.", u"8. Mon.", u"9. Mon.", u"10. Mon.", u"11. Mon.", u"12. Mon."};

}  // namespace pindor
