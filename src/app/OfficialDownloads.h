#pragma once

#include "support/Completion.h"

#include <array>

class MainDocument;

// The home page's three official downloads of the round: 開催情報, 投票状況
// and くじ結果 (index 0, 1, 2). Each holds the document busy until it ends;
// the window hears of its changes then. A small value over the document,
// made where it is needed; a started download does not need it to live on.
class OfficialDownloads
{
public:
    explicit OfficialDownloads(MainDocument &document) : m_document(document) {}

    // Which can be downloaded: those whose round file does not exist yet or
    // cannot be read; none while a job or a download runs.
    std::array<bool, 3> enabled() const;
    // Which the round lacks: no round file, or one that cannot be read.
    std::array<bool, 3> missing() const;
    // A round is set; otherwise the box that asks for one, and false.
    bool checkRoundSet() const;
    // done(true) when the round took the new record; refused (done(false) at
    // once) while busy.
    void start(int index, Completion done = {});

    // The start of a download command: refused while the document is busy
    // (done(false) at once, and false), otherwise the document is held busy.
    static bool beginCommand(MainDocument &document, const Completion &done);
    // Its end: the document is let go, then done(outcome) once.
    static void endCommand(MainDocument &document, Completion &done, bool outcome);

private:
    MainDocument &m_document;
};
