#include "support/DataFolder.h"

#include "support/AtomicFileWriter.h"
#include "support/RuntimeError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString sysData = QStringLiteral("SysData");

bool holdsSysData(const QString &folder)
{
    return !folder.isEmpty() && QFileInfo(folder + u'/' + sysData).isDir();
}

// Every file below from, byte for byte, each saved whole.
bool copyFolder(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    for (const QFileInfo &entry : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + u'/' + entry.fileName();
        if (entry.isDir()) {
            if (!copyFolder(entry.filePath(), target))
                return false;
            continue;
        }
        QFile source(entry.filePath());
        if (!source.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = source.readAll();
        if (source.error() != QFileDevice::NoError)
            return false;
        try {
            AtomicFileWriter file(target);
            file.write(bytes);
            file.commit();
        } catch (const RuntimeError &) {
            return false;
        }
    }
    return true;
}

} // namespace

DataFolder::DataFolder(const Folders &folders)
{
    // An installed program's bin folder holds no SysData, its share folder
    // does: even a user who may write there (root) keeps the data apart.
    const bool shippedBeside = holdsSysData(folders.program) || !holdsSysData(folders.share);
    m_shipped = shippedBeside ? folders.program : folders.share;
    m_beside = shippedBeside && QFileInfo(folders.program).isWritable();
    m_path = m_beside ? folders.program : folders.user;
}

const DataFolder &DataFolder::ofProgram()
{
    static const DataFolder running([] {
        const QString program = QCoreApplication::applicationDirPath();
        return Folders{program, QDir::cleanPath(program + QStringLiteral("/" QUDO_SHARE_FROM_PROGRAM)),
                       QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)};
    }());
    return running;
}

bool DataFolder::prepare() const
{
    if (m_beside || holdsSysData(m_path))
        return true;
    if (!holdsSysData(m_shipped))
        return false;
    // Copied under another name and renamed at the end: a first start that
    // is cut short leaves no SysData, and the next start copies again.
    const QString copying = m_path + QStringLiteral("/.SysData.qudo-copy");
    QDir(copying).removeRecursively();
    if (copyFolder(m_shipped + u'/' + sysData, copying) && QDir().rename(copying, m_path + u'/' + sysData))
        return true;
    QDir(copying).removeRecursively();
    return false;
}
