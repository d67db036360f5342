#pragma once

#include <QCoreApplication>
#include <QString>

// Why a record could not be read from the server, for the operator, from
// the result code of its read: the server's refusal with its code's text,
// or no answer that could be read (the connection dropped, the answer
// timed out or was refused by the console's intake, which the log tells).
class CReadFailureText
{
    Q_DECLARE_TR_FUNCTIONS(CReadFailureText)

public:
    static QString reason(int resultCode);
};
