#pragma once

class QWidget;

// Paints the frame of a frameless window from its paint event: a white body inset 5 pixels
// and five fading blue rings in the margin. Holds no state; GUI thread.
class BRStyleShadow
{
public:
    BRStyleShadow();
    ~BRStyleShadow();

    static void Paint(QWidget* widget);
};
