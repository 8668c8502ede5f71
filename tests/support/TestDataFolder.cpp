#include "common/TestFiles.h"
#include "support/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Which folder holds the data, beside the program or the user's own, and the
// copy of the shipped SysData into the user's folder at the first start.
class TestDataFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void folderChosen_data();
    void folderChosen();
    void firstStartCopiesShippedFiles();
    void laterStartsCopyNothing();
    void startCutShortCopiesAgain();
    void besideProgramCopiesNothing();
    void nothingShippedCopiesNothing();
};

namespace {

const QStringList shippedFiles{"TeamName.dat", "TeamName1.dat", "TeamName2.dat", "J1J2.dat"};

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A program folder, an install's share folder and a user's folder, in a
// temporary folder; the shipped SysData holds a file of its own bytes per name.
struct Install
{
    QTemporaryDir root;
    QString program = root.filePath(QStringLiteral("prefix/bin"));
    QString share = root.filePath(QStringLiteral("prefix/share/qudo"));
    QString user = root.filePath(QStringLiteral("home/.local/share/qudo"));

    static QByteArray shippedBytes(const QString &name) { return "shipped " + name.toLatin1() + "\r\n"; }

    void ship(const QString &folder) const
    {
        for (const QString &name : shippedFiles)
            writeFile(folder + QStringLiteral("/SysData/") + name, shippedBytes(name));
    }

    DataFolder data() const { return DataFolder({program, share, user}); }
    QString userFile(const QString &name) const { return user + QStringLiteral("/SysData/") + name; }

    ~Install() { QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }
};

} // namespace

void TestDataFolder::folderChosen_data()
{
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("sysDataBeside");
    QTest::addColumn<bool>("installedShare");
    QTest::addColumn<bool>("beside");
    QTest::addColumn<bool>("shippedBeside");

    QTest::newRow("own copy or build tree") << true << true << false << true << true;
    QTest::newRow("read-only copy") << false << true << false << false << true;
    QTest::newRow("installed for the system") << false << false << true << false << false;
    QTest::newRow("installed, bin folder writable (root)") << true << false << true << false << false;
    QTest::newRow("own copy beside an install") << true << true << true << true << true;
    QTest::newRow("own copy without SysData") << true << false << false << true << true;
}

void TestDataFolder::folderChosen()
{
    QFETCH(bool, writable);
    QFETCH(bool, sysDataBeside);
    QFETCH(bool, installedShare);
    Install install;
    QVERIFY(QDir().mkpath(install.program));
    if (sysDataBeside)
        install.ship(install.program);
    if (installedShare)
        install.ship(install.share);
    if (!writable) {
        if (TestFiles::ignoresFilePermissions())
            QSKIP("root may write to any folder; the package test starts the installed program as a user");
        QVERIFY(QFile::setPermissions(install.program, QFile::ReadOwner | QFile::ExeOwner));
    }

    const DataFolder data = install.data();
    QFETCH(bool, beside);
    QFETCH(bool, shippedBeside);
    QCOMPARE(data.besideProgram(), beside);
    QCOMPARE(data.path(), beside ? install.program : install.user);
    QCOMPARE(data.shippedPath(), shippedBeside ? install.program : install.share);
}

void TestDataFolder::firstStartCopiesShippedFiles()
{
    Install install;
    QVERIFY(QDir().mkpath(install.program));
    install.ship(install.share);
    const DataFolder data = install.data();
    QVERIFY(!data.besideProgram());
    QVERIFY(!QFileInfo::exists(install.user));

    QVERIFY(data.prepare());
    QStringList copied = QDir(install.user + QStringLiteral("/SysData")).entryList(QDir::Files);
    QStringList expected = shippedFiles;
    copied.sort();
    expected.sort();
    QCOMPARE(copied, expected);
    for (const QString &name : shippedFiles)
        QCOMPARE(readFile(install.userFile(name)), Install::shippedBytes(name));
    // The copies are the user's own: the team-name update replaces them there.
    QVERIFY(QFileInfo(install.userFile(QStringLiteral("TeamName2.dat"))).isWritable());
    QCOMPARE(QDir(install.user).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"SysData"});
    QVERIFY(!QFileInfo::exists(install.program + QStringLiteral("/SysData")));
}

void TestDataFolder::laterStartsCopyNothing()
{
    Install install;
    QVERIFY(QDir().mkpath(install.program));
    install.ship(install.share);
    QVERIFY(install.data().prepare());

    // An update replaced one file, the user removed another, and a newer
    // install ships a third anew: the next start leaves all three as they are.
    writeFile(install.userFile(QStringLiteral("TeamName2.dat")), "updated\r\n");
    QVERIFY(QFile::remove(install.userFile(QStringLiteral("TeamName.dat"))));
    writeFile(install.share + QStringLiteral("/SysData/J1J2.dat"), "newer\r\n");
    QVERIFY(install.data().prepare());
    QCOMPARE(readFile(install.userFile(QStringLiteral("TeamName2.dat"))), QByteArray("updated\r\n"));
    QVERIFY(!QFileInfo::exists(install.userFile(QStringLiteral("TeamName.dat"))));
    QCOMPARE(readFile(install.userFile(QStringLiteral("J1J2.dat"))), Install::shippedBytes(QStringLiteral("J1J2.dat")));
}

void TestDataFolder::startCutShortCopiesAgain()
{
    Install install;
    QVERIFY(QDir().mkpath(install.program));
    install.ship(install.share);
    // What a first start killed while copying left behind.
    writeFile(install.user + QStringLiteral("/.SysData.qudo-copy/TeamName.dat"), "half");

    QVERIFY(install.data().prepare());
    for (const QString &name : shippedFiles)
        QCOMPARE(readFile(install.userFile(name)), Install::shippedBytes(name));
    QVERIFY(!QFileInfo::exists(install.user + QStringLiteral("/.SysData.qudo-copy")));
}

void TestDataFolder::besideProgramCopiesNothing()
{
    Install install;
    install.ship(install.program);
    const DataFolder data = install.data();
    QVERIFY(data.besideProgram());
    QVERIFY(data.prepare());
    QVERIFY(!QFileInfo::exists(install.user));
}

// The shipped SysData is gone (the package was removed while the program
// was being started): no folder is made, and the start-up check reports the
// missing SysData as it does beside the program.
void TestDataFolder::nothingShippedCopiesNothing()
{
    Install install;
    QVERIFY(QDir().mkpath(install.program));
    install.ship(install.share);
    const DataFolder data = install.data();
    QVERIFY(QDir(install.share + QStringLiteral("/SysData")).removeRecursively());
    QVERIFY(!data.besideProgram());
    QVERIFY(!data.prepare());
    QVERIFY(!QFileInfo::exists(install.user));
}

QTEST_GUILESS_MAIN(TestDataFolder)
#include "TestDataFolder.moc"
