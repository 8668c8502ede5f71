#include "app/HeldRounds.h"

#include "singles/SinglesCsvFile.h"
#include "support/PathRules.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace HeldRounds {

namespace {

qint32 latestRoundFile(const QString &folder, const QString &prefix)
{
    static const QRegularExpression roundOfName(QStringLiteral("^big_[a-z]+_(\\d+)(_[A-Za-z])?\\.xml$"));
    qint32 latest = 0;
    const QStringList names = QDir(PathRules::toNativePath(folder)).entryList({prefix + u'*'}, QDir::Files);
    for (const QString &name : names) {
        if (const QRegularExpressionMatch match = roundOfName.match(name); match.hasMatch())
            latest = std::max(latest, match.captured(1).toInt());
    }
    return latest;
}

qint32 latestSinglesFile(const QString &userFolder)
{
    qint32 latest = 0;
    const QStringList names =
        QDir(PathRules::toNativePath(userFolder)).entryList({QStringLiteral("A-*.csv")}, QDir::Files);
    for (const QString &name : names)
        latest = std::max(latest, SinglesCsvFile::readRoundNumber(name));
    return latest;
}

} // namespace

qint32 latest(const QString &appFolder, const QString &userFolder)
{
    const QString sysData = appFolder + QStringLiteral("\\SysData\\");
    return std::max({latestRoundFile(sysData + QStringLiteral("BIG_Schedule"), QStringLiteral("big_schedule_")),
                     latestRoundFile(sysData + QStringLiteral("BIG_Vote"), QStringLiteral("big_vote_")),
                     latestRoundFile(sysData + QStringLiteral("BIG_Result"), QStringLiteral("big_result_")),
                     latestSinglesFile(userFolder)});
}

} // namespace HeldRounds
