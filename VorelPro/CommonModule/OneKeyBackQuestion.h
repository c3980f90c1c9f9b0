#pragma once

class QWidget;

// The question the one-key result pages ask before going back to the home page, where the
// scan result is lost. GUI thread.
class OneKeyBackQuestion
{
public:
    // Whether the user answered Yes.
    static bool Ask(QWidget* parent);
};
