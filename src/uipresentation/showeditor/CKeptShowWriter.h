#pragma once

#include "CShowDetailedInformation.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QThread>

#include <functional>
#include <memory>

class CWriteCallOff;

// Writes the kept show (CKeptShowFile) on a thread of its own, so that a
// show of thousands of clips is turned into its document and written while
// the GUI thread goes on; the GUI thread hands over a copy of the show and
// the file's path, made there (the settings' folder is the GUI thread's to
// ask), and hears the outcome from its event loop (signalWritten). Writes
// and removals run one after the other in the order asked, so that a
// removal asked after a keep is never undone by it.
//
// A write begun is finished unless called off (callOffUnfinished): it is
// what keeps the operator's work. The console's quit waits for it
// (isWriting), a stop signal's only up to its bound; the writer's end waits
// for the writes asked before. One writer serves the process (instance()):
// a keep outlives the page that asked for it.
class CKeptShowWriter : public QObject
{
    Q_OBJECT
public:
    // What a keep writes: the show as a save sends it (its clips keyed
    // from 0), the server copy's content key and who keeps it.
    struct Keep
    {
        QString path;
        CShowDetailedInformation show;
        QString serverCopy;
        QString operatorName;
    };

    explicit CKeptShowWriter(QObject *parent = nullptr);
    ~CKeptShowWriter() override;

    // The process's writer, made on first use on the GUI thread (it goes
    // with the application object).
    static CKeptShowWriter *instance();

    // What a write's asker hears on the GUI thread: kept, or why not.
    using Done = std::function<void(bool kept, const QString &reason)>;
    // Writes the show in place of the file's; done runs once it has ended.
    // Returns the write's number, which signalWritten names.
    quint64 write(Keep keep, Done done = {});
    // Removes the file (CKeptShowFile::removeFile): at once when nothing is
    // written, else after the writes asked before.
    void remove(const QString &path);
    // The process ends now: each write asked whose file has not taken the
    // old one's place yet is called off (that file stays as it was, and
    // its new file goes once its thread gets there); each asker hears at
    // once, before this returns, without waiting for the writes' thread:
    // not kept, with the reason given; kept when its file was in place
    // already; or, when its rename was under way (a slow disk may hold it
    // there), not known to be kept, with renamingReason(). Their threads'
    // own outcomes are not told again.
    void callOffUnfinished(const QString &reason);
    static QString renamingReason();
    // A write or removal asked has not ended yet.
    bool isWriting() const { return m_running > 0; }
    // The thread the writes run on.
    QThread *writerThread() { return &m_thread; }

signals:
    // A write ended, on the GUI thread: kept, or why not.
    void signalWritten(quint64 number, bool kept, const QString &reason);
    // Nothing is written any more.
    void signalIdle();

private:
    void ended();

    QThread m_thread;
    // Lives on m_thread: the writes are its queued calls.
    QObject *m_worker = nullptr;
    QHash<quint64, Done> m_done;
    // Each write's, until it has ended.
    QHash<quint64, std::shared_ptr<CWriteCallOff>> m_callOffs;
    quint64 m_written = 0;
    int m_running = 0;
};
