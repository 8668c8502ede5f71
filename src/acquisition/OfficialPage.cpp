#include "acquisition/OfficialPage.h"

namespace {

constexpr quint8 utf8Code = 8;

} // namespace

void OfficialPage::fetchLines(qint32 roundNumber, const QString &what, const QString &url, Completion done)
{
    m_html.setProgressDialogMessage(u'第' + QString::number(roundNumber) + QStringLiteral("回 ") + what
                                    + QStringLiteral("取得中 (オフィシャル)"));
    m_lines.clear();
    m_html.getHttp(url, QString(), utf8Code, [this, done = std::move(done)](bool fetched) {
        m_failure = m_html.winInet().failure();
        if (fetched)
            takeLines();
        done(!m_lines.isEmpty());
    });
}

void OfficialPage::takeLines()
{
    // A server in trouble answers with a page of its own, not the round's.
    const int status = m_html.winInet().statusCode();
    if (status >= 500) {
        m_html.addLogLine(QStringLiteral("サーバーの異常のため読み込みません (HTTP ") + QString::number(status) + u')');
        return;
    }
    m_html.getTextData(m_lines);
}
