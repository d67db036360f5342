#pragma once

#include <QObject>

// The one time (hours, minutes, seconds, frames) copied in any frames time
// dialog of the process, for pasting in any other.
class CTimelineValCopyPasteManager : public QObject
{
    Q_OBJECT
public:
    static void setValue(int hours, int minutes, int seconds, int frames);
    static void getCopiedTimeLineVal(int &hours, int &minutes, int &seconds, int &frames);
    // Whether any of the four is above 0.
    static bool isTimeLineValCopied();

private:
    static int m_hrs;
    static int m_min;
    static int m_sec;
    static int m_frame;
};
