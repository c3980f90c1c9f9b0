/*
 * Decides whether windows may have translucent margins by asking the Qt platform name and, on X11,
 * the X server itself. The answer is kept in a static variable, so a compositor started or stopped
 * later isn't noticed. A forced value goes before the kept one.
 */
#include "CWindowTranslucency.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

namespace
{

// In both variables -1 means unset, 0 no and 1 yes.
int s_nForced = -1;
int s_nCached = -1;

bool X11CompositorRunning()
{
    int nScreen = 0;
    xcb_connection_t* pConnection = xcb_connect(nullptr, &nScreen);
    if (xcb_connection_has_error(pConnection)) {
        // xcb returns a connection object even on failure, and it has to be released too.
        xcb_disconnect(pConnection);
        return false;
    }
    char szAtom[32];
    // Each screen has its own selection, "_NET_WM_CM_S0" for screen 0.
    std::snprintf(szAtom, sizeof(szAtom), "_NET_WM_CM_S%d", nScreen);
    bool bRunning = false;
    // The argument 1 asks only for an existing atom. If nobody has used the name, no compositor
    // can own it.
    xcb_intern_atom_reply_t* pAtom =
        xcb_intern_atom_reply(pConnection, xcb_intern_atom(pConnection, 1, std::strlen(szAtom), szAtom), nullptr);
    if (pAtom && pAtom->atom != XCB_ATOM_NONE) {
        xcb_get_selection_owner_reply_t* pOwner =
            xcb_get_selection_owner_reply(pConnection, xcb_get_selection_owner(pConnection, pAtom->atom), nullptr);
        bRunning = pOwner && pOwner->owner != XCB_WINDOW_NONE;
        free(pOwner);
    }
    free(pAtom);
    xcb_disconnect(pConnection);
    return bRunning;
}

bool AskPlatform()
{
    const QString strPlatform = QGuiApplication::platformName();
    if (strPlatform.startsWith("wayland")) {
        return true;
    }
    return strPlatform == "xcb" && X11CompositorRunning();
}

} // namespace

bool CWindowTranslucency::IsAvailable()
{
    if (s_nForced >= 0) {
        return s_nForced == 1;
    }
    if (s_nCached < 0) {
        s_nCached = AskPlatform() ? 1 : 0;
    }
    return s_nCached == 1;
}

bool CWindowTranslucency::Apply(QWidget* widget)
{
    const bool bAvailable = IsAvailable();
    widget->setAttribute(Qt::WA_TranslucentBackground, bAvailable);
    return bAvailable;
}

void CWindowTranslucency::SetForcedForTests(int nForced)
{
    s_nForced = nForced;
    // Dropping the kept answer makes -1 really ask again.
    s_nCached = -1;
}
