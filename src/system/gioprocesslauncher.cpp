#include "system/gioprocesslauncher.h"

#include <sys/wait.h>
#include <unistd.h>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <utility>
#include <vector>

// GLib names a struct member "signals", which Qt defines as a macro.
#pragma push_macro("signals")
#undef signals
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#pragma pop_macro("signals")

namespace pindor {

namespace {

// How often the started processes are checked for their end.
constexpr int PollIntervalMs = 250;

struct GObjectUnref {
    void operator()(gpointer object) const
    {
        if (object)
            g_object_unref(object);
    }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

struct GFree {
    void operator()(gpointer memory) const { g_free(memory); }
};
using GString = std::unique_ptr<gchar, GFree>;

// The type the desktop sees in the file, from its name and content; a file that is not there by
// its name alone.
GString contentTypeOf(const QString& path)
{
    const QByteArray local = QFile::encodeName(path);
    GObjectPtr<GFile> file(g_file_new_for_path(local.constData()));
    GObjectPtr<GFileInfo> info(g_file_query_info(file.get(), G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE,
                                                 G_FILE_QUERY_INFO_NONE, nullptr, nullptr));
    if (info && g_file_info_get_content_type(info.get()))
        return GString(g_strdup(g_file_info_get_content_type(info.get())));
    const QByteArray name = QFile::encodeName(QFileInfo(path).fileName());
    return GString(g_content_type_guess(name.constData(), nullptr, 0, nullptr));
}

GObjectPtr<GAppInfo> defaultApplication(const QString& path)
{
    const GString type = contentTypeOf(path);
    if (!type)
        return nullptr;
    return GObjectPtr<GAppInfo>(g_app_info_get_default_for_type(type.get(), FALSE));
}

// The application's program, found on the search path; empty when it is not there. It is the
// first word of the command line, read with the quoting rules of desktop entries, so a program
// path with blanks is whole.
QString programOf(GAppInfo* app)
{
    const char* commandLine = g_app_info_get_commandline(app);
    gchar** argv = nullptr;
    if (!commandLine || !g_shell_parse_argv(commandLine, nullptr, &argv, nullptr))
        return {};
    const GString found(g_find_program_in_path(argv[0]));
    g_strfreev(argv);
    return found ? QFile::decodeName(found.get()) : QString();
}

// Runs in the started process before its program: the directory the file names are relative to.
void enterWorkingDirectory(gpointer directory)
{
    if (chdir(static_cast<const char*>(directory)) != 0)
        _exit(127);
}

void rememberPid(GDesktopAppInfo*, GPid pid, gpointer result)
{
    *static_cast<qint64*>(result) = pid;
}

}  // namespace

GioProcessLauncher::GioProcessLauncher(QObject* parent) : QObject(parent)
{
    poll_.setInterval(PollIntervalMs);
    connect(&poll_, &QTimer::timeout, this, &GioProcessLauncher::pollChildren);
}

QString GioProcessLauncher::defaultApplicationFor(const QString& file)
{
    const GObjectPtr<GAppInfo> app = defaultApplication(file);
    if (!app)
        return {};
    const QString program = programOf(app.get());
    return program.isEmpty() ? QString::fromUtf8(g_app_info_get_name(app.get())) : program;
}

std::optional<qint64> GioProcessLauncher::openWithDefaultApplication(
    const QString& file, const QString& workingDirectory, EndedHandler ended)
{
    const GObjectPtr<GAppInfo> app = defaultApplication(file);
    if (!app || !G_IS_DESKTOP_APP_INFO(app.get()) || programOf(app.get()).isEmpty())
        return std::nullopt;
    auto* desktopApp = G_DESKTOP_APP_INFO(app.get());

    const QByteArray absolute = QFile::encodeName(QFileInfo(file).absoluteFilePath());
    GObjectPtr<GFile> gfile(g_file_new_for_path(absolute.constData()));
    const GString uri(g_file_get_uri(gfile.get()));
    GList uris{uri.get(), nullptr, nullptr};

    // An entry that names a directory of its own (Path=) keeps it.
    const GString ownPath(g_desktop_app_info_get_string(desktopApp, "Path"));
    QByteArray directory = QFile::encodeName(workingDirectory);
    const GSpawnChildSetupFunc setup =
        ownPath || directory.isEmpty() ? nullptr : enterWorkingDirectory;

    qint64 pid = 0;
    GError* error = nullptr;
    const gboolean launched = g_desktop_app_info_launch_uris_as_manager(
        desktopApp, &uris, nullptr, GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD),
        setup, directory.data(), rememberPid, &pid, &error);
    if (error)
        g_error_free(error);
    if (!launched)
        return std::nullopt;
    if (pid > 0) {
        running_[pid] = std::move(ended);
        poll_.start();
    }
    return pid;
}

void GioProcessLauncher::pollChildren()
{
    // Handlers run after the sweep: one may start another editor or open a message box.
    std::vector<std::pair<qint64, EndedHandler>> endedNow;
    for (auto it = running_.begin(); it != running_.end();) {
        const pid_t result = waitpid(pid_t(it->first), nullptr, WNOHANG);
        if (result == 0 || (result < 0 && errno == EINTR)) {
            ++it;
            continue;
        }
        // Ended, or no longer ours to wait for: either way it is not watched any more.
        endedNow.emplace_back(it->first, std::move(it->second));
        it = running_.erase(it);
    }
    if (running_.empty())
        poll_.stop();
    for (auto& [pid, ended] : endedNow) {
        if (ended)
            ended(pid);
    }
}

}  // namespace pindor
