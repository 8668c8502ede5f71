#include "support/AppFolder.h"

#include "support/DataFolder.h"

namespace AppFolder {

namespace {
QString s_override;
}

QString path()
{
    return s_override.isEmpty() ? DataFolder::ofProgram().path() : s_override;
}

QString shippedPath()
{
    return s_override.isEmpty() ? DataFolder::ofProgram().shippedPath() : s_override;
}

void setPath(const QString &folder)
{
    s_override = folder;
}

} // namespace AppFolder
