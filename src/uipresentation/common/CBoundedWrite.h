#pragma once

#include "CSettingsStore.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class CWriteCallOff;

// One write of a file that the GUI waits for before it goes on (the
// language a restart takes, a setting the operator chose), run on a thread
// of its own: a disk that stops answering holds that thread, never the GUI
// thread. A disk that answers ends the write within the grace, and its
// outcome is given before run() returns, as a write on the GUI thread
// would; otherwise the GUI turns and the outcome is given once the write
// has ended, or at the bound: the write is then called off (CWriteCallOff)
// and given as not written, its file as it was, or, when its rename had
// begun, as not known, its file holding the old content or the new, whole.
//
// The writes of one file run in the order they were asked for, each once
// the one before has ended: a later change of a setting is never overtaken
// by an earlier one. One asked for behind a write still held, or once a
// stop signal has come, is not waited for at all: its outcome comes later.
// Until its thread has ended a write is one of CRunningWrites, which a
// quit waits for and a stop's bound calls off.
class CBoundedWrite : public QObject
{
    Q_OBJECT
public:
    enum class Outcome {
        Written,
        NotWritten, // failed: the writer said why
        CalledOff,  // not ended at the bound: the file stays as it was
        NotKnown,   // in its rename at the bound: old content or new
    };
    // One write: true once its file is written. callOff may end it before
    // its rename (CFileWriter::write).
    using Write = std::function<bool(CWriteCallOff *callOff)>;
    using Done = std::function<void(Outcome)>;

    // What a write is to the log, to the order of writes and to a stop.
    struct Named
    {
        // The log's line of a bound run out ("The write of ...").
        QString what;
        // The file it writes (or tries): its writes run in their order.
        QString file;
        // What it writes as a stop's line says it ("the ingest
        // settings"); empty for a trial, which changes no file.
        QString setting;
        // The keys of the settings file it writes: should it end not
        // written, a stop's line names the setting until a later write of
        // them is written (CRunningWrites::notStored()).
        QStringList keys;
    };

    static constexpr int GraceMs = 300;
    static constexpr int BoundMs = 2000;

    // done, when given, is called once, on the GUI thread, unless context
    // is gone by then.
    static void run(QObject *context, const Named &named, Write write, Done done);
    // One change of the console's settings file (CSettingsStore::save),
    // setting naming what it writes.
    static void saveSettings(QObject *context, const QString &setting, const CSettingsStore::Change &change,
                             Done done = Done());

private:
    CBoundedWrite(QObject *context, const QString &what, Done done);

    void ended(bool written);
    void boundRunOut();
    void tell(Outcome outcome);

    QPointer<QObject> m_context;
    QString m_what;
    Done m_done;
    std::shared_ptr<CWriteCallOff> m_callOff;
    bool m_told = false;
};
