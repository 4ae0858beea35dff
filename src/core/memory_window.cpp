/*
 * Keeps each check mark separately, so Lookup::switchWireType has to clear the old one itself.
 */
#include "memory_window.h"

namespace quorvane {

void MemoryWindow::setWireTypeChecked(int index, bool checked) {
    if (index == 1) {
        m_solidWireChecked = checked;
    } else if (index == 2) {
        m_fluxCoreChecked = checked;
    }
}

}  // namespace quorvane
