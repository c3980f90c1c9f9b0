/*
 * Builds the skinned drop-down list at the first AddItems and reuses it afterwards. The list
 * widget is both model and view of the combo box, so entries added to the list appear in the box.
 */
#include "BRStyleComboBox.h"

#include <QListWidget>

#include "CKitSkin.h"

BRStyleComboBox::BRStyleComboBox(QWidget* parent) : QComboBox(parent) {}

void BRStyleComboBox::CreateList()
{
    m_pList = new QListWidget(this);
    // The model must be set before the view: a QListWidget does not accept a foreign model, which
    // setView would otherwise give it.
    setModel(m_pList->model());
    setView(m_pList);
    setStyleSheet(QString("QComboBox{border: 1px solid #b2d7fd; border-radius: 3px; min-height: 24px;"
                          " min-width: 90px; background: white;}"
                          "QComboBox QAbstractItemView::item{min-height: 24px;}"
                          "QComboBox::down-arrow{image: url(%1);}"
                          "QComboBox::drop-down{border: none;}")
                      .arg(CKitSkin::Image("xlr.png")));
    // The highlight picture is pale, so highlighted entries keep the text colour to stay readable.
    m_pList->setStyleSheet(QString("QListWidget::item:hover{border-image: url(%1); color: %2;}"
                                   "QListWidget::item:selected{border-image: url(%1); color: %2;}")
                               .arg(CKitSkin::Image("treeitem.png"), CKitSkin::Color(1).name()));
    const QFont font = CKitSkin::Font(6);
    m_pList->setFont(font);
    setFont(font);
    // Starting from the box's own palette changes the text colour and keeps the other roles.
    QPalette pal = palette();
    pal.setColor(QPalette::Text, CKitSkin::Color(1));
    m_pList->setPalette(pal);
    setPalette(pal);
}

void BRStyleComboBox::AddItems(const QStringList& items)
{
    if (!m_pList)
        CreateList();
    else
        m_pList->clear();
    m_pList->addItems(items);
}
