#pragma once

#include <QString>
#include <QStringList>

// The checks made on the command line before anything of the console is
// built: "--help" prints the options, and a language the console does not
// have is refused with an error naming the codes it has, instead of a start
// in English that the operator did not ask for.
class CCommandLineCheck
{
public:
    CCommandLineCheck() = delete;

    enum class Outcome {
        Run, // nothing to say: start the console
        HelpShown, // the options were printed: end with 0
        Refused, // an error was printed: end with RefusedExitCode
    };
    static constexpr int RefusedExitCode = 2;

    // The arguments with the program's name first. Help goes to out, an error
    // to err.
    static Outcome check(const QStringList &arguments, QString &out, QString &err);
    // The options of the command line, one a line.
    static QString helpText(const QString &program);
};
