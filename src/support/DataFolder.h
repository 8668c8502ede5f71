#pragma once

#include <QString>

// Where the program's files live. A program in a folder its user may write
// to (the build tree, an unpacked copy, an install for one user) keeps
// SysData and UserData beside itself, where they were shipped. An installed
// one keeps them in the user's own data folder: its folder belongs to the
// system, or it is the bin folder of an install whose shipped files lie in
// <prefix>/share/qudo. The shipped SysData is copied there at the first start.
class DataFolder
{
public:
    struct Folders
    {
        QString program;   // the executable's folder
        QString share;     // an install's shipped files (<prefix>/share/qudo)
        QString user;      // the user's own data folder
    };

    explicit DataFolder(const Folders &folders);
    // The running program's: its executable's folder, the share folder of an
    // install beside its bin folder, and the user's AppDataLocation.
    static const DataFolder &ofProgram();

    bool besideProgram() const { return m_beside; }
    // Where SysData and UserData live.
    const QString &path() const { return m_path; }
    // Where the shipped SysData and the manual lie.
    const QString &shippedPath() const { return m_shipped; }

    // The first start in the user's folder copies the shipped SysData there,
    // whole or not at all; later starts copy nothing, so that what the user or
    // the team-name update changed, or removed, stays so. False when the
    // copy could not be made (the start-up check then names what is missing).
    bool prepare() const;

private:
    QString m_path;
    QString m_shipped;
    bool m_beside = true;
};
