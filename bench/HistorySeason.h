#pragma once

// A season of singles files for the benchmarks that read the 収支履歴: 300
// files of 10,000 random singles each, every round with its result file.

#include "lottery/LotteryRules.h"
#include "lottery/SingleCode.h"
#include "rounddata/ResultFile.h"
#include "singles/SinglesCsvFile.h"

#include <QRandomGenerator>
#include <QString>

#include <vector>

namespace {

constexpr int Files = 300;
constexpr int SinglesPerFile = 10000;
constexpr int FirstRound = 1180;

inline ResultData resultOf(int round, QRandomGenerator &random)
{
    ResultData result;
    result.roundNumber = round;
    for (int match = 1; match <= RoundData::MatchCount; ++match) {
        ResultGame &game = result.game[std::size_t(match)];
        game.home = QStringLiteral("ホーム");
        game.away = QStringLiteral("アウェイ");
        game.Outcome = quint8(random.bounded(match == 7 && round % 10 == 0 ? 4 : 3));
    }
    for (int grade = 1; grade <= LotteryRules::getMaxGrade(round); ++grade)
        result.prize[std::size_t(grade)] = Money::fromWhole(600000000 >> (3 * grade));
    result.refundStart = result.refundEnd = OleDate(45000);
    result.sales = result.units = result.sheets = Money::fromWhole(1);
    return result;
}

inline void writeSeason(const QString &folder)
{
    QRandomGenerator random(1478);
    SinglesCsvFile csv;
    ResultFile xml;
    std::vector<qint32> singles(SinglesPerFile);
    for (int i = 0; i < Files; ++i) {
        const int round = FirstRound + i;
        for (qint32 &single : singles)
            single = qint32(random.bounded(SingleCode::CodeCount));
        csv.csvSave(folder + QStringLiteral("/") + SinglesCsvFile::getCsvFileName(round, QString()), singles);
        xml.setResult(resultOf(round, random));
        xml.xmlSave(xml.getFileName(round, QString()));
    }
}

} // namespace
