#pragma once

#include <QString>
#include <QtGlobal>

// The rounds the program holds something of: round files downloaded into
// SysData and singles files in the user's folder. A first start (no state
// file) proposes the latest of them instead of 第1回.
namespace HeldRounds {

// The highest round of a round file (big_schedule_1478.xml, big_vote_…,
// big_result_…, with or without a group) in the program's folder, or of a
// singles file (A-1478.csv) in userFolder; 0 when there is none. Both
// folders in the program's path form.
qint32 latest(const QString &appFolder, const QString &userFolder);

} // namespace HeldRounds
