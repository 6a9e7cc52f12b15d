#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace pindor {

// The label a load line gives a file's entries: its name without folder and without its last
// extension ("/daten/Messe.ini" -> "Messe").
QString fileLabel(const QString& path);

// The line that links `file` into a main file: "load=" + its path relative to the program's
// directory + "," + its label.
QString loadLineFor(const QString& file, const QString& programDir);

// Creates `path` as a new UTF-8 file holding `firstLine` and CR LF. An existing file is never
// replaced. On failure `error` says why (the system's words) and no file is left behind.
bool createAppointmentFile(const QString& path, const QString& firstLine, QString& error);

// `text` with `line` in front of its first line; every line, the last one included, ends with
// CR LF, whatever it ended with before.
QString withFirstLine(QStringView text, const QString& line);

// Rewrites the file with `line` as its new first line (see withFirstLine), in the file's own
// encoding with its byte-order mark; a Windows-1252 file that cannot hold the line becomes UTF-8
// as a whole. The old file is replaced only once the new one is complete. False when the file
// cannot be read or written; it is then unchanged.
bool insertFirstLine(const QString& path, const QString& line);

// The files of the last evaluation as the editor menu and the entry form list them: sorted
// without regard to letter case (German rules), and the main file (relative to the program's
// directory) added at the end when the evaluation did not list it, e.g. because it is missing.
void sortLoadedFiles(QStringList& loadedFiles, const QString& mainFile);

}  // namespace pindor
