/*
 * Puts off reading the six pictures until the box is first painted, then leaves the drawing to the
 * base class.
 */
#include "BRStyleCheckBoxDH.h"

#include "CKitSkin.h"

BRStyleCheckBoxDH::BRStyleCheckBoxDH(QWidget* parent) : BRStyleCheckBox(parent) {}

void BRStyleCheckBoxDH::paintEvent(QPaintEvent* e)
{
    if (!m_bImagesLoaded) {
        SetImages(CKitSkin::Image("checkState1_r.png"), CKitSkin::Image("checkState3_r.png"),
                  CKitSkin::Image("checkState5_r.png"), CKitSkin::Image("checkState4_r.png"),
                  CKitSkin::Image("checkState6_r.png"), CKitSkin::Image("checkState2_r.png"));
        // The flag keeps later paints from reading the files again.
        m_bImagesLoaded = true;
    }
    BRStyleCheckBox::paintEvent(e);
}
