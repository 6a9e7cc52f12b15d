#include "appointmentfiles.h"

#include "evaluation.h"
#include "textfile.h"

#include <QCollator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <algorithm>

namespace pindor {

namespace {

const QString LineEnd = QStringLiteral("\r\n");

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
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        error = file.errorString();
        return false;
    }
    const QByteArray bytes = encodeFile(firstLine + LineEnd, TextFormat{});
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        error = file.errorString();
        file.close();
        file.remove();
        return false;
    }
    return true;
}

QString withFirstLine(QStringView text, const QString& line)
{
    QString result = line + LineEnd;
    result.reserve(text.size() + line.size() + 64);
    forEachLine(text, [&result](QStringView each) {
        result += each;
        result += LineEnd;
    });
    return result;
}

bool insertFirstLine(const QString& path, const QString& line)
{
    const std::optional<DecodedText> old = readTextFile(path);
    if (!old)
        return false;
    const QString text = withFirstLine(old->text, line);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = encodeFile(text, formatHolding(old->format, text));
    if (file.write(bytes) != bytes.size())
        return false;  // the unfinished new file is thrown away
    return file.commit();
}

void sortLoadedFiles(QStringList& loadedFiles, const QString& mainFile)
{
    QCollator collator{QLocale(QLocale::German, QLocale::Germany)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(loadedFiles.begin(), loadedFiles.end(), collator);
    if (!loadedFiles.contains(mainFile, Qt::CaseInsensitive))
        loadedFiles.append(mainFile);
}

}  // namespace pindor
