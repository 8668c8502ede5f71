#include "support/CommandLine.h"

#include "support/AppInfo.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace CommandLine {

namespace {

const QString program = QStringLiteral("qudo");

// What QGuiApplication and QApplication take from the command line themselves.
void acceptQtOptions(QCommandLineParser &parser)
{
    for (const char *name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                             "qwindowicon", "qwindowtitle", "style", "stylesheet", "session", "display", "geometry",
                             "title", "icon", "name", "qmljsdebugger"}) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The parser's help names the program as it was started, or not at all
// before the application exists: it is always "qudo" here.
QString helpText(const QCommandLineParser &parser)
{
    QString text = parser.helpText();
    const qsizetype lineEnd = text.indexOf(u'\n');
    return QStringLiteral("Usage: ") + program + QStringLiteral(" [options] [file]") + text.mid(lineEnd);
}

Request refused(QString why)
{
    if (!why.endsWith(u'.'))
        why += u'.';
    return {Request::BadOption, QString(), program + QStringLiteral(": ") + why + QStringLiteral(" See qudo --help.\n")};
}

} // namespace

Request read(const QStringList &arguments, const QString &workingFolder)
{
    QCommandLineParser parser;
    // Qt's own options are written with one dash, as words.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral("QUDO checks BIG singles against the official round data."));
    // Not addHelpOption(): its --help-all lists Qt's options, which need the
    // application that --help must not wait for.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                                  QStringLiteral("Displays this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A singles file (CSV) to open at start."),
                                 QStringLiteral("[file]"));
    acceptQtOptions(parser);

    if (!parser.parse(arguments))
        return refused(parser.errorText());
    if (parser.isSet(help))
        return {Request::Help, QString(), helpText(parser)};
    if (parser.isSet(version))
        return {Request::Version, QString(), AppInfo::title() + u' ' + AppInfo::getVersionString() + u'\n'};
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return refused(QStringLiteral("one file at most, %1 given").arg(files.size()));
    if (files.isEmpty())
        return {};
    const QFileInfo file(QDir(workingFolder), files.first());
    if (!file.isFile())
        return {Request::MissingFile, file.absoluteFilePath(),
                program + QStringLiteral(": no such file: ") + QDir::toNativeSeparators(file.absoluteFilePath())
                    + u'\n'};
    return {Request::Start, file.absoluteFilePath(), QString()};
}

} // namespace CommandLine
