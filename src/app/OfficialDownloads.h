#pragma once

#include "support/Completion.h"

#include <array>

class MainDocument;

// The home page's three official downloads of the round: 開催情報, 投票状況
// and くじ結果 (index 0, 1, 2). Each holds the document busy until it ends;
// the window hears of its changes then.
class OfficialDownloads
{
public:
    explicit OfficialDownloads(MainDocument &document) : m_document(document) {}

    // Which can be downloaded: those whose round file does not exist yet or
    // cannot be read; none while a job or a download runs.
    std::array<bool, 3> enabled() const;
    // done(true) when the round took the new record; refused (done(false) at
    // once) while busy.
    void start(int index, Completion done = {});

private:
    MainDocument &m_document;
};
