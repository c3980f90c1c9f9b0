#include "CFuzzQt.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace
{

void DropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

void CFuzzQt::SilenceMessages()
{
    qInstallMessageHandler(DropMessage);
}

void CFuzzQt::StartApplication(int& argc, char** argv)
{
    // Lives until the process ends: libFuzzer leaves through exit().
    static QCoreApplication* s_pApplication = new QCoreApplication(argc, argv);
    Q_UNUSED(s_pApplication);
}
