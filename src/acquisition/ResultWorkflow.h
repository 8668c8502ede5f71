#pragma once

#include "acquisition/RoundWorkflow.h"
#include "acquisition/ResultPageReader.h"
#include "rounddata/RoundData.h"
#include "rounddata/ResultFile.h"

// The lottery result of one round for the rest of the program: the round file
// first, then, when allowed and confirmed, the official result page, whose
// complete record becomes the round file when there is none yet.
class ResultWorkflow : public RoundWorkflow
{
public:
    ResultWorkflow();

    // done(true) when the held record is complete; see RoundWorkflow::fetch
    // for when it is called.
    void getResult(qint32 roundNumber, const QString &group, int downloadType, bool askBeforeDownload,
                   Completion done);
    // The round file alone: true when its record is complete.
    bool loadResult(qint32 roundNumber, const QString &group);
    ResultData result() const;

    bool checkResultFile(qint32 roundNumber, const QString &group) const;

    static bool isResultValid(const ResultData &result);

    // The round file and the page say nothing of their failures either.
    void setQuiet(bool quiet)
    {
        RoundWorkflow::setQuiet(quiet);
        m_xml.setQuiet(quiet);
        m_html.setQuiet(quiet);
    }

private:
    void download(qint32 roundNumber, const QString &group, ResultData &result, Completion finish);

    ResultFile m_xml;
    ResultPageReader m_html;
    ResultData m_result;
};
