/*
 * Gives a check box its font and indicator style sheet once, in the constructor, with fixed skin
 * images.
 */
#include "BRCustomCheckBox.h"

#include "BRCheckBoxStyleSheet.h"
#include "CKitSkin.h"

BRCustomCheckBox::BRCustomCheckBox(QWidget* parent) : QCheckBox(parent)
{
    InitStyle();
}

// The six strings are ignored, so both constructors give the same look.
BRCustomCheckBox::BRCustomCheckBox(QString, QString, QString, QString, QString, QString, QWidget* parent)
    : QCheckBox(parent)
{
    InitStyle();
}

void BRCustomCheckBox::InitStyle()
{
    setFont(CKitSkin::Font(6));
    // Build() expects each state followed by its hover image, hence the numbers 1, 4, 2, 5, 3, 6.
    const QString files[6] = {"checkState1.png", "checkState4.png", "checkState2.png",
                              "checkState5.png", "checkState3.png", "checkState6.png"};
    setStyleSheet(
        BRCheckBoxStyleSheet::Build("QCheckBox::indicator:unchecked { border-image: url(%1);}", files, 12));
}

void BRCustomCheckBox::SetIcons(QString, QString, QString, QString, QString, QString) {}

void BRCustomCheckBox::SetText(QString text)
{
    setText(text);
}
