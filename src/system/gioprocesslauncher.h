#pragma once

#include "system/processlauncher.h"

#include <QObject>
#include <QTimer>
#include <map>

namespace pindor {

// The desktop's default application for a file's type, as GIO finds it (mimeapps.list and the
// installed desktop entries); the started process is reaped by this object and its end reported.
class GioProcessLauncher : public QObject, public ProcessLauncher {
    Q_OBJECT

  public:
    explicit GioProcessLauncher(QObject* parent = nullptr);

    QString defaultApplicationFor(const QString& file) override;
    std::optional<qint64> openWithDefaultApplication(const QString& file,
                                                     const QString& workingDirectory,
                                                     EndedHandler ended) override;

  private:
    void pollChildren();

    std::map<qint64, EndedHandler> running_;
    QTimer poll_;
};

}  // namespace pindor
