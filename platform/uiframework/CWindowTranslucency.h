#pragma once

class QWidget;

// Whether top-level windows can be drawn with a translucent margin. Only a running compositing
// manager blends such a margin with what lies below; without one the margin shows black, so
// frameless windows then draw opaque instead. GUI thread only.
class CWindowTranslucency
{
public:
    // True on Wayland and on X11 while a compositing manager owns the screen's selection;
    // false on every other platform (offscreen, minimal). Asked once per process.
    static bool IsAvailable();

    // Sets Qt::WA_TranslucentBackground on `widget` when translucency is available; returns
    // whether it did.
    static bool Apply(QWidget* widget);

    // Test-only: 1 forces available, 0 forces unavailable, -1 asks the platform again.
    static void SetForcedForTests(int nForced);
};
