#include "GlobalData.h"

#include <string>

#include "CBackgroundWork.h"
#include "CSizeSum.h"

namespace
{
// The library reads its texts as zero-terminated UTF-8, so a text ends at its first zero.
std::string ToDeviceText(const QString& text)
{
    return std::string(text.toUtf8().constData());
}

quint64 SizeOrZero(int64_t nSize)
{
    return nSize < 0 ? 0 : static_cast<quint64>(nSize);
}
} // namespace

CGlobalData* CGlobalData::GetInstance()
{
    static CGlobalData s_instance;
    return &s_instance;
}

void CGlobalData::ChangeContacts(const std::function<void(QList<CONTACT_INFO>&)>& change)
{
    QMutexLocker lock(&m_mtxContacts);
    change(m_addressBook.m_obLContacts);
    // An index of contacts the store no longer holds (a dropped result's) is of no further use:
    // it goes now rather than at the next load, which builds one anew.
    if (m_contactIndex && !m_contactIndex->IsIndexOf(m_addressBook.m_obLContacts)) {
        CBackgroundWork::Release(m_contactIndex);
    }
}

QSharedPointer<const CContactNumberIndex> CGlobalData::ContactIndex()
{
    QMutexLocker lock(&m_mtxContacts);
    // The index holds a copy of the list, so any change since (even one made without
    // ChangeContacts) has given the store a list of its own.
    if (!m_contactIndex || !m_contactIndex->IsIndexOf(m_addressBook.m_obLContacts))
        m_contactIndex.reset(new CContactNumberIndex(m_addressBook.m_obLContacts));
    return m_contactIndex;
}

DeviceDetailInfo CGlobalData::GetDeviceDetail()
{
    QMutexLocker locker(&m_mtxDeviceDetail);
    return m_stDeviceDetail;
}

void CGlobalData::InfoTransferToViewType(const CScanFileInfo& base, ScanResultInfo& view)
{
    view.strName = QString::fromStdString(base.strName);
    view.strFilePath = QString::fromStdString(base.strPath);
    view.nDate = base.nDate;
    view.nSize = base.nSize;
    view.bIsChecked = base.bIsChecked;
    view.bFlag2 = base.bFlag2;
    view.bFlag3 = base.bFlag3;
    view.nValue1 = base.nValue1;
    view.nIndex = base.nIdentifier;
    view.strText2 = QString::fromStdString(base.strText2);
    view.nValue2 = base.nValue2;
    view.strText3 = QString::fromStdString(base.strText3);
    view.nKind = base.nKind;
    view.nValue3 = base.nValue3;
}

void CGlobalData::InfoTransferToBaseType(CScanFileInfo& base, const ScanResultInfo& view)
{
    base.strName = ToDeviceText(view.strName);
    base.strPath = ToDeviceText(view.strFilePath);
    base.nDate = view.nDate;
    base.nSize = view.nSize;
    base.bIsChecked = view.bIsChecked;
    base.bFlag2 = view.bFlag2;
    base.bFlag3 = view.bFlag3;
    base.nValue1 = view.nValue1;
    base.nIdentifier = view.nIndex;
    base.strText2 = ToDeviceText(view.strText2);
    base.nValue2 = view.nValue2;
    base.strText3 = ToDeviceText(view.strText3);
    base.nKind = view.nKind;
    base.nValue3 = view.nValue3;
}

void CGlobalData::InfoTransferToViewType(const CScanAppInfo& base, AppResultInfo& view)
{
    view.strAppID = QString::fromStdString(base.strAppID);
    view.strAppName = QString::fromStdString(base.strAppName);
    view.strVersion = QString::fromStdString(base.strVersion);
    view.nValue1 = base.nValue1;
    view.nValue2 = base.nValue2;
    // The library's first size is the app, the second its data; the view keeps data first.
    view.nSize2 = SizeOrZero(base.nAppSize);
    view.nSize1 = SizeOrZero(base.nDataSize);
    view.nTotalSize = CSizeSum::Add(view.nSize1, view.nSize2);
}

void CGlobalData::InfoTransferToBaseType(CScanAppInfo& base, const AppResultInfo& view)
{
    base.strAppID = ToDeviceText(view.strAppID);
    base.strAppName = ToDeviceText(view.strAppName);
    base.strVersion = ToDeviceText(view.strVersion);
    base.nValue1 = view.nValue1;
    base.nValue2 = view.nValue2;
    base.nAppSize = static_cast<int64_t>(view.nSize2);
    base.nDataSize = static_cast<int64_t>(view.nSize1);
}

void CGlobalData::InfoTransferToViewType(const CScanFileInfo& base, PHOTO_INFO& view)
{
    view.nID = static_cast<quint64>(static_cast<qint64>(base.nIdentifier));
    view.strPath = QString::fromStdString(base.strPath);
    view.strName = QString::fromStdString(base.strName);
    view.strFilePath = QString::fromStdString(base.strText3);
    view.nSize = base.nSize;
    view.bIsDeleted = base.nDeleted != 0;
    view.bIsChecked = base.bIsChecked;
    view.nDate = base.nDate;
}

void CGlobalData::InfoTransferToBaseType(CScanFileInfo& base, const PHOTO_INFO& view)
{
    base.nIdentifier = static_cast<int32_t>(static_cast<quint32>(view.nID & 0xFFFFFFFFu));
    base.strPath = ToDeviceText(view.strPath);
    base.strName = ToDeviceText(view.strName);
    base.nSize = view.nSize;
    base.nDeleted = view.bIsDeleted ? 1 : 0;
    base.bIsChecked = view.bIsChecked;
    base.nDate = view.nDate;
}
