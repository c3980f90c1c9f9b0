#pragma once

#include <QString>

// Answers the screens' folder chooser with one folder while it lives and keeps what it was
// asked; the system's dialog comes back when it goes. GUI thread.
class FolderChooserAnswer
{
public:
    explicit FolderChooserAnswer(const QString& answer);
    ~FolderChooserAnswer();
    FolderChooserAnswer(const FolderChooserAnswer&) = delete;
    FolderChooserAnswer& operator=(const FolderChooserAnswer&) = delete;

    int nAsked = 0;
    QString strCaption;
    QString strStart;
};
