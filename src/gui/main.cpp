#include "support/CommandLine.h"
#include "support/DataFolder.h"
#include "support/DisplayScale.h"
#include "gui/MenuCommands.h"
#include "gui/QtTranslation.h"
#include "gui/QtUi.h"
#include "gui/Startup.h"
#include "gui/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QScreen>

#include <cstdio>

#ifdef Q_OS_WIN
#include <io.h>
#define isatty _isatty
#define STDERR_FILENO 2
#else
#include <unistd.h>
#endif

#ifdef QUDO_TEST_HOOKS
#include <QTimer>
#endif

namespace {

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

int main(int argc, char *argv[])
{
    // Read before any window: --help and --version need no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine::Request request = CommandLine::read(arguments, QDir::currentPath());
    switch (request.kind) {
    case CommandLine::Request::Help:
    case CommandLine::Request::Version:
        print(stdout, request.text);
        return 0;
    case CommandLine::Request::BadOption:
        print(stderr, request.text);
        return CommandLine::badStatus;
    case CommandLine::Request::MissingFile:
        // Started from a terminal it says so there; from the desktop 開く's
        // box tells, in the window.
        if (isatty(STDERR_FILENO)) {
            print(stderr, request.text);
            return CommandLine::badStatus;
        }
        break;
    case CommandLine::Request::Start:
        break;
    }

    QApplication app(argc, argv);
    // Names the user's data folder of an installed program (~/.local/share/qudo).
    QCoreApplication::setApplicationName(QStringLiteral("qudo"));
    DataFolder::ofProgram().prepare();
    QtTranslation::installJapanese();
    QtUi ui;
    Ui::install(&ui);
    DisplayScale::setDpiSource([] {
        const QScreen *screen = QGuiApplication::primaryScreen();
        return screen ? DisplayScale::Dpi{screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY()}
                      : DisplayScale::Dpi{};
    });

    const auto window = Startup::showMainWindow();
    if (!window)
        return 1;
    ui.setMainWindow(window.get());
    if (!request.file.isEmpty()) {
        std::function<void()> opened;
#ifdef QUDO_TEST_HOOKS
        // The package test's way out, in its builds only: say what was opened
        // and close as the user would, which writes QUDO.ini.
        if (qEnvironmentVariableIsSet("QUDO_TEST_CLOSE_WHEN_OPEN"))
            opened = [&window] {
                print(stdout, QStringLiteral("opened %1 round %2\n")
                                  .arg(window->document().currentFile())
                                  .arg(window->document().roundNumber()));
                std::fflush(stdout);
                QTimer::singleShot(0, window.get(), &QWidget::close);
            };
#endif
        window->commands().commands().files().openPath(request.file, std::move(opened));
    }
    return app.exec();
}
