#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class CWriteCallOff;

// The writes run off the GUI thread within a bound (CBoundedWrite) whose
// thread has not ended yet, those a disk that stopped answering still
// holds after their own bound called them off included. A quit waits for
// them; a stop's bound calls off those still running and its line says
// what became of their files. Of each setting of the settings file it
// keeps the last write asked for, ended or not: a stop's line names the
// settings whose last write ended not written. Used on the GUI thread;
// each write's thread marks its own end.
class CRunningWrites : public QObject
{
    Q_OBJECT
public:
    // One write, shared with its thread.
    struct Write
    {
        // What it writes, as the stop's line names it ("the ingest
        // settings"); empty for a trial, which changes no file.
        QString setting;
        std::shared_ptr<CWriteCallOff> callOff;
        // Set by its thread as it ends, written first.
        std::atomic<bool> written {false};
        std::atomic<bool> ended {false};
    };

    static CRunningWrites *instance();

    // keys: the settings it writes (of the settings file), of each of
    // which it is now the last write asked for; notStored: the stop's
    // line's words should it end not written.
    void add(std::shared_ptr<Write> write, const QStringList &keys = {}, const QString &notStored = QString());
    // A write's thread has ended.
    void ended();
    bool isWriting() const;
    // What the writes still running write ("the write of the ingest
    // settings"), for the log of the work an ending process leaves.
    QStringList running() const;
    // A stop has begun: from now on a write that ends is kept for tell().
    void keepEnded();
    // What became of each write kept, or still running, that changes a
    // file and is not written, in a few words: one still running is called
    // off now (its file stays as it was, or, in its rename, holds the old
    // content or the new, whole). Those ended are forgotten.
    QStringList callOffAndTell();
    // After keepEnded(): what the file does not hold that a write ended
    // before the stop was to store, in a few words: each setting whose last
    // write ended not written (failed, or called off before its rename).
    // One not ended then is told by callOffAndTell().
    QStringList notStored() const;

signals:
    // The last write running has ended.
    void signalNoneRunning();

private:
    CRunningWrites() = default;

    // The last write asked for of a setting.
    struct Last
    {
        std::shared_ptr<Write> write;
        QString notStored;
    };

    QList<std::shared_ptr<Write>> m_writes;
    QMap<QString, Last> m_lastOfSetting;
    bool m_keepEnded = false;
};
