/*
 * Keeps the program's texts in a constexpr table of id, kind and text, found by a linear search on
 * the id. messageText and messageKind each do their own lookup and fall back to an empty text and
 * Error for an unknown id. RCFiller turns stored backslash-n pairs into LF CR and fills %s
 * placeholders in a single left-to-right pass. loadMessage chains lookup and filling,
 * catalogueMessage bundles id, kind and filled text, and showMessage hands that result to a
 * MessageBoxes. flattenMessage turns such a filled text back into one line.
 */
#include "messages.h"

#include <array>

namespace pindor {

namespace {

// The views point into string literals with static storage, so the constexpr table holds no copies
// and needs no construction at run time.
struct Message {
    // Matched exactly and case-sensitively by findMessage.
    QStringView id;
    MessageKind kind;
    QStringView text;  // "\\n" is the stored backslash-n, turned into a line break on display
};

using enum MessageKind;

// Every text the program shows by identifier. Texts that are only captions, status lines or
// hints are filed as Information.
constexpr std::array Catalogue = {
    // Settings and configuration tab
    Message{u"ErrNoSun", Error,
            u"Mit den gegebenen Koordinaten kann keine  Berechnung\\nder Sonnenstände/Mondphasen "
            u"durchgeführt werden.\\n\\nBitte prüfen Sie die eingegebenen Koordinaten!"},
    Message{u"ErrFile", Error, u"Die Termindatei wurde nicht gefunden!"},
    Message{u"HXNoKF", Warning,
            u"Vorsicht!\\n\\nSie können den Konfigurationsreiter im Programm\\nnicht mehr "
            u"aktivieren!\\n\\nSie müssen dafür den Parameter \"ConfigHidden\" \\nmanuell aus der "
            u"Konfiguration (PDRStart.ini) löschen!"},
    Message{u"HLookup", Information, u"Anzeigebereich ± %s"},
    Message{u"ErrSichern", Error,
            u"Die Einstellungen wurden nicht gespeichert:\\n%s\\n\\n%s\\n\\nDie eingegebenen "
            u"Werte stehen weiter im Reiter; Sie können es noch einmal versuchen."},
    Message{u"ErrFeld", Error,
            u"Diese Eingaben wurden nicht gespeichert:\\n\\n%s\\n\\nEs gelten weiter die zuvor "
            u"gespeicherten Werte."},

    // Window, status bar and evaluation
    Message{u"HXSortieren", Information, u"Pindor sucht und sortiert..."},
    Message{u"NichtGefunden", Information, u"%s wurde nicht gefunden!"},
    Message{u"ErrPFile", Error,
            u"Die im Parameter\\n%s\\nangegebene Datei wurde nicht gefunden.\\nBitte korrigieren "
            u"Sie den Eintrag.\\n\\n(Ein Rechtsklick auf die Terminliste im Reiter "
            u"\u201eVorschau\u201c\\nöffnet die Datei mit dem Eintrag.)"},
    Message{u"ErrRFile", Error, u"Die Termindatei\\n%s\\nkonnte nicht gelesen werden."},
    Message{u"ErrTiefe", Error,
            u"Die Termindatei\\n%s\\nwurde nicht gelesen: mehr als %s Dateien sind\\nmit "
            u"LOAD= ineinander geladen."},
    Message{u"ErrZuviele", Warning,
            u"Die Termindateien ergeben mehr als %s Termine.\\nNicht alle Termine werden "
            u"angezeigt.\\n\\nBitte prüfen Sie lange Zeiträume und Wiederholungen\\noder "
            u"verkleinern Sie die Vor-/Rückschau."},
    Message{u"Sommeranfang", Information, u"Anfang Sommerzeit"},
    Message{u"Sommerende", Information, u"Ende Sommerzeit"},

    // Preview tree and its captions
    Message{u"THeute", Information, u"Heute:"},
    Message{u"TMorgen", Information, u"> Morgen:"},
    Message{u"TUMorgen", Information, u">> Übermorgen:"},
    Message{u"HXDateFormat", Information, u"dddd, dd. mmmm yyyy"},
    Message{u"HXHeute", Information, u"Heute, %s:"},
    Message{u"HXStart", Information, u"Start: %s"},
    Message{u"TermineKeine", Information, u"Keine Termine vom %s bis %s ( %s Tage)"},
    Message{u"TermineEiner", Information, u"Ein Termin vom %s bis %s ( %s Tage)"},
    Message{u"TermineMehr", Information, u"%s Termine vom %s bis %s ( %s Tage)"},
    Message{u"TermineMorgen", Information, u"Keine Termine bis morgen!"},
    Message{u"TermineEinzel", Information, u"Ein Termin bis morgen!"},
    Message{u"TermineTag", Information, u"%s Termine bis morgen"},

    // Sun and moon panel
    Message{u"HRestTag", Information, u"Vom gewählten Tag sind es noch %s Tage bis zum Jahresende"},
    Message{u"HJahrestag", Information, u"Der gewählte Tag ist der %s.te im Jahr"},

    // New-appointment form: labels and tips
    Message{u"Datum", Information, u"Datum"},
    Message{u"Offset", Information, u"Offset:"},
    Message{u"Dauer", Information, u"Dauer:"},
    Message{u"Alle", Information, u"Alle:"},
    Message{u"Ab", Information, u"ab dem"},
    Message{u"NTipp1", Information,
            u"Datum mit Jahreszahl hängt Jahres-Berechnung an, xxxx zeigt nur Text."},
    Message{u"NTipp2", Information, u"Der Text wird am gewählten Datum angezeigt."},
    Message{u"NTipp3", Information,
            u"Mit Jahreszahl wird ein Feiertag einmal eingefügt; mit xxxx jedes Jahr."},
    Message{u"NTipp4", Information,
            u"Vom Datum wird der »Offset n« ermittelt (auch negativ möglich)."},
    Message{u"NTipp5", Information,
            u"»Ab« Datum (postive Dauer) oder  »bis« Datum (negative Dauer) »Dauer« Anzahl Tage "
            u"eintragen"},
    Message{u"NTipp6", Information, u"Ab Datum  »alle« x Tage ein Ereignis eintragen"},
    Message{u"NTipp7", Information, u"Ab Datum jeden x-ten Tag im n-ten Monat."},
    Message{u"NTipp8", Information,
            u"Neue Variable definieren: »Datum « ist der Termin, »Text« der Name. »,1«  am "
            u"Namensende blendet den Variablennamen in die Liste ein."},

    // New-appointment form and writer: checks and results
    Message{u"ErrFDatum", Error, u"Der Termintyp erfordert ein vollständiges Datum!"},
    Message{u"ErrDText", Error, u"Gültiges Datum erforderlich!"},
    Message{u"ErrZeitangabe", Error, u"Fehlerhafte Zeitangabe"},
    Message{u"ErrMText", Error, u"Gültiger Meldungstext erforderlich!"},
    Message{u"ErrVar", Error,
            u"Eine neue Variable kann nicht von einer vorhandenen abhängig sein.\\nBitte legen "
            u"Sie für die neue Variable ein eindeutiges Datum fest."},
    Message{u"ErrOffset", Error, u"Gültiger Terminoffset erforderlich!"},
    Message{u"ErrNoZero", Error,
            u"Eine \"nullfache\" Wiederholung ist sinnlos.\\nBitte korrigieren Sie das "
            u"entsprechend."},
    Message{u"ErrAEdit", Error, u"Der Termin konnte nicht eingefügt werden!"},
    Message{u"EdTermin", Information, u"Neuen Termin einfügen..."},
    Message{u"ErrGroesse", Error,
            u"Der Termin wurde nicht eingefügt:\\nDie Termindatei «%s»\\nwürde größer als %s MB "
            u"und könnte dann nicht mehr gelesen werden."},
    Message{u"ErrZeichen", Error,
            u"Das Zeichen »%s« kann in der Termindatei (%s) nicht gespeichert werden.\\nBitte "
            u"ändern Sie den Text."},

    // Appointment file management
    Message{u"TerminDatei", Information, u"Termindatei für Pindor"},
    Message{u"ErrFileName", Error,
            u"Die Datei «%s»\\nexistiert bereits. Bitte wählen Sie einen anderen Namen\\noder "
            u"ein anderes Verzeichnis."},
    Message{u"ErrUpdLoad", Error, u"Der Load-Befehl konnte in\\n«%s»\\nnicht eingefügt werden."},
    Message{u"ErrNewFile", Error, u"Die Datei «%s»\\nkonnte nicht angelegt werden:\\n%s"},
    Message{u"EdInfo", Information, u"Termindatei wird mit %s bearbeitet."},
    Message{u"ErrEdit", Error, u"Termine werden bereits bearbeitet!"},
    Message{u"ErrEditNo", Error, u"Es konnte kein Editor gestartet werden!"},

    // iCalendar export
    Message{u"ErrIcsFile", Error,
            u"Die iCalendar-Datei «%s»\\nkonnte nicht geschrieben werden:\\n%s"},
    Message{u"HXIcsExport", Information, u"iCalendar-Datei geschrieben: %s, %s Termine"},
    Message{u"HXIcsExportEiner", Information, u"iCalendar-Datei geschrieben: %s, ein Termin"},

    // Printing and PDF
    Message{u"ErrPdfFile", Error, u"Die PDF-Datei «%s»\\nkonnte nicht geschrieben werden:\\n%s"},
    Message{u"HXPdfExport", Information, u"PDF-Datei geschrieben: %s"},

    // Autostart and shortcuts
    Message{u"LAutoOK", Information,
            u"Um den Eintrag zu entfernen, einfach die Funktion\\nnoch einmal aufrufen, dann wird "
            u"der Autostart gelöscht."},
    Message{u"LAutoDel", Information,
            u"Das Programm war bereits im Autostart eingetragen.\\nDer Eintrag wurde "
            u"entfernt.\\n\\nZum Neueintrag bzw. Ändern bitte noch einmal die\\nFunktion "
            u"aufrufen, ansonsten haben Sie den Eintrag\\nerfolgreich gelöscht!"},
    Message{u"LAutoFail", Error,
            u"Der Eintrag ist bereits vorhanden, kann aber nicht\\nentfernt "
            u"werden.\\n\\nWomöglich verfügen Sie nicht über die erforderlichen Rechte."},
    Message{u"LAutoNo", Error,
            u"Eintrag als Autostart-Programm gescheitert.\\n\\nWomöglich verfügen Sie nicht über "
            u"die erforderlichen Rechte."},
    Message{u"LPYes", Information,
            u"Der Programmlink wurde erzeugt.\\nLöschen durch erneuten Aufruf der Funktion."},
    Message{u"LPNo", Error,
            u"Der Programmlink konnte nicht erzeugt werden.\\n\\nWechseln Sie bitte den Status "
            u"von \"nur aktueller Benutzer\"\\nund versuchen Sie es noch einmal.\\nEvtl. fehlen "
            u"Ihnen die nötigen Rechte zum Einrichten."},
    Message{u"LDel", Information,
            u"Der Programmlink war schon vorhanden und wurde deshalb gelöscht.\\nNeuanlegen "
            u"durch erneuten Aufruf der Funktion."},
    Message{u"LNoDel", Error,
            u"Der Programmlink konnte nicht gelöscht werden.\\nWomöglich verfügen Sie nicht über "
            u"die erforderlichen Rechte."},

    // Help
    Message{u"help", Information, u"help_GE"},
    Message{u"ErrNoHelp", Information,
            u"Das Hilfesystem enthält für Ihre Anfrage keine speziellen Hinweise.\\nWomöglich "
            u"können Sie mit der Wortsuche dennoch fündig werden."},
};

const Message* findMessage(QStringView id)
{
    // A linear search over the table; the first entry with the id wins, so a later duplicate id
    // would never be found.
    for (const Message& message : Catalogue) {
        if (message.id == id)
            return &message;
    }
    return nullptr;
}

}  // namespace

QString messageText(QStringView id)
{
    const Message* message = findMessage(id);
    // toString copies the literal into a QString; an unknown id gives a null QString.
    return message ? message->text.toString() : QString();
}

MessageKind messageKind(QStringView id)
{
    const Message* message = findMessage(id);
    // An unknown id is shown as an error, which matches the empty text messageText gives it.
    return message ? message->kind : MessageKind::Error;
}

QString RCFiller(const QString& text, const QStringList& args)
{
    QString lineBroken = text;
    // In C++ source "\\n" is the two characters backslash and n. Each pair becomes LF then CR, so
    // "A\\nB" gives "A\n\rB". This runs before the placeholders are filled, so arguments keep any
    // backslash-n of their own.
    lineBroken.replace(QStringLiteral("\\n"), QStringLiteral("\n\r"));

    // Fill the placeholders in one pass, so an argument that itself holds "%s" stays as it is;
    // "%%" is a percent sign, as in printf.
    QString result;
    // The output is usually about as long as the input, so this reserve covers most of the
    // appends.
    result.reserve(lineBroken.size());
    // next counts every %s seen, even those beyond the last argument, so placeholders stay matched
    // to arguments by position.
    qsizetype next = 0;
    for (qsizetype i = 0; i < lineBroken.size(); ++i) {
        // Past the end, following is a null QChar, so a lone "%" at the very end is copied as it
        // is.
        const QChar following = i + 1 < lineBroken.size() ? lineBroken[i + 1] : QChar();
        // With "%s Termine vom %s" and the arguments "3" and "1.1." the result is "3 Termine vom
        // 1.1."; with only "3" it is "3 Termine vom ".
        if (lineBroken[i] == u'%' && following == u's') {
            if (next < args.size())
                result += args[next];  // a missing argument shows nothing
            ++next;
            // Skips the "s" so that it is not copied as text.
            ++i;
        } else if (lineBroken[i] == u'%' && following == u'%') {
            result += u'%';
            ++i;
        } else {
            // Any other character, including a "%" before something other than "s" or "%", is
            // copied unchanged.
            result += lineBroken[i];
        }
    }
    return result;
}

QString loadMessage(QStringView id, const QStringList& args)
{
    return RCFiller(messageText(id), args);
}

QString flattenMessage(const QString& text)
{
    QString flat = text;
    // The LF CR pair is replaced first, so each stored line break becomes one blank instead of
    // two; the next two steps catch single LF or CR characters that came in through arguments.
    flat.replace(QStringLiteral("\n\r"), QStringLiteral(" "));
    flat.replace(u'\n', u' ');
    flat.replace(u'\r', u' ');
    return flat;
}

CatalogueMessage catalogueMessage(QStringView id, const QStringList& args)
{
    // The id is copied into the result; kind and text each look the id up again.
    return CatalogueMessage{id.toString(), messageKind(id), loadMessage(id, args)};
}

void showMessage(MessageBoxes& boxes, QStringView id, const QStringList& args)
{
    const CatalogueMessage shown = catalogueMessage(id, args);
    // The kind chooses the box the text is shown in.
    boxes.show(shown.kind, shown.text);
}

}  // namespace pindor
