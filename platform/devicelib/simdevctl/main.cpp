// simdevctl: lists, plugs, unplugs, changes and resets the simulated devices of the device folder.

#include <QCoreApplication>
#include <QTextStream>

#include "CSimDevCtl.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    CSimDevCtl ctl(out, err, QCoreApplication::applicationDirPath());
    return ctl.Run(app.arguments().mid(1));
}
