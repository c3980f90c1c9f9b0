/*
 * Shows the photos of one day as a grid of tiles under a header box that selects them together.
 * initData builds tiles in batches from the records whose strDate matches, and marks each record
 * it takes with bExtra so that it is not taken again. A change on a tile runs through
 * slotCheckAllControlState, which derives the header's state and informs the owner through a
 * stored callback, so two different pages can use the block. Tiles point into the borrowed list,
 * so their records must stay in place while the tiles exist.
 */
#include "ImagePreviewControls.h"

#include <QSpacerItem>

#include "BRApplicationInfo.h"
#include "BRCheckBoxStyleSheet.h"
#include "CSkin.h"
#include "EraseImageControls.h"
#include "ImageControls.h"
#include "ImageExportBrowseView.h"
#include "PhotoView.h"

namespace
{

constexpr int kColumns = 5;

// Runs f on the tile as the class it is.
template <typename F> void WithTile(QWidget* tile, F f)
{
    // A generic lambda passed as f is compiled for both tile classes, so it may use just the
    // methods they share. A widget of neither class is skipped.
    if (auto* erase = qobject_cast<EraseImageControls*>(tile)) {
        f(erase);
    } else if (auto* image = qobject_cast<ImageControls*>(tile)) {
        f(image);
    }
}

} // namespace

ImagePreviewControls::ImagePreviewControls(QList<PHOTO_INFO>* list, QString date, int count, int kind,
                                           int eraseType, PhotoView* owner, QWidget* parent)
    : QWidget(parent), m_pPhotoList(list), m_strDate(date), m_nPhotoCount(count < 1 ? 0 : count),
      m_nControlKind(kind), m_nEraseType(eraseType)
{
    ui.setupUi(this);
    if (owner) {
        // The callback stays empty without an owner, which NotifyOwner checks. With one, the owner
        // must outlive the block's use of it, since its raw pointer is captured.
        m_fnOwnerChanged = [owner] { owner->setTwoCheckBoxStates(); };
    }
    SetEraseType(eraseType);
    init();
}

ImagePreviewControls::ImagePreviewControls(QList<PHOTO_INFO>* list, QString date, int count,
                                           ImageExportBrowseView* owner, QWidget* parent)
    : QWidget(parent), m_pPhotoList(list), m_strDate(date), m_nPhotoCount(count < 1 ? 0 : count),
      m_nControlKind(eKindExport), m_nEraseType(-1)
{
    ui.setupUi(this);
    if (owner) {
        m_fnOwnerChanged = [owner] { owner->setTwoCheckBoxStates(); };
    }
    ui.label_DateNum_2->hide();
    init();
}

ImagePreviewControls::~ImagePreviewControls()
{
    // A spacer the grid never took is still ours.
    if (m_pRowSpacer && ui.gridLayout->indexOf(m_pRowSpacer) < 0) {
        // Once the grid holds the spacer, the layout frees it, and a delete here would free it
        // twice.
        delete m_pRowSpacer;
    }
}

void ImagePreviewControls::init()
{
    m_bLoadFinished = false;
    m_nPlacedCount = m_nLoadedCount = m_nResumeIndex = m_nLoadPos = 0;
    // With no photos this is -1, so m_nLastIndex + 1 still equals the number of photos.
    m_nLastIndex = m_nPhotoCount - 1;
    m_bAllChecked = true;
    m_listImageControl.clear();
    m_pRowSpacer = new QSpacerItem(5, 5, QSizePolicy::Expanding, QSizePolicy::Expanding);
    if (m_nControlKind == eKindErase) {
        ui.widget_2->setMinimumWidth(400);
        ui.widget->setFixedWidth(600);
    }
    ui.gridLayout->setSpacing(8);
    CSkin* skin = BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject();
    for (QWidget* widget :
         {static_cast<QWidget*>(ui.checkBox_Date), static_cast<QWidget*>(ui.label_DateNum_2),
          static_cast<QWidget*>(ui.label_DateNum)}) {
        widget->setFont(skin->GetFontStyle(8));
    }
    ui.checkBox_Date->setText(m_strDate);
    ui.label_DateNum_2->setText(m_strDate);
    ui.label_DateNum->setText(tr("%1 photos").arg(m_nPhotoCount));
    ui.checkBox_Date->setChecked(true);
    const QString files[6] = {"checkbox2_normal.png",        "checkbox2_hover.png",
                              "checkbox2_selected.png",      "checkbox2_selected_hover.png",
                              "checkbox2_half_selected.png", "checkbox2_half_selected_hover.png"};
    QString sheet =
        BRCheckBoxStyleSheet::Build("QCheckBox::indicator:unchecked { border-image: url(%1);}", files, 12);
    sheet.insert(sheet.lastIndexOf("QCheckBox::indicator{"),
                 "QCheckBox{spacing: 10px;color: QColor(78, 78, 78);}");
    ui.checkBox_Date->setStyleSheet(sheet);
    connect(ui.checkBox_Date, &QCheckBox::clicked, this, &ImagePreviewControls::slotCheckBoxChange);
}

void ImagePreviewControls::SetEraseType(int nType)
{
    m_nEraseType = nType;
    // For type 0 the date appears as a plain label; for other types it is the caption of the check
    // box.
    ui.checkBox_Date->setVisible(nType != 0);
    ui.label_DateNum_2->setVisible(nType == 0);
}

QWidget* ImagePreviewControls::CreateTile(PHOTO_INFO& record)
{
    if (m_nControlKind == eKindExport) {
        // The block is the parent, so it frees the tiles left at its end. The tile receives the
        // record's address, not a copy.
        auto* tile = new ImageControls(&record, this);
        connect(tile, &ImageControls::onCheckBoxStateChange, this,
                &ImagePreviewControls::slotCheckAllControlState);
        return tile;
    }
    auto* tile = new EraseImageControls(&record, m_nEraseType, this);
    connect(tile, &EraseImageControls::onCheckBoxStateChange, this,
            &ImagePreviewControls::slotCheckAllControlState);
    return tile;
}

int ImagePreviewControls::initData(int nStart, int nCount)
{
    // New records take over the header's selection, and a partly checked header counts as
    // selected.
    m_bAllChecked = ui.checkBox_Date->checkState() != Qt::Unchecked;
    // nStart serves just this test, which returns -1; where to go on is decided by the bExtra
    // marks. With 12 photos and nCount 5, three calls create 5, 5 and 2 tiles, and the third sets
    // the finished flag.
    if (nStart >= nCount) {
        return -1;
    }
    int nCreated = 0;
    for (int i = 0; m_pPhotoList && i < m_pPhotoList->size(); ++i) {
        PHOTO_INFO& record = (*m_pPhotoList)[i];
        if (record.strDate != m_strDate || record.bExtra) {
            continue;
        }
        // Set before the tile is loaded, because loadPhoto reads the selection from the record.
        record.bIsChecked = m_bAllChecked;
        record.bExtra = true;
        QWidget* tile = CreateTile(record);
        WithTile(tile, [&](auto* control) {
            if (!control->loadFinshed()) {
                control->initPhotoData();
                control->loadPhoto();
                ++nCreated;
                ++m_nLoadedCount;
            }
        });
        // Places tiles row by row: with 5 already placed, the next goes to row 1, column 0.
        ui.gridLayout->addWidget(tile, m_nPlacedCount / kColumns, m_nPlacedCount % kColumns);
        tile->show();
        m_listImageControl.append(tile);
        ++m_nPlacedCount;
        if (m_nLoadedCount == m_nPhotoCount || nCreated == m_nLastIndex + 1) {
            m_bLoadFinished = true;
            m_nResumeIndex = i;
            break;
        }
        if (m_nPlacedCount == m_nPhotoCount) {
            break;
        }
        if (nCreated == nCount) {
            m_nResumeIndex = i;
            break;
        }
    }
    const int nItems = ui.gridLayout->count();
    // Fills the rest of a short first row so that its tiles stay on the left: after 3 tiles the
    // spacer takes column 3 and spans 2. The indexOf test keeps it from being added twice.
    if (nItems < kColumns && ui.gridLayout->indexOf(m_pRowSpacer) < 0) {
        ui.gridLayout->addItem(m_pRowSpacer, 0, nItems, 1, kColumns - nItems);
        if (m_nControlKind == eKindErase) {
            ui.gridLayout->setContentsMargins(10, 10, 20, 0);
        } else {
            ui.gridLayout->setContentsMargins(22, 10, 10, 0);
        }
    }
    return nCreated;
}

int ImagePreviewControls::getPreviewControlCheckBoxStates() const
{
    // The result is a Qt::CheckState as a number: 0 unchecked, 1 partial, 2 checked.
    return ui.checkBox_Date->checkState();
}

void ImagePreviewControls::setImagePreviewControlCheckBoxStates(bool bChecked)
{
    if (IsSelectable()) {
        ui.checkBox_Date->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
    }
}

void ImagePreviewControls::setImageControlStates(bool bChecked)
{
    if (!IsSelectable()) {
        return;
    }
    for (QWidget* tile : qAsConst(m_listImageControl)) {
        WithTile(tile, [bChecked](auto* control) { control->SetCheckBoxStatus(bChecked); });
    }
    // Records without a thumbnail yet follow too, so what the page shows is what gets erased.
    for (int i = 0; m_pPhotoList && i < m_pPhotoList->size(); ++i) {
        PHOTO_INFO& record = (*m_pPhotoList)[i];
        if (record.strDate == m_strDate) {
            record.bIsChecked = bChecked;
        }
    }
    // Remembered for a block without tiles, whose header state slotCheckAllControlState takes from
    // this flag.
    m_bAllChecked = bChecked;
    // One recount after all tiles are set; it also notifies the owner.
    slotCheckAllControlState();
}

void ImagePreviewControls::deleteImageControl()
{
    qDeleteAll(m_listImageControl);
    m_listImageControl.clear();
}

void ImagePreviewControls::NotifyOwner()
{
    if (m_fnOwnerChanged) {
        m_fnOwnerChanged();
    }
}

void ImagePreviewControls::slotCheckAllControlState()
{
    int nChecked = 0;
    for (QWidget* tile : qAsConst(m_listImageControl)) {
        WithTile(tile, [&nChecked](auto* control) { nChecked += control->getCheckboxState() ? 1 : 0; });
    }
    const int nTiles = m_listImageControl.size();
    // The default covers a mix: 2 of 5 tiles checked leaves the header partly checked, while 5 or
    // 0 give a full state.
    Qt::CheckState state = Qt::PartiallyChecked;
    if (nTiles == 0) {
        state = m_bAllChecked ? Qt::Checked : Qt::Unchecked;
    } else if (nChecked == nTiles) {
        state = Qt::Checked;
    } else if (nChecked == 0) {
        state = Qt::Unchecked;
    }
    // setCheckState does not raise clicked, so this cannot lead back into slotCheckBoxChange.
    ui.checkBox_Date->setCheckState(state);
    NotifyOwner();
}

void ImagePreviewControls::slotCheckBoxChange(bool check)
{
    if (!IsSelectable()) {
        // In a block that is not selectable, the click has already changed the box, so the tick is
        // put back.
        ui.checkBox_Date->setCheckState(Qt::Checked);
        return;
    }
    // Forces a plain checked or unchecked state, as a click on a three-state box can stop at
    // partial.
    setImagePreviewControlCheckBoxStates(check);
    setImageControlStates(check);
    NotifyOwner();
}

void ImagePreviewControls::scrollLoadPhoto(bool bDown)
{
    if (bDown) {
        // Goes on from the last position in steps of 20, cut to the tiles that exist: with 50
        // tiles, position 20 leads to 40 and position 45 to 50.
        loadData(m_nLoadPos, qMin(m_nLoadPos + 20, m_listImageControl.size()));
        return;
    }
    if (m_nLastIndex != 0) {
        if (m_nLastIndex >= m_listImageControl.size()) {
            m_nLastIndex = m_listImageControl.size() - 1;
        }
        loadUpData(m_nLastIndex, qMax(m_nLastIndex - 20, 0));
    }
}

void ImagePreviewControls::loadData(int nFrom, int nTo)
{
    m_nLoadPos = qMax(nFrom, 0);
    const int nLimit = qMin(nTo, m_listImageControl.size());
    while (m_nLoadPos < nLimit) {
        WithTile(m_listImageControl.at(m_nLoadPos), [](auto* control) {
            // Tiles that initData has already loaded are passed over, yet the position still
            // advances.
            if (!control->loadFinshed()) {
                control->initPhotoData();
                control->loadPhoto();
            }
        });
        ++m_nLoadPos;
        // Reaching the day's photo count ends the block's loading: with 12 photos, position 12
        // sets the finished flag, and the page then stops asking this block for more.
        if (m_nLoadPos >= m_nPhotoCount || m_nLoadPos >= m_nLastIndex + 1) {
            m_bLoadFinished = true;
            m_nResumeIndex = m_nLoadPos;
            return;
        }
    }
    m_nResumeIndex = m_nLoadPos;
}

void ImagePreviewControls::loadUpData(int nFrom, int nTo)
{
    Q_UNUSED(nFrom);
    Q_UNUSED(nTo);
}

void ImagePreviewControls::setHeight(int nHeight)
{
    setFixedHeight(nHeight);
}

void ImagePreviewControls::HiddenWidget()
{
    // The box is hidden but keeps its state, which initData still reads for new records.
    ui.checkBox_Date->hide();
}
