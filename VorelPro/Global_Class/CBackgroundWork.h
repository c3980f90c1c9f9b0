#pragma once

#include <functional>
#include <memory>
#include <utility>

class QThreadPool;

// Work taken off the GUI thread onto a small pool of its own: freeing large values (the store's
// record lists of a device that left, a page's entries), so a million records never go at once
// on the GUI thread, and the screens' filters of large lists. A released value is taken at once:
// the caller's variable is empty when Release returns. Only values that no other thread writes
// may be handed over; Qt's implicitly shared data may be, since its counts are atomic. The pool
// belongs to the application object and is waited for when it goes. Any thread.
class CBackgroundWork
{
public:
    template <typename T> static void Release(T& value)
    {
        auto pTaken = std::make_shared<T>(std::move(value));
        value = T();
        // The work holds the only reference: were the caller to keep one until it returned, a
        // pool thread done first would leave the freeing to the caller.
        Run([pTaken = std::move(pTaken)]() mutable { pTaken.reset(); });
    }
    // Runs the work on the pool; without an application object, at once.
    static void Run(std::function<void()> work);
    // Waits until everything handed over so far is done (tests, memory figures).
    static void WaitForAll();
    // The pool itself, for tests that hold its threads.
    static QThreadPool* Pool();
};
