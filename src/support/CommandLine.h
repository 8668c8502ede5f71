#pragma once

#include <QString>
#include <QStringList>

// The program's command line: qudo [options] [FILE], FILE a singles file to
// open at start. The options of Qt's windows (-platform, -style, ...) pass.
namespace CommandLine {

struct Request
{
    enum Kind {
        Start,         // start, opening file when one is given
        Help,          // print text and end
        Version,       // print text and end
        BadOption,     // an unknown option or more than one file: print text, end with badStatus
        MissingFile,   // file does not exist: text says so
    };
    Kind kind = Start;
    QString file;   // in full, against the working folder
    QString text;
};

// How the program ends when it refuses its command line.
inline constexpr int badStatus = 2;

// arguments: the program's name first, as main() gets them.
Request read(const QStringList &arguments, const QString &workingFolder);

} // namespace CommandLine
