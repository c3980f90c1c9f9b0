/*
 * Judges how the application ends a run cut by an unplug. The wait comes first and the verdict on
 * the recorded boxes second, because the verdict works on the list as it stands and would miss a
 * box that opens later.
 */
#include "RunCutCheck.h"

#include <QList>
#include <QtTest>

#include "MainView.h"
#include "MainWindowFixture.h"
#include "ModalAnswerer.h"
#include "ModelIndex.h"
#include "PageRecorder.h"
#include "WaitUntil.h"

bool WaitForTheCutRunToEnd(MainWindowFixture& fixture, const ModalAnswerer& answerer)
{
    if (!WaitUntil(
            [&]() {
                return fixture.Window()->GetCurrentModelIndex() == eDeviceConnectModel &&
                       answerer.PendingAnswers() == 0;
            },
            kFlowTimeoutMs)) {
        return false;
    }
    // Events keep running for these 300 ms, so the answerer can still record a late box.
    QTest::qWait(300);
    return true;
}

QString ToldOnceOfTheCut(const ModalAnswerer& answerer)
{
    const QList<ModalAnswerer::Box> boxes = answerer.Boxes();
    if (boxes.isEmpty()) {
        return "no box";
    }
    if (boxes.last().strText != MainWindowFixture::RunCutMessage()) {
        return "last box: " + boxes.last().strText;
    }
    // Stops before the last box, which was checked above: a list of two cut messages gives "told
    // twice", a single one skips the loop.
    for (int i = 0; i + 1 < boxes.size(); ++i) {
        if (boxes.at(i).strText == MainWindowFixture::RunCutMessage()) {
            return "told twice";
        }
        if (boxes.at(i).strTitle.contains("Failed")) {
            return boxes.at(i).strText;
        }
    }
    return QString();
}
