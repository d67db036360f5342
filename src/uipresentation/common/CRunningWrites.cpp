/*
 * Keeps two records of file writes: m_writes lists those not yet dropped, and m_lastOfSetting
 * holds the latest write of each setting even after the list has let it go. add() fills both;
 * ended() prunes the list and signals once nothing runs. At a stop keepEnded() comes first, so
 * that writes ending later stay listed until callOffAndTell() has reported them, while notStored()
 * covers those that ended earlier.
 */
#include "CRunningWrites.h"

#include "CWriteCallOff.h"

#include <algorithm>

CRunningWrites *CRunningWrites::instance()
{
    // Allocated and never deleted, so no static destructor takes it away while the process is
    // ending.
    static CRunningWrites *writes = new CRunningWrites;
    return writes;
}

void CRunningWrites::add(std::shared_ptr<Write> write, const QStringList &keys, const QString &notStored)
{
    // The writes of the file run in the order they were asked for: the
    // last one asked for of a setting decides what the file holds of it.
    for (const QString &key : keys)
        m_lastOfSetting.insert(key, {write, notStored});
    // Moved only after the loop, which copies the same pointer into the entry of each key.
    m_writes.append(std::move(write));
}

void CRunningWrites::ended()
{
    // During a stop the ended writes stay in the list, so the signal below goes by the flags and
    // not by an empty list.
    if (!m_keepEnded) {
        m_writes.erase(std::remove_if(m_writes.begin(), m_writes.end(),
                                      [](const std::shared_ptr<Write> &write) { return write->ended.load(); }),
                       m_writes.end());
    }
    if (!isWriting())
        emit signalNoneRunning();
}

bool CRunningWrites::isWriting() const
{
    return std::any_of(m_writes.cbegin(), m_writes.cend(),
                       [](const std::shared_ptr<Write> &write) { return !write->ended.load(); });
}

QStringList CRunningWrites::running() const
{
    QStringList whats;
    for (const std::shared_ptr<Write> &write : m_writes) {
        if (write->ended)
            continue;
        whats.append(write->setting.isEmpty() ? QStringLiteral("a trial write of the settings file")
                                              : QStringLiteral("the write of %1").arg(write->setting));
    }
    whats.removeDuplicates();
    return whats;
}

void CRunningWrites::keepEnded()
{
    // Writes that ended before the stop are dropped here; this is what lets notStored() tell them
    // apart from the kept ones.
    m_writes.erase(std::remove_if(m_writes.begin(), m_writes.end(),
                                  [](const std::shared_ptr<Write> &write) { return write->ended.load(); }),
                   m_writes.end());
    m_keepEnded = true;
}

QStringList CRunningWrites::callOffAndTell()
{
    QStringList told;
    for (const std::shared_ptr<Write> &write : std::as_const(m_writes)) {
        if (write->ended) {
            // The thread sets written before ended, so once ended is seen true, written has its
            // final value.
            if (!write->written && !write->setting.isEmpty())
                told.append(QStringLiteral("%1 not written, its file stays as it was").arg(write->setting));
            continue;
        }
        // A trial is called off as well: its thread then ends sooner.
        const CWriteCallOff::Outcome outcome = write->callOff->callOff();
        if (write->setting.isEmpty())
            continue;
        switch (outcome) {
        case CWriteCallOff::Outcome::Written:
            // The call-off came too late to matter: the file holds the new content and there is
            // nothing to tell.
            break;
        case CWriteCallOff::Outcome::CalledOff:
            told.append(QStringLiteral("%1 not written within the stop's bound, its file stays as it was")
                            .arg(write->setting));
            break;
        case CWriteCallOff::Outcome::Renaming:
            told.append(QStringLiteral("%1 perhaps not written: its file was taking the old one's place and holds "
                                       "the old content or the new, whole")
                            .arg(write->setting));
            break;
        }
    }
    told.removeDuplicates();
    m_keepEnded = false;
    // Writes called off above whose threads still run stay listed until a later ended() finds them
    // finished.
    m_writes.erase(std::remove_if(m_writes.begin(), m_writes.end(),
                                  [](const std::shared_ptr<Write> &write) { return write->ended.load(); }),
                   m_writes.end());
    return told;
}

// Goes by absence from m_writes, so it belongs before callOffAndTell(): that call drops the ended
// writes it has told, and they would then be told here a second time.
QStringList CRunningWrites::notStored() const
{
    QStringList told;
    for (const Last &last : m_lastOfSetting) {
        // Only an ended write leaves the list; one kept is told as it ends.
        if (!m_writes.contains(last.write) && !last.write->written)
            told.append(last.notStored);
    }
    told.removeDuplicates();
    return told;
}
