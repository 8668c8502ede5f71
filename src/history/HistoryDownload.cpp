#include "history/HistoryDownload.h"

#include "acquisition/ResultWorkflow.h"
#include "acquisition/LoggedDownload.h"
#include "history/HistoryResults.h"
#include "support/Ui.h"
#include "support/ProgressScope.h"

#include <utility>

namespace {

const QString title = QStringLiteral(" くじ結果");

} // namespace

HistoryDownload::HistoryDownload()
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(1000);
    QObject::connect(&m_pause, &QTimer::timeout, [this] { downloadNext(); });
}

HistoryDownload::~HistoryDownload() = default;

void HistoryDownload::run(const QList<qint32> &rounds, Completion done)
{
    m_done = std::move(done);
    m_summary = Summary();
    if (rounds.isEmpty()) {
        Ui::instance().showMessage(Ui::Icon::Information, title,
                                   QStringLiteral("くじ結果のない開催回はありません。"));
        m_done(false);
        return;
    }
    if (!LoggedDownload().connection()) {
        m_summary.unreachable = true;
        m_summary.lastFailure = DownloadFailure(DownloadFailure::Kind::CannotConnect);
        tell();
        return;
    }
    m_rounds = rounds;
    m_next = 0;
    m_failuresInARow = 0;
    m_busy = std::make_unique<BusyPointer>();
    m_progress = std::make_unique<ProgressScope>(QStringLiteral("くじ結果のダウンロード中"), qint32(rounds.size()));
    m_progress->allowStop();
    // 中止 during the pause between two rounds ends the run at once.
    m_progress->setStopAction([this] {
        if (m_pause.isActive()) {
            m_pause.stop();
            downloadNext();
        }
    });
    m_workflow = std::make_unique<ResultWorkflow>();
    m_workflow->initialize();
    // The progress window tells which round is fetched; no log window per
    // round, and no box about a damaged old file or a failed save, which
    // would stop the run: how a round went is told by its file.
    m_workflow->setProgressOpen(false);
    m_workflow->setQuiet(true);
    downloadNext();
}

QString HistoryDownload::summaryText(const Summary &summary)
{
    QString text = summary.unreachable ? summary.lastFailure.underText(
                                             QStringLiteral("インターネットよりダウンロードに失敗しました。\r\n"
                                                            "サーバーに接続できないため、残りの開催回は取得していません。"))
                   : summary.stopped   ? QStringLiteral("くじ結果の一括ダウンロードを中止しました。")
                                       : QStringLiteral("くじ結果の一括ダウンロードが終わりました。");
    text += QStringLiteral("\r\n\r\nダウンロードした開催回：%1\r\n発表されていない開催回：%2\r\n失敗した開催回：%3")
                .arg(summary.downloaded)
                .arg(summary.unpublished)
                .arg(summary.failed);
    return text;
}

// 中止 pressed during a round or the pause after it ends the run here.
void HistoryDownload::downloadNext()
{
    if (m_progress->stopRequested()) {
        m_summary.stopped = true;
        end();
        return;
    }
    const qint32 round = m_rounds[m_next];
    m_progress->setMessage(u'第' + QString::number(round) + QStringLiteral("回 くじ結果をダウンロード中"));
    m_progress->setValue(qint32(m_next));
    m_workflow->getResult(round, QString(), ResultWorkflow::FromFile | ResultWorkflow::FromSite, false,
                          [this, round](bool valid) { countRound(round, valid); });
}

void HistoryDownload::countRound(qint32 round, bool valid)
{
    const bool kept = valid && HistoryResults::hasReadableFile(round);
    const bool unpublished = m_workflow->unpublished();
    if (kept)
        ++m_summary.downloaded;
    else if (unpublished)
        ++m_summary.unpublished;
    else {
        ++m_summary.failed;
        m_summary.lastFailure = m_workflow->failure();
    }
    m_failuresInARow = kept || unpublished ? 0 : m_failuresInARow + 1;
    m_progress->setValue(qint32(++m_next));
    if (m_failuresInARow >= FailuresOfDeadServer) {
        m_summary.unreachable = true;
        end();
    } else if (m_next >= m_rounds.size()) {
        end();
    } else {
        m_pause.start();
    }
}

// The progress window closes before the box tells how it went.
void HistoryDownload::end()
{
    m_pause.stop();
    m_progress->setStopAction({});
    m_progress.reset();
    m_busy.reset();
    tell();
}

void HistoryDownload::tell()
{
    Ui::instance().showMessage(m_summary.unreachable ? Ui::Icon::Warning : Ui::Icon::Information, title,
                               summaryText(m_summary));
    if (Completion done = std::exchange(m_done, {}))
        done(m_summary.downloaded > 0);
}
