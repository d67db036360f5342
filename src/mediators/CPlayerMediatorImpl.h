/*
 * Declares the class that stands between the player's pages and the command handler, with the
 * requests in the first group and the answers in the second. Its constructors are inherited from
 * TMediator and it adds no data members, so whatever state it has lives in its bases.
 */
#pragma once

#include "IPlayerMediatorInterface.h"
#include "IPlayerNotifierInterface.h"
#include "IPlayerObserverInterface.h"
#include "TMediator.h"

// The mediator of the server's player: forwards the pages' requests to the command
// engine with itself as notifier and fans each result out to its observers.
class CPlayerMediatorImpl : public TMediator<IPlayerMediatorInterface, IPlayerObserverInterface>,
                            public IPlayerNotifierInterface
{
public:
    using TMediator::TMediator;

    void play() override;
    void selectClip(QString itemId, ItemType itemType) override;
    void pause() override;
    void resume() override;
    void stop() override;
    void getPlayerStatus() override;
    void clear() override;
    void recover() override;
    void getPlayerRecoveryInformation() override;
    void changedPosition(unsigned long newPosition) override;
    void changeMode(PlayerMode mode) override;

    // The answers are public, as is the notifier base, so code holding the concrete class can
    // deliver them as well as code holding the interface.
    void notifyPlay(int result) override;
    void notifyPause(int result) override;
    void notifyResume(int result) override;
    void notifyStop(int result) override;
    void notifyClear(int result) override;
    void notifyPlayerStatus(int result, CPlayerStatus *status) override;
    void notifySelect(int result) override;
    void notifyRecovery(int result) override;
    void notifyChangePosition(int result) override;
    void notifyChangeMode(int result) override;
    void notifyPlayerRecoveryInformation(int result, CPlayerRecoveryInformation &information) override;
};
