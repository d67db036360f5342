#pragma once

#include <QString>

// The operations the server refused lately, by result code. The server
// adapter notes every refusal (an answer whose result is neither 0 nor 1) on
// the thread that sent the request; the notification of a refusal, on the
// GUI thread, reads which operation it was, since only the code travels to
// the pages. Keeps the newest few refusals; process-wide and thread-safe.
class CRefusedRequests
{
public:
    CRefusedRequests() = delete;

    // What is known of the newest refusal with a code.
    struct Refusal
    {
        // The operation's name ("GetKdmList"); empty when no refusal with
        // the code is on record.
        QString operation;
        // True the first time the refusal is asked for: one refusal that
        // several pages show is told to the log once.
        bool firstAsked = false;
    };

    static void note(int code, const QString &operation);
    static Refusal newest(int code);
    // Forgets every refusal.
    static void clear();

    // How many refusals are kept.
    static constexpr int Kept = 16;
};
