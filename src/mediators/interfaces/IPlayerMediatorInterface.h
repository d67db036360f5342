#pragma once

#include "Enumerations.h"

#include <QString>

class IPlayerObserverInterface;

// The server's player: what the pages ask of it.
// Requests queue one command on the command engine and return at once; the
// result reaches the registered observers on the engine's worker thread.
class IPlayerMediatorInterface
{
public:
    virtual ~IPlayerMediatorInterface() = default;
    virtual void addObserver(IPlayerObserverInterface *observer) = 0;
    virtual void removeObserver(IPlayerObserverInterface *observer) = 0;
    virtual void play() = 0;
    virtual void selectClip(QString itemId, ItemType itemType) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void stop() = 0;
    virtual void getPlayerStatus() = 0;
    virtual void clear() = 0;
    virtual void recover() = 0;
    virtual void getPlayerRecoveryInformation() = 0;
    virtual void changedPosition(unsigned long newPosition) = 0;
    virtual void changeMode(PlayerMode mode) = 0;
};
