/*
 * Registers both hot-plug callbacks before the controller starts to listen, so its listening
 * begins with the receivers in place.
 */
#include "EngineStarter.h"

#include "Controller.h"
#include "TaskCallback.h"

void EngineStarter::Start(void* view)
{
    CController* controller = CController::GetInstance();
    controller->SetViewConnectCallback(CTaskCallback::OnConnect, view);
    controller->SetViewDisconnectCallback(CTaskCallback::OnDisconnect, view);
    controller->StartControllerListen();
}
