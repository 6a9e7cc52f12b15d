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
// replaced, and a path with a control character (a line break) is refused. On failure `error`
// says why and no file is left behind.
bool createAppointmentFile(const QString& path, const QString& firstLine, QString& error);

// `text` with `line` in front of its first line. The new line takes the text's own line end
// (CR LF when it has none), and so does a last line that had none; every other byte stays.
QString withFirstLine(QStringView text, const QString& line);

// Rewrites the file with `line` as its new first line (see withFirstLine), under the file's
// lock, in the file's own encoding with its byte-order mark; a Windows-1252 file that cannot
// hold the line becomes UTF-8 as a whole. The old file is replaced only once the new one is
// complete on the disk (see replaceFile). False, with the file unchanged, when it cannot be
// locked, read or written, when the line holds a control character, when the file is a UTF-16
// file out of step (an odd number of bytes), or when it would grow larger than the reader reads.
bool insertFirstLine(const QString& path, const QString& line);

// The files of the last evaluation as the editor menu and the entry form list them: sorted
// without regard to letter case (German rules), and the main file (relative to the program's
// directory) added at the end when the evaluation did not list it, e.g. because it is missing.
void sortLoadedFiles(QStringList& loadedFiles, const QString& mainFile);

}  // namespace pindor
