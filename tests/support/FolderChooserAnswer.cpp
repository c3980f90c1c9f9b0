/*
 * Installs a chooser that notes the question and returns the fixed answer; the destructor has to
 * remove it, because the lambda writes to this object.
 */
#include "FolderChooserAnswer.h"

#include "CFolderChooser.h"

FolderChooserAnswer::FolderChooserAnswer(const QString& answer)
{
    CFolderChooser::SetChooserForTests(
        [this, answer](QWidget*, const QString& caption, const QString& start) {
            ++nAsked;
            strCaption = caption;
            strStart = start;
            return answer;
        });
}

FolderChooserAnswer::~FolderChooserAnswer()
{
    CFolderChooser::SetChooserForTests(nullptr);
}
