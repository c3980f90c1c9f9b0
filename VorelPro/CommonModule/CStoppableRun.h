#pragma once

// A page on which its module's run (an erase, a restore or a fill) goes on and can be stopped.
// The exit asks the current page through this, so that leaving the program ends the run exactly
// as the page's own confirmed Stop does. GUI thread.
class CStoppableRun
{
public:
    // True while the page shows a run that its confirmed Stop would end now.
    virtual bool IsRunStoppable() const = 0;
    // What the page's Stop does once the user has confirmed it.
    virtual void StopConfirmed() = 0;

protected:
    ~CStoppableRun() = default;
};
