#pragma once

#include <array>
#include <memory>

#include "CSimAppManager.h"
#include "CSimOneKeyCleaner.h"
#include "CSimOneKeyFiles.h"

class CSimDevice;

// The one-key cleaners and the app manager of one device, made with it and living as long.
class CSimOneKeyComponents
{
public:
    explicit CSimOneKeyComponents(CSimDevice* pDevice);

    CSimOneKeyCleaner* Cleaner(CSimOneKeyFiles::Kind nKind) { return m_obLCleaners[nKind].get(); }
    CSimAppManager* AppManager() { return &m_appManager; }

private:
    CSimMedia::ScanWarnings m_warnings;
    std::array<std::unique_ptr<CSimOneKeyCleaner>, CSimOneKeyFiles::eKindCount> m_obLCleaners;
    CSimAppManager m_appManager;
};
