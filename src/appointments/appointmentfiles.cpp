#include "appointmentfiles.h"

#include "evaluation.h"
#include "text/filelock.h"
#include "text/filewrite.h"
#include "textfile.h"

#include <QCollator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>

namespace pindor {

namespace {

const QString NewFileLineEnd = QStringLiteral("\r\n");

// A line break (or any other control character) in a name would end the load line early and
// put the rest of the name into the main file as lines of their own.
bool holdsControlCharacter(QStringView text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

}  // namespace

QString fileLabel(const QString& path)
{
    return QFileInfo(path).completeBaseName();
}

QString loadLineFor(const QString& file, const QString& programDir)
{
    return QStringLiteral("load=") + relativeToProgramDir(file, programDir) + u',' +
           fileLabel(file);
}

bool createAppointmentFile(const QString& path, const QString& firstLine, QString& error)
{
    if (holdsControlCharacter(path)) {
        error = QStringLiteral("Der Name enthält ein Steuerzeichen (etwa einen Zeilenumbruch).");
        return false;
    }
    return createNewFile(path, encodeFile(firstLine + NewFileLineEnd, TextFormat{}), error);
}

QString withFirstLine(QStringView text, const QString& line)
{
    const QString lineEnd = appointmentLineEnd(text);
    QString result;
    result.reserve(line.size() + text.size() + 2 * lineEnd.size());
    result += line;
    result += lineEnd;
    result += text;
    if (!lastLineIsClosed(text))
        result += lineEnd;
    return result;
}

bool insertFirstLine(const QString& path, const QString& line)
{
    if (holdsControlCharacter(line))
        return false;
    const FileLock lock(path);
    if (!lock.isLocked())
        return false;
    const std::optional<DecodedText> old = readTextFile(path);
    if (!old || old->halfUnitAtEnd)
        return false;
    const QString text = withFirstLine(old->text, line);
    const QByteArray bytes = encodeFile(text, formatHolding(old->format, text));
    // A file the reader would refuse could never be read again.
    return bytes.size() <= MaxAppointmentFileBytes && replaceFile(path, bytes);
}

void sortLoadedFiles(QStringList& loadedFiles, const QString& mainFile)
{
    // A collator takes a millisecond to make; a list of one file needs none.
    if (loadedFiles.size() > 1) {
        QCollator collator{QLocale(QLocale::German, QLocale::Germany)};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::stable_sort(loadedFiles.begin(), loadedFiles.end(), collator);
    }
    if (!loadedFiles.contains(mainFile, Qt::CaseInsensitive))
        loadedFiles.append(mainFile);
}

}  // namespace pindor
