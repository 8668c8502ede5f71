#pragma once

#include "app/RequestPause.h"
#include "support/Completion.h"

#include <QString>

#include <array>
#include <memory>

class BusyPointer;
class MainDocument;

// まとめてダウンロード: the round's 開催情報, then its 投票状況, then its
// くじ結果, through the round's own downloads (same rules, same files), with
// one question before them all (when the user wants to be asked) and none per
// download, a pause between two requests, and one box at the end that tells
// how each went. What the round holds already is not asked for again.
class DownloadAll
{
public:
    enum class Outcome {
        Downloaded,
        DownloadedNotKept,   // a vote status taken during sales: shown, not kept
        AlreadyThere,
        Unpublished,
        NotHeld,
        Failed,
        Stopped,             // 中止 in the connection log, or not reached after it
    };
    struct Item
    {
        Outcome outcome = Outcome::Stopped;
        QString reason;   // of a failure, in a few words
    };
    static constexpr int KindCount = 3;
    using Items = std::array<Item, KindCount>;

    explicit DownloadAll(MainDocument &document);
    ~DownloadAll();
    DownloadAll(const DownloadAll &) = delete;
    DownloadAll &operator=(const DownloadAll &) = delete;

    RequestPause &pause() { return m_pause; }

    // done(true) when something was downloaded. Refused (done(false) at
    // once) while the document is busy; without a round, the box that asks
    // for one.
    void start(Completion done = {});
    // How the last run went, kind by kind (開催情報, 投票状況, くじ結果).
    const Items &items() const { return m_items; }
    static QString outcomeText(const Item &item);

private:
    bool confirm() const;
    void runStep();
    // Settles the step without a request; false when it needs one.
    bool settleWithoutRequest(int kind);
    void request(int kind);
    void onStepEnd(int kind, bool took);
    void finish();
    QString summaryText() const;

    MainDocument &m_document;
    RequestPause m_pause;
    qint32 m_round = 0;
    std::array<bool, KindCount> m_missing{};
    Items m_items;
    int m_step = 0;
    bool m_requested = false;
    // Why the server cannot be reached: the rest is not asked for.
    QString m_unreachable;
    bool m_stopped = false;
    std::unique_ptr<BusyPointer> m_busy;
    Completion m_done;
};
