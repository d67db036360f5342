#pragma once

#include "CErrorInfo.h"
#include "CErrorMessageMap.h"
#include "IMainStatusObserverInterface.h"

#include <QObject>

class IMainStatusMediatorInterface;

// Turns a result code into its text, severity and short name. Two maps are
// merged: the console's own texts, translated into the current language, and
// the error definitions the server sends. The console's text wins where it
// knows the code; severity and short name always come from the server.
// A process-wide singleton that outlives restarts; GUI thread only, apart
// from the observer callbacks.
class CErrorMessageMapManager : public QObject, public IMainStatusObserverInterface
{
    Q_OBJECT
public:
    // The single manager, made at the first call. Every call also registers
    // it with the current main-status mediator (a restart brings a new one).
    static CErrorMessageMapManager *instance();

    // Never fails: a code in neither map gives a default CErrorInfo (value
    // -1, empty texts, severity Error).
    CErrorInfo getErrorInfo(int code) const;
    // Fills the built-in map again, translated into the current language.
    void createLocalErrorMessageMap();

    void notifyMainStatus(int, CMainStatus *) override {}
    void notifyProductInformation(int, CProductInformation *) override {}
    // Worker thread: hands a copy of the map to the GUI thread.
    void notifyGetErrorMessageMap(int result, CErrorMessageMap *map) override;

signals:
    void signalGetErrorMessageMap(CErrorMessageMap errorMessageMap, int result);

private slots:
    // Replaces the server's map, whatever the result (a failure empties it).
    void slotGetErrorMessageMap(CErrorMessageMap errorMessageMap, int result);

private:
    CErrorMessageMapManager();
    ~CErrorMessageMapManager() override;

    static IMainStatusMediatorInterface *currentMediator();
    void registerWithCurrentMediator();

    CErrorMessageMap m_serverErrorMessageMap;
    CErrorMessageMap m_localErrorMessageMap;

    static CErrorMessageMapManager *m_errorMessageMapManager;
};
