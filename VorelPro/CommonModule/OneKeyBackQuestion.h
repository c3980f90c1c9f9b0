#pragma once

class QWidget;

// The question the one-key result pages ask before going back to the home page, where the
// scan result is lost. GUI thread.
class OneKeyBackQuestion
{
public:
    // Whether the user answered Yes.
    static bool Ask(QWidget* parent);
    // Where Back leads from a one-key page: to the quick scan's result when the page was opened
    // from it (which ends that visit, no question asked), else to the home page once the user
    // answered Yes; -1 to stay.
    static int BackPage(QWidget* parent);
};
