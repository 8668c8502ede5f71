#include "checkpage/ResultPaging.h"

void ResultPaging::setPage(int page)
{
    m_page = page;
    m_pageText = QString::number(page + 1) + QStringLiteral("／") + QString::number(m_lastPage + 1);
    Q_EMIT pageTextChanged(m_pageText);
    Q_EMIT pageArrowsChanged(previousEnabled(), nextEnabled());
}
