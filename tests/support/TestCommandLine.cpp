#include "support/AppInfo.h"
#include "support/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// qudo [options] [FILE]: what each command line asks for.
class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void read_data();
    void read();
};

Q_DECLARE_METATYPE(CommandLine::Request::Kind)

void TestCommandLine::read_data()
{
    using Request = CommandLine::Request;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Request::Kind>("kind");
    QTest::addColumn<QString>("file");   // below the working folder, "" for none
    QTest::addColumn<QString>("text");   // a line the text holds

    QTest::newRow("nothing") << QStringList{} << Request::Start << QString() << QString();
    QTest::newRow("a file") << QStringList{"A-1478.csv"} << Request::Start << "A-1478.csv" << QString();
    QTest::newRow("a file in a folder") << QStringList{"lists/A-1478.csv"} << Request::Start << "lists/A-1478.csv"
                                        << QString();
    QTest::newRow("a file after Qt's options")
        << QStringList{"-platform", "offscreen", "-reverse", "--style=fusion", "A-1478.csv"} << Request::Start
        << "A-1478.csv" << QString();
    QTest::newRow("a file named like an option") << QStringList{"--", "-1478.csv"} << Request::Start << "-1478.csv"
                                                 << QString();
    QTest::newRow("--help") << QStringList{"--help"} << Request::Help << QString() << "Usage: qudo [options] [file]";
    QTest::newRow("-h with a file") << QStringList{"A-1478.csv", "-h"} << Request::Help << QString()
                                    << "  -v, --version";
    QTest::newRow("-?") << QStringList{"-?"} << Request::Help << QString() << "  -h, --help, -?  Displays this help.";
    QTest::newRow("--help-all is not ours") << QStringList{"--help-all"} << Request::BadOption << QString()
                                            << "qudo: Unknown option 'help-all'. See qudo --help.";
    const QString version = QStringLiteral("QUDO ") + AppInfo::getVersionString() + u'\n';
    QTest::newRow("--version") << QStringList{"--version"} << Request::Version << QString() << version;
    QTest::newRow("-v") << QStringList{"-v"} << Request::Version << QString() << version;
    QTest::newRow("unknown option") << QStringList{"--open", "A-1478.csv"} << Request::BadOption << QString()
                                    << "qudo: Unknown option 'open'. See qudo --help.";
    QTest::newRow("unknown option beside --help") << QStringList{"--help", "-x"} << Request::BadOption << QString()
                                                  << "qudo: Unknown option 'x'. See qudo --help.";
    QTest::newRow("Qt's option without its value") << QStringList{"-platform"} << Request::BadOption << QString()
                                                   << "qudo: Missing value after '-platform'. See qudo --help.";
    QTest::newRow("two files") << QStringList{"A-1478.csv", "A-1479.csv"} << Request::BadOption << QString()
                               << "qudo: one file at most, 2 given. See qudo --help.";
    QTest::newRow("missing file") << QStringList{"A-1477.csv"} << Request::MissingFile << "A-1477.csv"
                                  << "qudo: no such file: ";
    QTest::newRow("a folder") << QStringList{"lists"} << Request::MissingFile << "lists" << "qudo: no such file: ";
}

void TestCommandLine::read()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Request::Kind, kind);
    QFETCH(QString, file);
    QFETCH(QString, text);
    QTemporaryDir working;
    QVERIFY(QDir(working.path()).mkpath(QStringLiteral("lists")));
    for (const char *name : {"A-1478.csv", "A-1479.csv", "-1478.csv", "lists/A-1478.csv"}) {
        QFile made(working.filePath(QLatin1String(name)));
        QVERIFY(made.open(QIODevice::WriteOnly));
    }

    const CommandLine::Request request = CommandLine::read(QStringList{"/usr/bin/qudo"} + arguments, working.path());
    QCOMPARE(request.kind, kind);
    QCOMPARE(request.file, file.isEmpty() ? QString() : working.filePath(file));
    if (text.isEmpty()) {
        QCOMPARE(request.text, QString());
    } else {
        QVERIFY2(request.text.contains(text), qPrintable(request.text));
        QVERIFY(request.text.endsWith(u'\n'));
    }
    if (kind == CommandLine::Request::MissingFile)
        QVERIFY(request.text.contains(QDir::toNativeSeparators(working.filePath(file))));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "TestCommandLine.moc"
