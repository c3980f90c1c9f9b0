#include "CSimOneKeyComponents.h"

CSimOneKeyComponents::CSimOneKeyComponents(CSimDevice* pDevice) : m_appManager(pDevice)
{
    for (int nKind = 0; nKind < CSimOneKeyFiles::eKindCount; ++nKind)
        m_obLCleaners[nKind] = std::make_unique<CSimOneKeyCleaner>(
            pDevice, static_cast<CSimOneKeyFiles::Kind>(nKind), m_warnings);
}
