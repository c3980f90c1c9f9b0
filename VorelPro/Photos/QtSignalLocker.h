#pragma once

class QObject;

namespace Utils
{

// Blocks an object's signals for the length of one operation; unblocks them when it ends,
// whatever the state was before. Thread of the object.
class QtSignalLocker
{
public:
    explicit QtSignalLocker(QObject* object);
    ~QtSignalLocker();

    QtSignalLocker(const QtSignalLocker&) = delete;
    QtSignalLocker& operator=(const QtSignalLocker&) = delete;

private:
    QObject* m_pObject;
};

} // namespace Utils
