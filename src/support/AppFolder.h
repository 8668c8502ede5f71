#pragma once

#include <QString>

// The application folder, against which every relative path of the program
// resolves: where SysData and UserData live (see DataFolder). Tests point it
// at a folder of their own.
namespace AppFolder {

QString path();
// Where the shipped reference files and the manual lie: beside the program,
// or an install's share folder; a test's own folder while it sets one.
QString shippedPath();
void setPath(const QString &folder);   // an empty folder restores the default

} // namespace AppFolder
